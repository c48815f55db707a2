#include "demo/RenderCache.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace demo {

namespace {

constexpr std::string_view unfinishedSuffix = ".part";

/// An exclusive lock on a file while the object lives; other processes and
/// threads that ask for it wait. On a file system without locks nothing is
/// held, and files that appear by renaming still keep readers from halves.
class FileLock
{
public:
    explicit FileLock(const std::filesystem::path &file)
        : m_fd(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644))
    {
        int result = -1;
        while (m_fd >= 0 && (result = ::flock(m_fd, LOCK_EX)) != 0 && errno == EINTR) { }
        m_held = result == 0;
    }
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;
    ~FileLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    [[nodiscard]] bool held() const { return m_held; }

private:
    int m_fd;
    bool m_held = false;
};

/// A name for a file being made that no other thread or process uses.
std::string unfinishedName(const std::string &name)
{
    static std::atomic<unsigned> counter { 0 };
    return name + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++)
        + std::string(unfinishedSuffix);
}

} // namespace

RenderCache::RenderCache(std::filesystem::path dir)
    : m_dir(std::move(dir))
{ }

std::filesystem::path RenderCache::fetch(const std::string &name, const Render &render)
{
    const auto file = m_dir / name;
    if (std::filesystem::exists(file))
        return file;
    std::filesystem::create_directories(m_dir);
    const FileLock lock(m_dir / (name + ".lock"));
    // Made by another service while this one waited for the lock.
    if (std::filesystem::exists(file))
        return file;
    if (lock.held())
        removeUnfinished(name);
    const auto unfinished = m_dir / unfinishedName(name);
    try {
        render(unfinished);
        std::filesystem::rename(unfinished, file);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(unfinished, ignored);
        throw;
    }
    return file;
}

void RenderCache::place(
    const std::string &name, const Render &render, const std::filesystem::path &destination)
{
    // A cache that cannot be written (a read-only home folder) only costs time.
    std::error_code unusable;
    std::filesystem::create_directories(m_dir, unusable);
    if (unusable || ::access(m_dir.c_str(), W_OK) != 0) {
        render(destination);
        return;
    }
    const auto cached = fetch(name, render);
    std::error_code linkError;
    std::filesystem::create_hard_link(cached, destination, linkError);
    if (linkError)
        std::filesystem::copy_file(cached, destination);
}

void RenderCache::removeUnfinished(const std::string &name) const
{
    // Only the holder of the lock renders, so while it is held any
    // unfinished file of this name is from a rendering that was cut off.
    const std::string prefix = name + ".";
    std::error_code ignored;
    for (const auto &entry : std::filesystem::directory_iterator(m_dir, ignored)) {
        const std::string other = entry.path().filename().string();
        if (other.starts_with(prefix) && other.ends_with(unfinishedSuffix))
            std::filesystem::remove(entry.path(), ignored);
    }
}

} // namespace demo
