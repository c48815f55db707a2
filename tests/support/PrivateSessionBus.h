#pragma once

/// Tests that talk to programs over the D-Bus session bus, run on a session
/// bus of their own: they must never find, or be found by, the programs of the
/// user who runs them.
namespace sessionbus {

/// Whether the private bus starts the services installed on the system when
/// they are first called (a test may rely on one), or never (a test that
/// stands in for a service must not have the real one started behind it).
enum class Services { Installed, None };

/// Called first in main(): unless the test already runs on its private bus,
/// or where ctest took every session bus away, starts the test again inside a
/// private session (dbus-run-session), which does not return. Returns false
/// when that cannot be started (main() then fails), true when the test runs
/// where it should.
[[nodiscard]] bool runPrivately(int argc, char *argv[], Services services = Services::Installed);

/// Whether the test runs where no session bus can be found (its "nobus" run)
/// instead of on its private bus.
[[nodiscard]] bool withoutBus();

} // namespace sessionbus
