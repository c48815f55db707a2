/*
 * Rewrites the service's timestamp into ISO form and leaves the parsing to Qt.
 */
#include "models/ServiceTime.h"

namespace models {

QDateTime serviceTime(const QString &text)
{
    QString iso = text;
    // Text without a blank is parsed unchanged.
    if (const qsizetype blank = iso.indexOf(u' '); blank >= 0)
        iso[blank] = u'T';
    return QDateTime::fromString(iso, Qt::ISODateWithMs);
}

} // namespace models
