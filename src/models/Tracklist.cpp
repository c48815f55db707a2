#include "models/Tracklist.h"

#include <QStringView>
#include <QVarLengthArray>
#include <algorithm>
#include <optional>

namespace tracklist {

namespace {

// What may stand around a time stamp: a bracket on either side, a list
// mark after a number, a separator between the time and the label.
constexpr QStringView openings = u"[(";
constexpr QStringView closings = u"])";
constexpr QStringView listMarks = u".)";
constexpr QStringView separators = u"-\u2013\u2014|";

/// Where something stands in a line: from `from` up to, not including, `to`.
struct Span
{
    qsizetype from = 0;
    qsizetype to = 0;
};

/// @brief A line of a description whose characters are read one at a time,
/// each read counted: the work of a parse, which stays linear in the text.
class Line
{
public:
    Line(QStringView text, qsizetype &examined)
        : m_text(text)
        , m_examined(examined)
    { }

    [[nodiscard]] qsizetype size() const { return m_text.size(); }
    /// The character at `index`; a null one outside the line.
    [[nodiscard]] QChar at(qsizetype index) const
    {
        if (index < 0 || index >= m_text.size())
            return QChar();
        ++m_examined;
        return m_text[index];
    }
    /// An ASCII digit: times are written with those alone.
    [[nodiscard]] bool isDigit(qsizetype index) const
    {
        const QChar c = at(index);
        return c >= u'0' && c <= u'9';
    }
    [[nodiscard]] int digitAt(qsizetype index) const { return at(index).unicode() - u'0'; }
    /// ASCII white space, which is what separates a time from its label.
    [[nodiscard]] bool isBlank(qsizetype index) const
    {
        const QChar c = at(index);
        return c == u' ' || (c >= u'\t' && c <= u'\r');
    }
    [[nodiscard]] bool isOneOf(qsizetype index, QStringView characters) const
    {
        const QChar c = at(index);
        return !c.isNull() && characters.contains(c);
    }
    /// `span` without the white space (of any script) at its ends.
    [[nodiscard]] Span trimmed(Span span) const
    {
        while (span.from < span.to && at(span.from).isSpace())
            ++span.from;
        while (span.to > span.from && at(span.to - 1).isSpace())
            --span.to;
        return span;
    }
    [[nodiscard]] QStringView text(Span span) const { return m_text.sliced(span.from, span.to - span.from); }

private:
    QStringView m_text;
    qsizetype &m_examined;
};

/// The first index at or after `index` that is not blank.
qsizetype skipBlanks(const Line &line, qsizetype index)
{
    while (line.isBlank(index))
        ++index;
    return index;
}

/// Where the label starts after a time that ends at `index`: past a closing
/// bracket, blanks, one separator and blanks again.
qsizetype afterSeparator(const Line &line, qsizetype index)
{
    if (line.isOneOf(index, closings))
        ++index;
    index = skipBlanks(line, index);
    if (line.isOneOf(index, separators))
        ++index;
    return skipBlanks(line, index);
}

/// Where the label ends before a time that starts at `index`: before an
/// opening bracket, blanks, one separator and blanks again, but never before
/// `floor`.
qsizetype beforeSeparator(const Line &line, qsizetype index, qsizetype floor)
{
    const auto blanksBack = [&] {
        while (index > floor && line.isBlank(index - 1))
            --index;
    };
    if (index > floor && line.isOneOf(index - 1, openings))
        --index;
    blanksBack();
    if (index > floor && line.isOneOf(index - 1, separators))
        --index;
    blanksBack();
    return index;
}

/// A time stamp as written: the hours when given, the minutes, the seconds,
/// and where it ends.
struct Stamp
{
    std::optional<int> hours;
    int minutes = 0;
    int seconds = 0;
    qsizetype end = 0;
};

/// One or two digits and a colon at `index`: their value, and where the
/// next field starts.
std::optional<std::pair<int, qsizetype>> fieldAt(const Line &line, qsizetype index)
{
    if (!line.isDigit(index))
        return std::nullopt;
    if (line.at(index + 1) == u':')
        return std::pair { line.digitAt(index), index + 2 };
    if (line.isDigit(index + 1) && line.at(index + 2) == u':')
        return std::pair { 10 * line.digitAt(index) + line.digitAt(index + 1), index + 3 };
    return std::nullopt;
}

/// Two digits at `index`, as the seconds are written.
std::optional<int> secondsAt(const Line &line, qsizetype index)
{
    if (!line.isDigit(index) || !line.isDigit(index + 1))
        return std::nullopt;
    return 10 * line.digitAt(index) + line.digitAt(index + 1);
}

/// The time stamps that start at `index` (h:mm:ss, mm:ss or m:ss; the hours
/// and minutes of one or two digits), the one with hours first.
QVarLengthArray<Stamp, 2> stampsAt(const Line &line, qsizetype index)
{
    QVarLengthArray<Stamp, 2> stamps;
    const auto withMinutesAt = [&](std::optional<int> hours, qsizetype at) {
        if (const auto minutes = fieldAt(line, at)) {
            if (const auto seconds = secondsAt(line, minutes->second))
                stamps.append({ hours, minutes->first, *seconds, minutes->second + 2 });
        }
    };
    if (const auto hours = fieldAt(line, index))
        withMinutesAt(hours->first, hours->second);
    withMinutesAt(std::nullopt, index);
    return stamps;
}

/// A line read as a chapter: the list number before it (an empty span when
/// there is none), the time stamp and the label.
struct Found
{
    Span number;
    Stamp stamp;
    Span label;
};

/// Where a chapter's text may start, in the order they are tried: after a
/// list number ("01. " or "1) ", the number's span with it), then at the
/// start of the line.
using Starts = QVarLengthArray<std::pair<Span, qsizetype>, 2>;

Starts startsOf(const Line &line)
{
    Starts starts;
    qsizetype digits = 0;
    while (digits <= 3 && line.isDigit(digits))
        ++digits;
    if (digits > 0 && digits <= 3 && line.isOneOf(digits, listMarks))
        starts.append({ Span { 0, digits }, skipBlanks(line, digits + 1) });
    starts.append({ Span {}, 0 });
    return starts;
}

/// The line as "time, separator, label": the time right at its start.
std::optional<Found> timeFirst(const Line &line, const Starts &starts)
{
    for (const auto &[number, start] : starts) {
        const qsizetype at = line.isOneOf(start, openings) ? start + 1 : start;
        if (const auto stamps = stampsAt(line, at); !stamps.isEmpty())
            return Found { number, stamps.first(),
                Span { afterSeparator(line, stamps.first().end), line.size() } };
    }
    return std::nullopt;
}

/// The line as "label, separator, time": the time right at its end. Of the
/// stamps that end it, the longest leaves the shortest label, which is the
/// one taken.
std::optional<Found> timeLast(const Line &line, const Starts &starts)
{
    constexpr qsizetype shortest = 4; // m:ss
    constexpr qsizetype longest = 8; // hh:mm:ss
    const qsizetype end = line.isOneOf(line.size() - 1, closings) ? line.size() - 1 : line.size();
    for (const auto &[number, start] : starts) {
        for (qsizetype at = std::max(start, end - longest); at <= end - shortest; ++at) {
            for (const Stamp &stamp : stampsAt(line, at)) {
                if (stamp.end == end)
                    return Found { number, stamp, Span { start, beforeSeparator(line, at, start) } };
            }
        }
    }
    return std::nullopt;
}

/// The time of a stamp; nothing when its minutes or seconds are out of range.
std::optional<std::chrono::milliseconds> timeOf(const Stamp &stamp)
{
    if (stamp.seconds > 59 || (stamp.hours && stamp.minutes > 59))
        return std::nullopt;
    return std::chrono::hours(stamp.hours.value_or(0)) + std::chrono::minutes(stamp.minutes)
        + std::chrono::seconds(stamp.seconds);
}

/// The chapter a reading of a line gives: one with a valid time and a label.
std::optional<Chapter> chapterOf(const Line &line, const std::optional<Found> &found)
{
    if (!found)
        return std::nullopt;
    const auto start = timeOf(found->stamp);
    const QStringView label = line.text(line.trimmed(found->label));
    if (!start || label.isEmpty())
        return std::nullopt;
    const QStringView number = line.text(found->number);
    if (number.isEmpty())
        return Chapter { *start, label.toString() };
    return Chapter { *start, QStringLiteral("%1 %2").arg(number, label) };
}

std::optional<Chapter> chapterOf(QStringView text, qsizetype &examined)
{
    const Line untrimmed(text, examined);
    const Line line(untrimmed.text(untrimmed.trimmed({ 0, text.size() })), examined);
    const Starts starts = startsOf(line);
    if (auto chapter = chapterOf(line, timeFirst(line, starts)))
        return chapter;
    return chapterOf(line, timeLast(line, starts));
}

} // namespace

Reading read(const QString &description)
{
    Reading reading;
    const QStringView text = QStringView(description).first(std::min(description.size(), readLimit));
    const bool cut = text.size() < description.size();
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype newline = text.indexOf(QLatin1Char('\n'), start);
        const qsizetype end = newline < 0 ? text.size() : newline;
        reading.examined += end - start + (newline < 0 ? 0 : 1);
        // The last line of a cut description may be only part of one.
        const bool whole = newline >= 0 || !cut;
        if (whole && end - start <= lineLimit) {
            if (const auto chapter = chapterOf(text.sliced(start, end - start), reading.examined))
                reading.chapters.append(*chapter);
        }
        start = end + 1;
    }
    constexpr int fewest = 3;
    const bool rising = std::adjacent_find(reading.chapters.cbegin(), reading.chapters.cend(),
                            [](const Chapter &a, const Chapter &b) { return b.start <= a.start; })
        == reading.chapters.cend();
    if (reading.chapters.size() < fewest || !rising)
        reading.chapters.clear();
    return reading;
}

QList<Chapter> fromDescription(const QString &description)
{
    return read(description).chapters;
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
