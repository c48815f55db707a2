#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace demo {

/// Files that take long to make, kept across data folders: the hours of demo
/// mixes take half a minute to render, and tests start services in fresh
/// data folders all the time. Each file is made once under its name, which
/// must name everything it is made from, and then linked into a data folder.
class RenderCache
{
public:
    explicit RenderCache(std::filesystem::path dir);

    /// Writes a new file at the path it is given.
    using Render = std::function<void(const std::filesystem::path &)>;

    /// The cached file `name`, made by `render` first when it is not there.
    /// Services that start at once make it once: one renders while the
    /// others wait, and the file appears whole under its name or not at all.
    std::filesystem::path fetch(const std::string &name, const Render &render);

    /// Puts the cached file `name` at `destination`, making it first when it
    /// is not there: a hard link, or a copy where no link can be made (the
    /// cache on another file system).
    void place(const std::string &name, const Render &render, const std::filesystem::path &destination);

private:
    /// Removes what renderings of `name` that ended half way left behind.
    void removeUnfinished(const std::string &name) const;

    std::filesystem::path m_dir;
};

} // namespace demo
