/*
 * Turns a time text of the service into a hint for the user: the text is parsed, moved to local
 * time and, when recently() finds a phrase for it, told as that phrase followed by the exact time.
 * Otherwise the exact time stands alone.
 */
#include "ui/TimeText.h"

#include "models/ServiceTime.h"

#include <QCoreApplication>

namespace timetext {

namespace {

QString tr(const char *text, const char *disambiguation = nullptr, int count = -1)
{
    return QCoreApplication::translate("timetext", text, disambiguation, count);
}

/// How long ago `at` was, while that says more than the exact time: "" after that.
QString recently(const QDateTime &at, const QDateTime &now, const QLocale &locale)
{
    const qint64 seconds = at.secsTo(now);
    // The difference is negative for a time ahead of `now`: 30 seconds ahead still reads "Just
    // now", 61 seconds ahead gets no phrase.
    if (seconds < -60)
        return {};
    if (seconds < 60)
        return tr("Just now");
    if (seconds < 60 * 60)
        return tr("%n min ago", nullptr, int(seconds / 60));
    const QString time = locale.toString(at.time(), QLocale::ShortFormat);
    // Calendar days, not spans of 24 hours: 23:00 seen at 01:00 is two hours old, yet reads
    // "Yesterday".
    const qint64 days = at.date().daysTo(now.date());
    if (days == 0)
        return tr("Today %1").arg(time);
    if (days == 1)
        return tr("Yesterday %1").arg(time);
    return {};
}

} // namespace

QString hint(const QString &serviceTime, const QDateTime &now, const QLocale &locale)
{
    const QDateTime parsed = models::serviceTime(serviceTime);
    if (!parsed.isValid())
        return {};
    // Told in the user's zone, whatever zone the service wrote.
    const QDateTime at = parsed.toLocalTime();
    const QString exact = locale.toString(at, QLocale::LongFormat);
    const QString ago = recently(at, now.toLocalTime(), locale);
    return ago.isEmpty() ? exact : tr("%1 · %2").arg(ago, exact);
}

} // namespace timetext

QString TimeText::hint(const QString &serviceTime)
{
    return timetext::hint(serviceTime, QDateTime::currentDateTime(), QLocale());
}
