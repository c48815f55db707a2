#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

/// Mesa's shader cache: where the system's OpenGL driver keeps the shaders it
/// has compiled, under the user's cache folder (mesa_shader_cache). Mesa maps
/// an index file there and fills it in as shaders come; where the file system
/// has no room for a page of that map, the process ends with SIGBUS before
/// the window shows. Mesa reads its settings once, when the first window's
/// graphics start, so the choice is made before any window exists.
namespace shadercache {

/// With less free space than this the folder counts as full: Mesa's index
/// alone takes 1.25 MiB as it fills.
inline constexpr qint64 leastFreeBytes = 4 * 1024 * 1024;

/// Why Mesa's shader cache cannot be kept in `folder` (made by Mesa when it
/// is missing), in words for the log; nothing when it can.
[[nodiscard]] std::optional<QString> problemWith(const QString &folder);

/// Turns Mesa's shader cache off for this process (MESA_SHADER_CACHE_DISABLE)
/// when the folder it would use is full or cannot be written to, and says so
/// in the log. A choice the environment already makes, either way, stays.
void turnOffWhereItCannotBeKept();

} // namespace shadercache
