#pragma once

#include <QDateTime>
#include <QString>

namespace models {

/// A timestamp as the service writes it ("2024-07-03 09:05:00", with or
/// without a zone) read as ISO 8601: the first blank stands for the "T". A
/// time without a zone is local; one with "Z" or an offset keeps that zone,
/// so its date() is the date as written. Invalid when the text is no time.
[[nodiscard]] QDateTime serviceTime(const QString &text);

} // namespace models
