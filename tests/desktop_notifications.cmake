# Notices on the desktop over D-Bus.
#
# test_desktop_notifications runs on a private session bus that starts nothing
# on demand (private_session_bus.cmake): its stand-in is the only notification
# server, and without it a call fails at once instead of starting one the
# system has installed. test_desktop_notifications_nobus runs its one case
# where no session bus can be found.
add_test(NAME test_desktop_notifications_nobus COMMAND test_desktop_notifications withoutASessionBus)
set_tests_properties(test_desktop_notifications_nobus PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VORSAI_TEST_BUS=none"
    ENVIRONMENT_MODIFICATION
        "DBUS_SESSION_BUS_ADDRESS=unset:;DISPLAY=unset:;WAYLAND_DISPLAY=unset:;XDG_RUNTIME_DIR=unset:"
    SKIP_RETURN_CODE 77
    TIMEOUT 60)
