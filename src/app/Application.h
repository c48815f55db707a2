#pragma once

#include <functional>

class QQmlApplicationEngine;

namespace application {

/// Called once the window has been loaded, with the engine that holds it: how
/// a benchmark watches the real start-up from inside the process.
using LoadedHook = std::function<void(QQmlApplicationEngine &)>;

/// The application's whole run: prepares the toolkit, reads the settings from
/// the command line and the environment, creates the root state and the
/// window, and runs the event loop. Returns the process's exit code. The
/// executable must import the Vorsai QML plugin.
int run(int argc, char *argv[], const LoadedHook &onLoaded = {});

} // namespace application
