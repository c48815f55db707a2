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
///
/// Any uploader writes the description, and every listener's interface
/// thread reads it: the work is bounded. Only the first readLimit characters
/// are read (a line they cut is not), a line longer than lineLimit is no
/// chapter, and each line is read in one pass, without backtracking.
[[nodiscard]] QList<Chapter> fromDescription(const QString &description);

/// Past this many characters a description is not read.
constexpr qsizetype readLimit = 64 * 1024;
/// A line longer than this is prose, not a chapter.
constexpr qsizetype lineLimit = 500;

/// The chapters of a description and what finding them took.
struct Reading
{
    QList<Chapter> chapters;
    /// The characters looked at: a small multiple of those read, whatever
    /// the text, never of its square.
    qsizetype examined = 0;
};

/// fromDescription(), with its work counted.
[[nodiscard]] Reading read(const QString &description);

/// `chapters` without those that start at or past `length`, once the length
/// is known (a description may list more than the upload holds).
[[nodiscard]] QList<Chapter> within(QList<Chapter> chapters, std::chrono::milliseconds length);

/// The chapter that plays at `position`: the last that starts at or before
/// it, or -1 before the first (or without chapters).
[[nodiscard]] int indexAt(const QList<Chapter> &chapters, std::chrono::milliseconds position);

} // namespace tracklist
