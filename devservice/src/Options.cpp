/*
 * Turns the command line into an Options value, or into a text and an exit code, and works out the
 * service's folders for the current user. parseOptions goes through the arguments once, looking up
 * each name in a table of flags or a table of setters that write straight into one local Options.
 * The first mistake ends the parse, so a partly filled Options is never returned. Checks that
 * depend on the final values run after the loop, which makes the order of the options irrelevant
 * to them.
 */
#include "Options.h"

#include <arpa/inet.h>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <map>

namespace {

// The version macro must be a string literal, since it is joined to the raw strings on either
// side. The other defaults are typed by hand and have to be kept equal to the initialisers in
// Options.
constexpr const char *usage = R"(Usage: vorsai-devservice [options]

The local development service of Vorsai: the application's whole API with a
database and demo content, for development and demos on this machine.

Options:
  --host ADDRESS         address to listen on (default 127.0.0.1)
  --port PORT            port to listen on; 0 picks a free one (default 8642)
  --data DIR             data folder: database and media
                         (default $XDG_DATA_HOME/vorsai-devservice)
  --access-ttl SECONDS   lifetime of access tokens (default 2592000, 30 days)
  --max-upload-mb MB     largest accepted upload (default 200)
  --audio-url-ttl SECONDS
                         audio addresses carry a signed expiry and are refused
                         (403) once it has passed (default 0: they never expire)
  --audio-rate BYTES_PER_SECOND
                         send audio no faster than this (default 0: no limit)
  --audio-cut-after BYTES
                         close the connection of an audio answer after this
                         many bytes of it (default 0: never)
  --latest-version TEXT  version announced by the update check (default )" VORSAI_DEVSERVICE_VERSION R"()
  --allow-remote         allow an address other machines can reach in --host
  --no-demo              leave a new data folder empty of demo content
  --quiet                do not log requests
  --help                 show this text
  --version              show the version
)";

// The whole text must be a decimal number within min and max, both included. "80a" fails because
// parsing stops before the end; an empty text, a leading space or plus sign, and a number too big
// for 64 bits fail too.
std::optional<std::int64_t> toInteger(const std::string &text, std::int64_t min, std::int64_t max)
{
    std::int64_t value = 0;
    const auto *end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end || value < min || value > max)
        return std::nullopt;
    return value;
}

ParsedOptions failure(const std::string &message)
{
    return { std::nullopt, message + "\n\n" + usage, 2 };
}

} // namespace

namespace {

/// The service's folder under the XDG base folder `variable`, else under
/// `fallback` in the home folder.
std::filesystem::path userFolder(const char *variable, const std::filesystem::path &fallback)
{
    // A variable that is set but empty counts as unset.
    if (const char *xdg = std::getenv(variable); xdg && *xdg)
        return std::filesystem::path(xdg) / "vorsai-devservice";
    const char *home = std::getenv("HOME");
    // Without a usable HOME the folder is relative to the current directory.
    return std::filesystem::path(home && *home ? home : ".") / fallback / "vorsai-devservice";
}

} // namespace

std::filesystem::path defaultDataDir()
{
    return userFolder("XDG_DATA_HOME", std::filesystem::path(".local") / "share");
}

std::filesystem::path cacheDir()
{
    return userFolder("XDG_CACHE_HOME", ".cache");
}

// No name is resolved: apart from "localhost", only numeric addresses can pass.
bool isLoopbackHost(const std::string &host)
{
    if (host == "localhost")
        return true;
    in_addr v4 {};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6 {};
    return inet_pton(AF_INET6, host.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

ParsedOptions parseOptions(const std::vector<std::string> &arguments)
{
    Options options;
    using Setter = std::function<bool(const std::string &)>;
    // The setter keeps a reference to the field, so it must not outlive `options`. The bounds must
    // fit the field's type, because the parsed value is cast to it; a refused value leaves the
    // field untouched.
    const auto integer = [](auto &field, std::int64_t min, std::int64_t max) {
        return Setter([&field, min, max](const std::string &value) {
            const auto parsed = toInteger(value, min, max);
            if (parsed)
                field = static_cast<std::remove_reference_t<decltype(field)>>(*parsed);
            return parsed.has_value();
        });
    };
    const auto textField = [](auto &field) {
        return Setter([&field](const std::string &value) {
            field = value;
            return !value.empty();
        });
    };
    // The upload limit's upper bound also keeps maxUploadBytes() from overflowing: 2^20 MB is 2^40
    // bytes.
    const std::map<std::string, Setter> valued = {
        { "--host", textField(options.host) },
        { "--port", integer(options.port, 0, 65535) },
        { "--data", textField(options.dataDir) },
        { "--access-ttl", integer(options.accessTtlSeconds, 1, 365LL * 24 * 3600) },
        { "--max-upload-mb", integer(options.maxUploadMb, 1, 1024 * 1024) },
        { "--audio-url-ttl", integer(options.audioUrlTtlSeconds, 0, 365LL * 24 * 3600) },
        { "--audio-rate", integer(options.audioRateBytesPerSecond, 0, 1LL << 40) },
        { "--audio-cut-after", integer(options.audioCutAfterBytes, 0, 1LL << 50) },
        { "--latest-version", textField(options.latestVersion) },
    };
    // Each flag sets its field to the value given here.
    const std::map<std::string, std::pair<bool *, bool>> flags = {
        { "--allow-remote", { &options.allowRemote, true } },
        { "--no-demo", { &options.seedDemo, false } },
        { "--quiet", { &options.logRequests, false } },
    };

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> value;
        // Only the first "=" separates, so "--data=/a=b" gives the value "/a=b".
        if (const auto equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
        }
        if (name == "--help")
            return { std::nullopt, usage, 0 };
        if (name == "--version")
            return { std::nullopt, "vorsai-devservice " VORSAI_DEVSERVICE_VERSION "\n", 0 };
        if (const auto flag = flags.find(name); flag != flags.end()) {
            *flag->second.first = flag->second.second;
            continue;
        }
        const auto setter = valued.find(name);
        if (setter == valued.end())
            return failure("Unknown option: " + name);
        if (!value) {
            if (i + 1 >= arguments.size())
                return failure("The option " + name + " needs a value.");
            // The next argument is taken whatever it looks like, so "--port -1" reaches the range
            // check and is refused there. Advancing `i` keeps the value from being read as an
            // option.
            value = arguments[++i];
        }
        if (!setter->second(*value))
            return failure("Invalid value for " + name + ": " + *value);
    }

    if (!options.allowRemote && !isLoopbackHost(options.host))
        return failure("Refusing to listen on " + options.host
            + ": the demo accounts and their passwords are public, so only loopback addresses are "
              "allowed. Add --allow-remote to serve other machines anyway.");
    // An empty folder here means --data was not given, as its setter refuses an empty value.
    if (options.dataDir.empty())
        options.dataDir = defaultDataDir();
    return { options, {}, 0 };
}
