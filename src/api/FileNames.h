#pragma once

#include <QString>

namespace files {

/// The last segment of a path, as a file is named on the service and on
/// screen: the text after the last "/" or backslash (a Windows path keeps its
/// backslashes); "" for an empty path.
[[nodiscard]] QString lastSegment(const QString &path);

} // namespace files
