#pragma once

#include <QDateTime>
#include <QString>

/// How the messages screens write the service's timestamps. Both read the
/// service's "2024-07-03 09:05:00" as an ISO 8601 time and show the date as
/// it was written, never converted to the local zone. The notifications
/// write times by a rule of their own, on purpose: this one is shorter.
namespace messagetimes {

/// The time since `timestamp` for a row of the conversations list, seen at
/// `now`: "Now" under a minute (or in the future), then "5m", "3h" and
/// "6d", and from seven days on the date as written, "3/7/2024". An
/// unreadable timestamp gives "".
[[nodiscard]] QString sinceText(const QString &timestamp, const QDateTime &now);

/// The time under a message: "03/07 09:05" as written, or the timestamp
/// unchanged when it cannot be read.
[[nodiscard]] QString stampText(const QString &timestamp);

} // namespace messagetimes
