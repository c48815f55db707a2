#pragma once

#include <QList>
#include <QString>
#include <chrono>

/// @brief The tracklist a mix's description carries ("00:00 Intro",
/// "12:34 Artist – Title", "1:02:33 …"), as chapters to navigate by.
namespace tracklist {

struct Chapter
{
    std::chrono::milliseconds start { 0 };
    QString label;

    friend bool operator==(const Chapter &, const Chapter &) = default;
};

/// The chapters of `description`: one per line that starts or ends with a
/// time stamp (m:ss, mm:ss or h:mm:ss, bare or in brackets or parentheses),
/// the rest of the line its label. A number before the time ("01." or "1)")
/// stays at the front of the label without its mark; a separator between the
/// time and the label ("-", "–", "—", "|") is dropped. Lines without a time
/// stamp, or with nothing beside it, are not chapters.
///
/// Only a real tracklist counts: at least three chapters whose times rise
/// strictly. Anything else (a text that mentions a time or two, times out of
/// order) gives none.
[[nodiscard]] QList<Chapter> fromDescription(const QString &description);

/// `chapters` without those that start at or past `length`, once the length
/// is known (a description may list more than the upload holds).
[[nodiscard]] QList<Chapter> within(QList<Chapter> chapters, std::chrono::milliseconds length);

/// The chapter that plays at `position`: the last that starts at or before
/// it, or -1 before the first (or without chapters).
[[nodiscard]] int indexAt(const QList<Chapter> &chapters, std::chrono::milliseconds position);

} // namespace tracklist
