# The tray icon is the toolkit's, a widget: its test makes a QApplication,
# on an X server and a session bus of its own, with a stand-in for the
# desktop's tray host (status_notifier_watcher.py) started in the test by the
# system's Python, which has the D-Bus and GLib bindings of the distribution.
target_link_libraries(test_system_tray PRIVATE Qt6::Widgets)
find_program(SYSTEM_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
set_property(SOURCE "${CMAKE_CURRENT_LIST_DIR}/test_system_tray.cpp" APPEND PROPERTY COMPILE_DEFINITIONS
    VORSAI_TRAY_PYTHON="${SYSTEM_PYTHON3}"
    VORSAI_TRAY_WATCHER="${CMAKE_CURRENT_LIST_DIR}/status_notifier_watcher.py")
