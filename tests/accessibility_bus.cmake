# Signs in through the platform's accessibility bus (AT-SPI), as a screen
# reader user does, and fails when "Sign in" does not answer its press action
# or a button of the signed-in shell has no name: a real client, pyatspi,
# reads what Qt publishes, which the C++ tests cannot see. The script starts
# the development service, a private X server and the accessibility bus
# itself; run-in-private-keyring keeps the sign-in and the buses away from the
# user's session.
if(TARGET vorsai AND TARGET vorsai-devservice)
    add_test(NAME test_accessibility_bus
        COMMAND "${CMAKE_CURRENT_LIST_DIR}/run-in-private-keyring"
                "${CMAKE_CURRENT_LIST_DIR}/accessibility_bus.py"
                "$<TARGET_FILE:vorsai>" "$<TARGET_FILE:vorsai-devservice>")
    set_tests_properties(test_accessibility_bus PROPERTIES TIMEOUT 180)
endif()
