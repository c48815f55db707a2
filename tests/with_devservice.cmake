# Tests that speak to the real development service (its demo content, its
# answers) start its executable, built first.
foreach(name IN ITEMS test_account_devservice test_keyboard test_accessibility test_screen_focus)
    if(TARGET ${name} AND TARGET vorsai-devservice)
        target_compile_definitions(${name} PRIVATE
            VORSAI_DEVSERVICE_EXECUTABLE="$<TARGET_FILE:vorsai-devservice>")
        add_dependencies(${name} vorsai-devservice)
    endif()
endforeach()
