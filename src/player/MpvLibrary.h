#pragma once

#include <QString>
#include <mpv/client.h>

/// @brief libmpv's functions, looked up when the first engine needs them.
///
/// The application does not link libmpv: the dynamic loader would otherwise
/// map and relocate it and the two hundred libraries it brings before main()
/// runs, which delays the first frame and keeps some 40 MiB resident for a
/// session in which nothing is played. It is loaded once per process, on the
/// first call of load(), and stays loaded.
struct MpvLibrary
{
    decltype(&mpv_client_api_version) clientApiVersion;
    decltype(&mpv_error_string) errorString;
    decltype(&mpv_create) create;
    decltype(&mpv_initialize) initialize;
    decltype(&mpv_terminate_destroy) terminateDestroy;
    decltype(&mpv_set_option_string) setOptionString;
    decltype(&mpv_set_property_async) setPropertyAsync;
    decltype(&mpv_observe_property) observeProperty;
    decltype(&mpv_command_async) commandAsync;
    decltype(&mpv_set_wakeup_callback) setWakeupCallback;
    decltype(&mpv_wait_event) waitEvent;
    decltype(&mpv_request_log_messages) requestLogMessages;

    /// Loads libmpv (on the first call) and gives its functions. Safe to
    /// call on any thread. Throws std::runtime_error, saying why, when the
    /// library is missing, lacks a function or speaks another client API.
    static const MpvLibrary &load();
};
