#include "player/MpvLibrary.h"

#include <QLibrary>
#include <mutex>
#include <stdexcept>
#include <string>

namespace {

/// The soname's number follows the client API's major version (libmpv.so.2
/// speaks API 2.x), and a library of another major version is not ours to use.
constexpr int apiMajor(unsigned long version)
{
    return int(version >> 16);
}

template<typename Function> void resolve(QLibrary &library, Function &function, const char *name)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    if (!function)
        throw std::runtime_error(std::string("libmpv has no function ") + name);
}

MpvLibrary loadLibrary()
{
    // Neither unloaded nor resolved eagerly: the engine uses it until the end
    // of the process, and binding all of its dependencies' symbols up front
    // would cost start-up time that buys nothing.
    QLibrary library(QStringLiteral("mpv"), apiMajor(MPV_CLIENT_API_VERSION));
    if (!library.load())
        throw std::runtime_error("libmpv could not be loaded: " + library.errorString().toStdString());

    MpvLibrary mpv {};
    resolve(library, mpv.clientApiVersion, "mpv_client_api_version");
    if (apiMajor(mpv.clientApiVersion()) != apiMajor(MPV_CLIENT_API_VERSION))
        throw std::runtime_error("libmpv speaks another version of its client API");
    resolve(library, mpv.errorString, "mpv_error_string");
    resolve(library, mpv.create, "mpv_create");
    resolve(library, mpv.initialize, "mpv_initialize");
    resolve(library, mpv.terminateDestroy, "mpv_terminate_destroy");
    resolve(library, mpv.setOptionString, "mpv_set_option_string");
    resolve(library, mpv.setPropertyAsync, "mpv_set_property_async");
    resolve(library, mpv.observeProperty, "mpv_observe_property");
    resolve(library, mpv.commandAsync, "mpv_command_async");
    resolve(library, mpv.setWakeupCallback, "mpv_set_wakeup_callback");
    resolve(library, mpv.waitEvent, "mpv_wait_event");
    resolve(library, mpv.requestLogMessages, "mpv_request_log_messages");
    return mpv;
}

} // namespace

const MpvLibrary &MpvLibrary::load()
{
    // A failed load is tried again on the next call (a missing package may
    // have been installed since); a successful one is kept.
    static std::mutex loading;
    static MpvLibrary loaded {};
    static bool done = false;
    const std::lock_guard lock(loading);
    if (!done) {
        loaded = loadLibrary();
        done = true;
    }
    return loaded;
}
