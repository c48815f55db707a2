# The SoundCloud card's test runs the real web view on a private X server that
# it starts itself (Xvfb). Chromium will not start its sandbox for root, as CI
# runs; the test loads only its own loopback pages, so it runs unsandboxed.
# Its pages run in the program built beside the application, as they do there.
set_tests_properties(test_soundcloud_card PROPERTIES
    ENVIRONMENT_MODIFICATION
        "QTWEBENGINE_DISABLE_SANDBOX=set:1;VORSAI_WEBPAGE_PROGRAM=set:$<TARGET_FILE:vorsai-webpage>")
