#include "Backend.h"

#include "Schema.h"

#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

/// The database file, made readable by its owner only before SQLite opens it.
/// SQLite gives its write-ahead log and shared-memory files the mode of the
/// database file; the ones an earlier run left behind are narrowed here too.
fs::path prepared(const fs::path &dataDir)
{
    fs::create_directories(dataDir);
    // The folder holds password hashes, session digests and private tracks.
    fs::permissions(dataDir, fs::perms::owner_all, fs::perm_options::replace);
    const fs::path file = dataDir / "vorsai.sqlite3";
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0)
        throw std::runtime_error("Cannot create the database " + file.string());
    ::close(descriptor);
    for (const char *suffix : { "", "-wal", "-shm", "-journal" }) {
        const fs::path part = file.string() + suffix;
        std::error_code absent;
        fs::permissions(
            part, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, absent);
    }
    return file;
}

} // namespace

Backend::Backend(const Options &serviceOptions)
    : options(serviceOptions)
    , db(prepared(options.dataDir))
    , media(options.dataDir)
{
    schema::migrate(db);
}
