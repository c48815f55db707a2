# The contract test drives the application's Api against the real development
# service, so it needs that executable built first.
if(TARGET test_devservice_contract)
    if(TARGET vorsai-devservice)
        target_compile_definitions(test_devservice_contract PRIVATE
            VORSAI_DEVSERVICE_EXECUTABLE="$<TARGET_FILE:vorsai-devservice>")
        add_dependencies(test_devservice_contract vorsai-devservice)
    endif()
endif()
