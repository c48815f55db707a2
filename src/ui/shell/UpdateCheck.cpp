/*
 * Decides whether one version text is later than another by comparing their parts as numbers, so
 * that 1.10.0 comes after 1.9.3.
 */
#include "ui/shell/UpdateCheck.h"

#include "config/Settings.h"

#include <QRegularExpression>

namespace updates {

QList<qint64> versionParts(const QString &version)
{
    static const QRegularExpression fromFirstNonDigit(QStringLiteral("[^0-9].*"));
    QList<qint64> parts;
    for (QString piece : version.split(QLatin1Char('.'))) {
        piece.remove(fromFirstNonDigit);
        bool ok = false;
        const qint64 number = piece.toLongLong(&ok);
        // A piece without a number still takes its place, so that later parts keep their
        // positions.
        parts.append(ok ? number : 0);
    }
    return parts;
}

bool isNewer(const QString &candidate, const QString &current)
{
    const QList<qint64> theirs = versionParts(candidate);
    const QList<qint64> ours = versionParts(current);
    // Releases are numbered major.minor.patch; a fourth part is a build number
    // that never makes a release newer.
    for (qsizetype position = 0; position < 3; ++position) {
        const qint64 their = theirs.value(position, 0);
        const qint64 our = ours.value(position, 0);
        if (their != our)
            return their > our;
    }
    // Equal in three parts is not newer: 2.0.0-beta and 2.0.0 both read as 2, 0, 0.
    return false;
}

bool isNewer(const QString &candidate)
{
    return isNewer(candidate, QString::fromLatin1(settings::applicationVersion));
}

} // namespace updates
