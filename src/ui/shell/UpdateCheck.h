#pragma once

#include <QList>
#include <QString>

namespace updates {

/// The numbers of a version text, piece by piece between the dots: each piece
/// is read up to its first character that is not a digit, and an empty or
/// unreadable rest is 0. "1.10.2" gives 1, 10, 2; "2.0-beta" 2, 0; "v1.9" 0, 9.
[[nodiscard]] QList<qint64> versionParts(const QString &version);

/// Whether `candidate` is a later release than this application, comparing the
/// first three parts (a missing part counts as 0; later parts never count).
[[nodiscard]] bool isNewer(const QString &candidate);

/// The same against any `current` version.
[[nodiscard]] bool isNewer(const QString &candidate, const QString &current);

} // namespace updates
