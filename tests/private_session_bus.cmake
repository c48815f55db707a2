# Tests on a session bus of their own (tests/support/PrivateSessionBus.h)
# start themselves again inside dbus-run-session, with the system's session
# configuration or with one under which nothing is started on demand.
find_program(DBUS_RUN_SESSION dbus-run-session)
set_property(SOURCE "${CMAKE_CURRENT_LIST_DIR}/support/PrivateSessionBus.cpp" APPEND PROPERTY COMPILE_DEFINITIONS
    VORSAI_DBUS_RUN_SESSION="${DBUS_RUN_SESSION}"
    VORSAI_BUS_WITHOUT_SERVICES="${CMAKE_CURRENT_LIST_DIR}/support/bus-without-services.conf")
