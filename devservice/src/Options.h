#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// How the service runs; every field has a command-line option.
struct Options
{
    std::string host = "127.0.0.1";
    int port = 8642; ///< 0 asks the system for a free port
    std::filesystem::path dataDir;
    /// Thirty days, as long as a refresh token: the application does not
    /// refresh a token while it runs, so a shorter life signs users out.
    std::int64_t accessTtlSeconds = 30LL * 24 * 3600;
    std::int64_t maxUploadMb = 200;
    /// How long an audio address works (signed, with its expiry); 0: for ever.
    std::int64_t audioUrlTtlSeconds = 0;
    /// Audio answers go out at most this fast, in bytes a second; 0: as fast as they can.
    std::int64_t audioRateBytesPerSecond = 0;
    /// An audio answer is cut off (its connection closed) after this many
    /// bytes of its body; 0: never. For trying interrupted downloads.
    std::int64_t audioCutAfterBytes = 0;
    /// The client's own version by default: the client is up to date.
    std::string latestVersion = VORSAI_DEVSERVICE_VERSION;
    bool allowRemote = false; ///< serve on an address other machines can reach
    bool seedDemo = true; ///< create the demo content in a new data folder
    bool logRequests = true;

    [[nodiscard]] std::uint64_t maxUploadBytes() const
    {
        return static_cast<std::uint64_t>(maxUploadMb) * 1024 * 1024;
    }
};

/// The result of reading the command line: options to run with, or a text to
/// print and an exit code (for --help, --version and mistakes).
struct ParsedOptions
{
    std::optional<Options> options;
    std::string message;
    int exitCode = 0;
};

[[nodiscard]] ParsedOptions parseOptions(const std::vector<std::string> &arguments);

/// The folder used without --data: $XDG_DATA_HOME/vorsai-devservice, else
/// ~/.local/share/vorsai-devservice.
[[nodiscard]] std::filesystem::path defaultDataDir();

/// What the service keeps for every data folder of this user, because it is
/// costly to make: $XDG_CACHE_HOME/vorsai-devservice, else
/// ~/.cache/vorsai-devservice.
[[nodiscard]] std::filesystem::path cacheDir();

/// True for 127.0.0.0/8, ::1 and "localhost".
[[nodiscard]] bool isLoopbackHost(const std::string &host);
