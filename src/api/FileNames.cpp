/*
 * Cuts a path after its last separator; with none, -1 + 1 = 0 keeps all of it.
 */
#include "api/FileNames.h"

namespace files {

QString lastSegment(const QString &path)
{
    const qsizetype separator = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(separator + 1);
}

} // namespace files
