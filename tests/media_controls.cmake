# The system's media controls over D-Bus.
#
# test_media_controls runs on a private session bus (private_session_bus.cmake):
# playerctl, which it drives, must find the player under test and never the
# players of the user who runs it. test_media_controls_nobus runs its one case where no
# session bus can be found (no address, no display to start one from, no
# runtime folder holding one).
add_test(NAME test_media_controls_nobus COMMAND test_media_controls withoutASessionBus)
set_tests_properties(test_media_controls_nobus PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VORSAI_AUDIO_OUTPUT=null;VORSAI_TEST_BUS=none"
    ENVIRONMENT_MODIFICATION
        "DBUS_SESSION_BUS_ADDRESS=unset:;DISPLAY=unset:;WAYLAND_DISPLAY=unset:;XDG_RUNTIME_DIR=unset:"
    SKIP_RETURN_CODE 77
    TIMEOUT 60)
