#include "platform/ShaderCache.h"

#include "platform/PlatformLog.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

namespace shadercache {
namespace {

constexpr char disableVariable[] = "MESA_SHADER_CACHE_DISABLE";
/// The name older Mesa releases read, and still honour.
constexpr char olderDisableVariable[] = "MESA_GLSL_CACHE_DISABLE";
constexpr char folderVariable[] = "MESA_SHADER_CACHE_DIR";

/// The folder Mesa keeps its cache under, in Mesa's own order: its own
/// setting, else the user's cache folder (XDG_CACHE_HOME, else ~/.cache).
QString folderMesaUses()
{
    const QString chosen = qEnvironmentVariable(folderVariable);
    return chosen.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) : chosen;
}

/// `path`, or the nearest folder above it that exists.
QFileInfo nearestExisting(const QString &path)
{
    QFileInfo place(QDir::cleanPath(QDir(path).absolutePath()));
    while (!place.exists() && !place.isRoot())
        place = QFileInfo(place.absolutePath());
    return place;
}

} // namespace

std::optional<QString> problemWith(const QString &folder)
{
    const QFileInfo place = nearestExisting(folder);
    const QString shown = QDir::toNativeSeparators(place.absoluteFilePath());
    if (!place.isDir() || !place.isWritable())
        return QStringLiteral("%1 cannot be written to").arg(shown);
    const qint64 freeBytes = QStorageInfo(place.absoluteFilePath()).bytesAvailable();
    // -1 when the system does not say: nothing is known to be wrong then.
    if (freeBytes >= 0 && freeBytes < leastFreeBytes)
        return QStringLiteral("%1 has only %2 KiB free").arg(shown).arg(freeBytes / 1024);
    return std::nullopt;
}

void turnOffWhereItCannotBeKept()
{
    if (qEnvironmentVariableIsSet(disableVariable) || qEnvironmentVariableIsSet(olderDisableVariable))
        return;
    const std::optional<QString> problem = problemWith(folderMesaUses());
    if (!problem)
        return;
    qputenv(disableVariable, "true");
    qCWarning(lcPlatform).noquote()
        << QStringLiteral("The graphics driver's shader cache is off for this run: %1.").arg(*problem);
}

} // namespace shadercache
