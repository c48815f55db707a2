#pragma once

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// How a time of the service is told in full, wherever a screen shows one in
/// the short form its row keeps (a session's last sign of life, a comment, a
/// message): how long ago when that is recent, and the exact time in the
/// user's own language and zone.
namespace timetext {

/// For `serviceTime` seen at `now`: "Just now", "5 min ago" or "Today 18:57"
/// and "Yesterday 18:57", each followed by the exact time in long form; only
/// the exact time from the day before yesterday on (and for a time ahead of
/// `now` by more than a minute). "" when the text is no time.
[[nodiscard]] QString hint(const QString &serviceTime, const QDateTime &now, const QLocale &locale);

} // namespace timetext

/// @brief timetext::hint() at the current time, in the user's locale, for views.
class TimeText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString hint(const QString &serviceTime);
};
