# The account settings' round against the real development service needs
# that executable built first.
if(TARGET test_account_devservice AND TARGET vorsai-devservice)
    target_compile_definitions(test_account_devservice PRIVATE
        VORSAI_DEVSERVICE_EXECUTABLE="$<TARGET_FILE:vorsai-devservice>")
    add_dependencies(test_account_devservice vorsai-devservice)
endif()
