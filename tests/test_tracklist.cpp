// A mix's tracklist read from its description: the formats artists write,
// and the texts that only look like one.
#include "models/Tracklist.h"

#include <QTest>

using namespace std::chrono_literals;
using tracklist::Chapter;

// Lets a list of chapters be a column of test data, which QTest stores and fetches through the
// meta-type system.
Q_DECLARE_METATYPE(QList<Chapter>)

namespace {

// Labels are decoded from UTF-8, so the Japanese, Cyrillic and Arabic titles below arrive intact.
Chapter at(std::chrono::milliseconds start, const char *label)
{
    return { start, QString::fromUtf8(label) };
}

// Turns chapters into one line of text, so that a failed QCOMPARE prints both lists. Starts are
// cut to whole seconds: a chapter at 754 s becomes "754 Artist – Title". An empty list gives an
// empty string.
QString described(const QList<Chapter> &chapters)
{
    QStringList lines;
    for (const Chapter &chapter : chapters)
        lines << QStringLiteral("%1 %2").arg(chapter.start.count() / 1000).arg(chapter.label);
    return lines.join(QStringLiteral(" / "));
}

} // namespace

// The rows fix both what a tracklist looks like and how much work reading one may take. Most tests
// go through fromDescription(); the test of the work calls read(), which also reports how many
// looks at characters it needed. The last two cover within() and indexAt(), which work on chapters
// already read.
class TracklistTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fromDescription_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QList<Chapter>>("chapters");

        // 12:34 is 12 * 60 + 34 = 754 seconds, and 1:02:33 is 3600 + 2 * 60 + 33 = 3753.
        const QList<Chapter> three { at(0s, "Intro"), at(754s, "Artist – Title"), at(3753s, "Outro") };
        QTest::newRow("time first") << QStringLiteral("00:00 Intro\n12:34 Artist – Title\n1:02:33 Outro")
                                    << three;
        QTest::newRow("separators") << QStringLiteral(
            "00:00 - Intro\n12:34 | Artist – Title\n1:02:33 — Outro")
                                    << three;
        QTest::newRow("brackets and parentheses")
            << QStringLiteral("[00:00] Intro\n(12:34) Artist – Title\n[1:02:33] Outro") << three;
        QTest::newRow("time last") << QStringLiteral("Intro 0:00\nArtist – Title - 12:34\nOutro [1:02:33]")
                                   << three;
        // Lines without a time are passed over wherever they stand, and lines with the time first
        // and last may be mixed in one list.
        QTest::newRow("mixed formats, blank lines and a heading") << QStringLiteral(
            "Recorded live in Lisbon.\n\nTracklist:\n0:00 Intro\n\nArtist – Title (12:34)\n"
            "[1:02:33] Outro\n\nThanks for listening!") << three;
        // The track number stays in the label, but the dot or bracket after it goes: "3) 1:02:33
        // Outro" becomes "3 Outro".
        QTest::newRow("numbered") << QStringLiteral(
            "01. 00:00 Intro\n02. 12:34 Artist – Title\n3) 1:02:33 Outro")
                                  << QList<Chapter> { at(0s, "01 Intro"), at(754s, "02 Artist – Title"),
                                         at(3753s, "3 Outro") };
        QTest::newRow("non-Latin titles")
            << QStringLiteral("00:00 東京の夜\n04:10 Ночной город\n09:45 ليل المدينة")
            << QList<Chapter> { at(0s, "東京の夜"), at(250s, "Ночной город"), at(585s, "ليل المدينة") };
        QTest::newRow("Windows line ends")
            << QStringLiteral("00:00 Intro\r\n12:34 Artist – Title\r\n1:02:33 Outro") << three;

        // It takes at least three chapters to make a tracklist.
        QTest::newRow("two times are not a tracklist")
            << QStringLiteral("00:00 Intro\n12:34 Artist – Title") << QList<Chapter> {};
        // One step back in time discards the whole list, not only the line that is out of order.
        QTest::newRow("times out of order")
            << QStringLiteral("00:00 Intro\n12:34 Artist – Title\n10:00 Outro") << QList<Chapter> {};
        // Starts must strictly increase; an equal one counts as out of order.
        QTest::newRow("the same time twice")
            << QStringLiteral("00:00 Intro\n12:34 One\n12:34 Two") << QList<Chapter> {};
        // The first line does end in a time, as a chapter line may, but one such line is not
        // enough.
        QTest::newRow("times in running text") << QStringLiteral(
            "Doors open at 21:30, the set starts at 22:00\nand ends by 23:59.\nSee you there")
                                               << QList<Chapter> {};
        // 75 seconds are no time, so that line is no chapter and the other two are too few.
        QTest::newRow("seconds out of range")
            << QStringLiteral("00:00 Intro\n12:75 Bad\n20:00 Outro") << QList<Chapter> {};
        QTest::newRow("a time alone is no chapter")
            << QStringLiteral("00:00\n12:34 Artist – Title\n1:02:33 Outro") << QList<Chapter> {};
        QTest::newRow("empty") << QString() << QList<Chapter> {};
    }
    void fromDescription()
    {
        QFETCH(QString, description);
        QFETCH(QList<Chapter>, chapters);
        QCOMPARE(described(tracklist::fromDescription(description)), described(chapters));
    }

    // Any uploader writes a description that every listener's interface
    // thread reads: shapes that made a backtracking pattern take seconds are
    // each read with a few looks at every character read, and a description
    // of a megabyte no further than its first 64 Ki characters.
    void boundedWork_data()
    {
        QTest::addColumn<QString>("description");
        // The time the pattern tried, lazily, at every place of the label.
        const auto stranded
            = [](qsizetype size) { return u'a' + QString(size - 4, u' ') + QStringLiteral("1:2"); };
        // Lines that each just fit, repeated to `size`.
        const auto lines = [](const QString &line, qsizetype size) {
            // The added 1 is the line break. The division rounds down, so the text is never longer
            // than `size`.
            return (line + u'\n').repeated(size / (line.size() + 1));
        };
        const qsizetype fitting = tracklist::lineLimit;
        QTest::newRow("a time stranded after 2,496 spaces") << stranded(2500);
        QTest::newRow("the same in 5,000 characters") << stranded(5000);
        QTest::newRow("the same in 64 kB") << stranded(64 * 1024);
        QTest::newRow("the same in 1 MB") << stranded(1024 * 1024);
        QTest::newRow("1 MB of such lines that fit")
            << lines(u'a' + QString(fitting - 4, u' ') + QStringLiteral("1:2"), 1024 * 1024);
        // Here 1:23 is a proper time, so each line could be a chapter, but all have the same start
        // and give no list.
        QTest::newRow("1 MB of lines with a time after the spaces")
            << lines(u'a' + QString(fitting - 5, u' ') + QStringLiteral("1:23"), 1024 * 1024);
        QTest::newRow("1 MB of lines with a wrong time at both ends") << lines(
            QStringLiteral("00:60") + QString(fitting - 9, u' ') + QStringLiteral("0:00"), 1024 * 1024);
        QTest::newRow("1 MB of a list number before spaces")
            << lines(QStringLiteral("1.") + QString(fitting - 6, u' ') + QStringLiteral("0:00"), 1024 * 1024);
        QTest::newRow("1 MB of lines of colons and digits")
            << lines(QStringLiteral("1:").repeated(fitting / 2), 1024 * 1024);
        QTest::newRow("1 MB of lines of separators and brackets")
            << lines(QStringLiteral("[- | (").repeated(fitting / 6), 1024 * 1024);
    }
    void boundedWork()
    {
        QFETCH(QString, description);
        // A description over the limit is measured by the part that is read, so the megabyte rows
        // get no larger allowance for their size.
        const qsizetype read = std::min(description.size(), tracklist::readLimit);
        const tracklist::Reading reading = tracklist::read(description);
        // Counting looks instead of measuring time gives the same result on a slow machine. The
        // bound grows in step with the length: for 64 Ki characters it is 262,144 looks.
        QVERIFY2(reading.examined <= 4 * read,
            qPrintable(QStringLiteral("%1 looks at %2 characters read").arg(reading.examined).arg(read)));
        QCOMPARE(reading.chapters, QList<Chapter> {});
    }

    // Where the bounds fall: what lies past them is not read, what lies
    // within them is.
    void readsWithinTheBounds_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("chapters");
        const QString list = QStringLiteral("00:00 Intro\n12:34 Middle\n59:00 Outro\n");
        const QString prose = QStringLiteral("Thanks to everyone who came out.\n");
        const auto filler = [&](qsizetype size) { return prose.repeated(size / prose.size()); };
        const auto chapterWith = [](const QString &time, qsizetype size) {
            // `size` counts the time, the blank and the filling, but not the line break, just as
            // the line limit does.
            return time + u' ' + QString(size - time.size() - 1, u'x') + u'\n';
        };
        QTest::newRow("a tracklist before 1 MB of prose") << list + filler(1024 * 1024) << 3;
        // The repetition rounds down to whole sentences, so one more sentence is added to make
        // sure that the filler reaches past the limit.
        QTest::newRow("a tracklist past the first 64 Ki characters")
            << filler(tracklist::readLimit + prose.size()) + list << 0;
        // Its third line starts within the limit and ends past it.
        const QString cutLast = QStringLiteral("00:00 Intro\n12:34 Middle\n");
        // With the filling and its line break, the last line starts 10 characters before the
        // limit. It is 20 long, so half of it lies outside; it is not read as a shortened chapter,
        // and the two left are too few.
        const qsizetype before = tracklist::readLimit - cutLast.size() - 10;
        QTest::newRow("a line the limit cuts")
            << cutLast + QString(before - 1, u'x') + u'\n' + QStringLiteral("59:00 Outro and more") << 0;
        // mid(12) removes "00:00 Intro" and its line break, so the long line takes the place of
        // the first chapter: one plus two plus the end makes four.
        QTest::newRow("a line of 500 characters")
            << chapterWith(QStringLiteral("00:00"), tracklist::lineLimit) + list.mid(12)
                + QStringLiteral("1:00:00 End")
            << 4;
        // One character more and the long line is skipped alone; the other three still form a
        // list.
        QTest::newRow("a line of 501 characters")
            << chapterWith(QStringLiteral("00:00"), tracklist::lineLimit + 1) + list.mid(12)
                + QStringLiteral("1:00:00 End")
            << 3;
    }
    void readsWithinTheBounds()
    {
        QFETCH(QString, description);
        QFETCH(int, chapters);
        QCOMPARE(tracklist::fromDescription(description).size(), chapters);
    }

    void fiveHundredLines()
    {
        QStringList lines;
        // A chapter every 20 seconds: the last index, 499, gives 9980 s, written 2:46:20. No line
        // is longer than 17 characters, so the whole text stays well within the read limit.
        for (int index = 0; index < 500; ++index)
            lines << QStringLiteral("%1:%2:%3 Track %4")
                         .arg(index * 20 / 3600)
                         .arg(index * 20 / 60 % 60, 2, 10, QLatin1Char('0'))
                         .arg(index * 20 % 60, 2, 10, QLatin1Char('0'))
                         .arg(index + 1);
        const QList<Chapter> chapters = tracklist::fromDescription(lines.join(QLatin1Char('\n')));
        QCOMPARE(chapters.size(), 500);
        QCOMPARE(chapters.last(), at(9980s, "Track 500"));
    }

    void timesPastTheLengthAreDropped()
    {
        const QList<Chapter> chapters = tracklist::fromDescription(
            QStringLiteral("00:00 Intro\n30:00 Middle\n59:00 Late\n1:10:00 Past the end"));
        QCOMPARE(chapters.size(), 4);
        // A length of zero means unknown, so nothing is dropped.
        QCOMPARE(tracklist::within(chapters, 0ms), chapters); // the length is not known yet
        QCOMPARE(described(tracklist::within(chapters, 60min)), described(chapters.mid(0, 3)));
        // A chapter that starts exactly at the end is dropped too, as nothing is left to play from
        // there.
        QCOMPARE(described(tracklist::within(chapters, 59min)), described(chapters.mid(0, 2)));
    }

    // The chapter playing at a position: its start belongs to it, the time
    // before the first chapter to none.
    void chapterAtAPosition()
    {
        const QList<Chapter> chapters = { at(30s, "A"), at(5min, "B"), at(20min, "C") };
        // 29999 ms is the last millisecond before the first chapter and gives -1, while 30 s
        // already gives 0. The last chapter has no end, so three hours still belong to it.
        const QList<std::pair<std::chrono::milliseconds, int>> cases
            = { { 0ms, -1 }, { 29999ms, -1 }, { 30s, 0 }, { 4min, 0 }, { 5min, 1 }, { 20min, 2 }, { 3h, 2 } };
        for (const auto &[position, index] : cases)
            QCOMPARE(tracklist::indexAt(chapters, position), index);
        // With no chapters, every position gives -1, the same as before the first one.
        QCOMPARE(tracklist::indexAt({}, 1min), -1);
    }
};

// Parsing needs no windows, so this runs without a GUI application, unlike the page's test.
QTEST_GUILESS_MAIN(TracklistTest)
#include "test_tracklist.moc"
