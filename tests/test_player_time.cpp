/*
 * Checks how playback times become text, slider numbers and chapter rows, through the playback
 * functions on Duration and the PlaybackTime ones that take plain doubles. Qt Test pairs a slot
 * with its _data slot by name and runs it once per row, so the two must be renamed together.
 * Engine times start as microseconds and go through fromMicroseconds, while positions start as
 * milliseconds. No state passes from one test to another.
 */
#include "player/PlaybackTime.h"

#include <QTest>
#include <QVariantMap>
#include <limits>

using namespace std::chrono_literals;
using playback::Duration;

namespace {

/// The rows give the engine's finer times; the player has them in whole
/// milliseconds, truncated as the engine does.
Duration fromMicroseconds(qint64 microseconds)
{
    // The cast truncates toward zero: 999 µs becomes 0 ms, and -1'500'000 µs becomes -1500 ms.
    return std::chrono::duration_cast<Duration>(std::chrono::microseconds { microseconds });
}

} // namespace

class PlaybackTimeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fmt_data()
    {
        // The column type must match both the streamed values and the QFETCH, hence the qint64
        // around each literal.
        QTest::addColumn<qint64>("microseconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "0:00";
        QTest::newRow("under a second") << qint64(999'999) << "0:00";
        // 65'900 ms holds 65 whole seconds, so 1:05; rounding would give 1:06.
        QTest::newRow("65.9 s: seconds are truncated") << qint64(65'900'000) << "1:05";
        QTest::newRow("59.999 s") << qint64(59'999'000) << "0:59";
        QTest::newRow("one minute") << qint64(60'000'000) << "1:00";
        QTest::newRow("3725 s: minutes are not wrapped at 60") << qint64(3'725'000'000) << "62:05";
        QTest::newRow("ten hours") << qint64(36'000'000'000) << "600:00";
        // The three negative rows differ in what could leak into the text: no whole second, a
        // negative second, then a negative minute too.
        QTest::newRow("slightly before the start") << qint64(-20'000) << "0:00";
        QTest::newRow("a second before the start") << qint64(-1'500'000) << "0:00";
        QTest::newRow("minutes before the start") << qint64(-61'000'000) << "0:00";
    }
    void fmt()
    {
        QFETCH(qint64, microseconds);
        QFETCH(QString, text);
        const Duration time = fromMicroseconds(microseconds);
        QCOMPARE(playback::fmt(time), text);
        QCOMPARE(PlaybackTime::fmt(double(time.count())), text); // what QML calls, in milliseconds
    }

    void slider_data()
    {
        QTest::addColumn<qint64>("positionMs");
        QTest::addColumn<qint64>("durationUs");
        QTest::addColumn<qint64>("maximum");
        QTest::addColumn<qint64>("value");
        // The maximum stays at least 1, so the slider has a range even without a duration.
        QTest::newRow("nothing known yet") << qint64(0) << qint64(0) << qint64(1) << qint64(0);
        // The value is held to that maximum of 1, not to the duration of 0, so 1500 gives 1.
        QTest::newRow("position before the duration is known")
            << qint64(1500) << qint64(0) << qint64(1) << qint64(1);
        QTest::newRow("under a millisecond of media") << qint64(0) << qint64(999) << qint64(1) << qint64(0);
        QTest::newRow("maximum truncates to whole ms")
            << qint64(10) << qint64(60'000'999) << qint64(60'000) << qint64(10);
        QTest::newRow("within") << qint64(30'000) << qint64(60'000'000) << qint64(60'000) << qint64(30'000);
        QTest::newRow("beyond the duration: at the end")
            << qint64(75'000) << qint64(60'000'000) << qint64(60'000) << qint64(60'000);
        QTest::newRow("before the start: at the start")
            << qint64(-20) << qint64(60'000'000) << qint64(60'000) << qint64(0);
    }
    void slider()
    {
        QFETCH(qint64, positionMs);
        QFETCH(qint64, durationUs);
        QFETCH(qint64, maximum);
        QFETCH(qint64, value);
        const Duration position = std::chrono::milliseconds { positionMs };
        QCOMPARE(playback::sliderMaximum(fromMicroseconds(durationUs)), maximum);
        // Without a groove width the value keeps its full millisecond precision.
        QCOMPARE(playback::sliderValue(position, fromMicroseconds(durationUs)), value);
        QCOMPARE(PlaybackTime::sliderMaximum(double(fromMicroseconds(durationUs).count())), double(maximum));
    }

    // On a groove of so many device pixels, the value moves only when the
    // handle would: a position report within the same pixel redraws nothing.
    void sliderValueOnPixels_data()
    {
        QTest::addColumn<qint64>("positionMs");
        QTest::addColumn<double>("pixels");
        QTest::addColumn<qint64>("value");
        // An hour on 600 pixels: six seconds a pixel.
        QTest::newRow("no pixels: unchanged") << qint64(7'400) << 0.0 << qint64(7'400);
        // 3'600'000 ms over 600 pixels is 6000 ms a pixel; 8'900 is 1.48 pixels, which rounds to
        // 1, so 6'000.
        QTest::newRow("rounds down within a pixel") << qint64(8'900) << 600.0 << qint64(6'000);
        QTest::newRow("rounds up past half a pixel") << qint64(9'100) << 600.0 << qint64(12'000);
        QTest::newRow("the end stays the end") << qint64(3'599'000) << 600.0 << qint64(3'600'000);
        QTest::newRow("past the end: the end") << qint64(4'000'000) << 600.0 << qint64(3'600'000);
        // The width need not be whole: a pixel is about 2999 ms here, so 1'000 ms rounds to pixel
        // 0.
        QTest::newRow("a fraction of a pixel") << qint64(1'000) << 1200.5 << qint64(0);
    }
    void sliderValueOnPixels()
    {
        QFETCH(qint64, positionMs);
        QFETCH(double, pixels);
        QFETCH(qint64, value);
        QCOMPARE(
            playback::sliderValue(std::chrono::milliseconds { positionMs }, std::chrono::hours { 1 }, pixels),
            value);
    }

    // QML hands over undefined (NaN) while a binding's inputs do not exist yet.
    void qmlHelpersTakeUndefined()
    {
        // Converting NaN to an integer is undefined in C++, so the helpers have to settle it
        // before any such conversion.
        const double undefined = std::numeric_limits<double>::quiet_NaN();
        QCOMPARE(PlaybackTime::fmt(undefined), QStringLiteral("0:00"));
        QCOMPARE(PlaybackTime::sliderMaximum(undefined), 1.0);
        QCOMPARE(PlaybackTime::sliderValue(undefined, 60'000), 0.0);
    }

    // What QML reads of a tracklist: the start in milliseconds, its text, the label.
    void chapterValues()
    {
        // 12 min 34.999 s is 754'999 ms: the start keeps the 999 ms that the text drops.
        const auto values = playback::chapterValues({ { 0ms, QStringLiteral("Intro") },
            { 12min + 34s + 999ms, QStringLiteral("Tides") }, { 1h + 2min + 33s, QStringLiteral("Pines") } });
        QStringList rows;
        for (const QVariant &value : values) {
            const QVariantMap chapter = value.toMap();
            // Fixed notation without decimals keeps a start such as 3753000 from being written
            // with an exponent.
            rows << QStringLiteral("%1 %2 %3")
                        .arg(chapter.value(QStringLiteral("start")).toDouble(), 0, 'f', 0)
                        .arg(chapter.value(QStringLiteral("time")).toString(),
                            chapter.value(QStringLiteral("label")).toString());
        }
        QCOMPARE(rows, (QStringList { "0 0:00 Intro", "754999 12:34 Tides", "3753000 62:33 Pines" }));
    }
};

// The helpers need no window, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(PlaybackTimeTest)
#include "test_player_time.moc"
