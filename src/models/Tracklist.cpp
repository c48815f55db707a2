/*
 * Turns free text into chapters and looks them up by time. fromDescription() tries each line
 * against two patterns, time first and then time last, and accepts the result only as a whole. The
 * strictly rising order it guarantees is what indexAt() relies on for its binary search, and
 * within() keeps that order when it cuts the list.
 */
#include "models/Tracklist.h"

#include <QRegularExpression>
#include <QStringView>
#include <algorithm>
#include <optional>

namespace tracklist {

namespace {

// A time stamp: h:mm:ss, mm:ss or m:ss, bare or in brackets or parentheses.
const QString timePattern = QStringLiteral(R"([\[(]?(?:(\d{1,2}):)?(\d{1,2}):(\d{2})[\])]?)");
// A list number before the time: "01." or "1)".
const QString numberPattern = QStringLiteral(R"((?:(\d{1,3})[.)]\s*)?)");
// What may stand between the time and the label.
const QString separatorPattern = QStringLiteral(R"(\s*[-–—|]?\s*)");

// Built on first use and shared by later calls. Adding a capturing group to any pattern piece
// shifts the group numbers used in chapterOf().
const QRegularExpression &leadingTime()
{
    static const QRegularExpression expression(
        QStringLiteral("^") + numberPattern + timePattern + separatorPattern + QStringLiteral("(.*)$"));
    return expression;
}

// The label group is lazy so that the whole time is left for the time groups: "Intro - 1:02:33"
// splits into "Intro" and 1:02:33, where a greedy group would leave only 2:33.
const QRegularExpression &trailingTime()
{
    static const QRegularExpression expression(QStringLiteral("^") + numberPattern + QStringLiteral("(.*?)")
        + separatorPattern + timePattern + QStringLiteral("$"));
    return expression;
}

/// The time of a match's hours, minutes and seconds groups; nothing when
/// the minutes or seconds are out of range.
std::optional<std::chrono::milliseconds> timeOf(const QRegularExpressionMatch &match, int hoursGroup)
{
    const QString hourText = match.captured(hoursGroup);
    const int minutes = match.captured(hoursGroup + 1).toInt();
    const int seconds = match.captured(hoursGroup + 2).toInt();
    // Minutes are limited only when hours are given: "75:30" is 75 minutes and 30 seconds, but
    // "1:75:30" is refused.
    if (seconds > 59 || (!hourText.isEmpty() && minutes > 59))
        return std::nullopt;
    return std::chrono::hours(hourText.toInt()) + std::chrono::minutes(minutes)
        + std::chrono::seconds(seconds);
}

QString labelOf(const QString &number, const QString &text)
{
    // An empty label is returned without the number, so that a line such as "01. 12:34" does not
    // become a chapter.
    const QString label = text.trimmed();
    if (label.isEmpty() || number.isEmpty())
        return label;
    return number + QLatin1Char(' ') + label;
}

// A time at the start wins: "1:00 Intro 2:00" starts at 1:00 with the label "Intro 2:00". The
// second pattern is also tried when the first matches but its time or label is unusable.
std::optional<Chapter> chapterOf(const QString &line)
{
    // Groups: 1 number, 2-4 the time, 5 the label.
    if (const auto match = leadingTime().match(line); match.hasMatch()) {
        const auto start = timeOf(match, 2);
        const QString label = labelOf(match.captured(1), match.captured(5));
        if (start && !label.isEmpty())
            return Chapter { *start, label };
    }
    // Groups: 1 number, 2 the label, 3-5 the time.
    if (const auto match = trailingTime().match(line); match.hasMatch()) {
        const auto start = timeOf(match, 3);
        const QString label = labelOf(match.captured(1), match.captured(2));
        if (start && !label.isEmpty())
            return Chapter { *start, label };
    }
    return std::nullopt;
}

} // namespace

QList<Chapter> fromDescription(const QString &description)
{
    constexpr int fewest = 3;
    QList<Chapter> chapters;
    for (const QStringView line : QStringView(description).split(QLatin1Char('\n'))) {
        // Trimming also removes the carriage return of Windows line ends.
        if (const auto chapter = chapterOf(line.trimmed().toString()))
            chapters.append(*chapter);
    }
    // Searches for a neighbouring pair that does not rise; equal times count as one, so 0:00,
    // 3:10, 3:10 is rejected.
    const bool rising = std::adjacent_find(chapters.cbegin(), chapters.cend(),
                            [](const Chapter &a, const Chapter &b) { return b.start <= a.start; })
        == chapters.cend();
    if (chapters.size() < fewest || !rising)
        return {};
    return chapters;
}

QList<Chapter> within(QList<Chapter> chapters, std::chrono::milliseconds length)
{
    // A length of zero or less counts as unknown and leaves the list whole.
    if (length.count() > 0)
        chapters.removeIf([length](const Chapter &chapter) { return chapter.start >= length; });
    return chapters;
}

int indexAt(const QList<Chapter> &chapters, std::chrono::milliseconds position)
{
    // Finds the first chapter after the position, then steps back one. With starts at 0, 60 and
    // 120 seconds, position 60 finds index 2 and gives 1.
    const auto after = std::upper_bound(chapters.cbegin(), chapters.cend(), position,
        [](std::chrono::milliseconds time, const Chapter &chapter) { return time < chapter.start; });
    return int(after - chapters.cbegin()) - 1;
}

} // namespace tracklist
