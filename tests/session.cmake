# The session store against the system's credential store.
#
# test_session_keychain talks to a real Secret Service: it runs itself inside
# run-in-private-keyring (a private D-Bus session with a throwaway GNOME
# keyring), so it never reaches the keyring of the user who runs it.
target_compile_definitions(test_session_keychain PRIVATE
    VORSAI_PRIVATE_KEYRING_RUNNER="${CMAKE_CURRENT_LIST_DIR}/run-in-private-keyring")
target_link_libraries(test_session_keychain PRIVATE qt6keychain)

# test_session_nobus shows the fallback: with no session bus at all (and no
# display to start one from) the tokens must land in the owner-only file.
set_tests_properties(test_session_nobus PROPERTIES
    ENVIRONMENT_MODIFICATION "DBUS_SESSION_BUS_ADDRESS=unset:;DISPLAY=unset:;WAYLAND_DISPLAY=unset:")
