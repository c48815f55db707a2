/*
 * Turns the service's timestamp strings into short display texts. Both functions parse through the
 * same helper but differ on unreadable input: one gives an empty string, the other returns the
 * input.
 */
#include "ui/messages/MessageTimes.h"

#include "models/ServiceTime.h"

#include <QCoreApplication>

namespace messagetimes {

QString sinceText(const QString &timestamp, const QDateTime &now)
{
    const QDateTime at = models::serviceTime(timestamp);
    if (!at.isValid())
        return {};
    // Whole units, cut toward zero: 59 min 59 s is still 59m.
    const qint64 minutes = at.msecsTo(now) / 60'000;
    // A timestamp later than now gives a negative or zero count and lands here too.
    if (minutes < 1)
        return QCoreApplication::translate("messagetimes", "Now");
    if (minutes < 60)
        return QCoreApplication::translate("messagetimes", "%1m").arg(minutes);
    if (minutes < 24 * 60)
        return QCoreApplication::translate("messagetimes", "%1h").arg(minutes / 60);
    // 1,500 minutes gives "1d"; 10,079 is still "6d", and 10,080 falls through to the date.
    if (minutes < 7 * 24 * 60)
        return QCoreApplication::translate("messagetimes", "%1d").arg(minutes / (24 * 60));
    const QDate date = at.date();
    return QStringLiteral("%1/%2/%3").arg(date.day()).arg(date.month()).arg(date.year());
}

QString stampText(const QString &timestamp)
{
    const QDateTime at = models::serviceTime(timestamp);
    if (!at.isValid())
        return timestamp;
    // Pads to two digits in base 10, so 7 becomes "07".
    const auto twoDigits
        = [](int number) { return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')); };
    return QStringLiteral("%1/%2 %3:%4")
        .arg(twoDigits(at.date().day()), twoDigits(at.date().month()), twoDigits(at.time().hour()),
            twoDigits(at.time().minute()));
}

} // namespace messagetimes
