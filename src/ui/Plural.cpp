/*
 * Fills the count into a copy of the chosen text: 0 with "%n tracks" gives "0 tracks".
 */
#include "ui/Plural.h"

QString plural(qint64 count, const QString &one, const QString &many)
{
    QString text = count == 1 ? one : many;
    return text.replace(QLatin1String("%n"), QString::number(count));
}

QString Plural::of(qint64 count, const QString &one, const QString &many)
{
    return plural(count, one, many);
}
