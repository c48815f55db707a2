#include "MessageTimes.h"

#include <QCoreApplication>

namespace {

/// The service writes a blank between the date and the time; ISO 8601 wants
/// a "T". A time without a zone is local; "Z" or an offset keeps its zone,
/// so date() and time() are those written.
QDateTime parsed(const QString &timestamp)
{
    QString iso = timestamp;
    if (const qsizetype blank = iso.indexOf(u' '); blank >= 0)
        iso[blank] = u'T';
    return QDateTime::fromString(iso, Qt::ISODateWithMs);
}

} // namespace

namespace messagetimes {

QString sinceText(const QString &timestamp, const QDateTime &now)
{
    const QDateTime at = parsed(timestamp);
    if (!at.isValid())
        return {};
    // Whole units, cut toward zero: 59 min 59 s is still 59m.
    const qint64 minutes = at.msecsTo(now) / 60'000;
    if (minutes < 1)
        return QCoreApplication::translate("messagetimes", "Now");
    if (minutes < 60)
        return QCoreApplication::translate("messagetimes", "%1m").arg(minutes);
    if (minutes < 24 * 60)
        return QCoreApplication::translate("messagetimes", "%1h").arg(minutes / 60);
    if (minutes < 7 * 24 * 60)
        return QCoreApplication::translate("messagetimes", "%1d").arg(minutes / (24 * 60));
    const QDate date = at.date();
    return QStringLiteral("%1/%2/%3").arg(date.day()).arg(date.month()).arg(date.year());
}

QString stampText(const QString &timestamp)
{
    const QDateTime at = parsed(timestamp);
    if (!at.isValid())
        return timestamp;
    const auto twoDigits
        = [](int number) { return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')); };
    return QStringLiteral("%1/%2 %3:%4")
        .arg(twoDigits(at.date().day()), twoDigits(at.date().month()), twoDigits(at.time().hour()),
            twoDigits(at.time().minute()));
}

} // namespace messagetimes
