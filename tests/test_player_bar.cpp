// The player bar, loaded offscreen over a player with a fake engine.
#include "FakeAudioEngine.h"
#include "ItemSearch.h"
#include "OpenedPages.h"
#include "Pauses.h"
#include "QmlHarness.h"
#include "TaskRunner.h"
#include "models/Json.h"
#include "player/VorPlayer.h"
#include "ui/ScreenContext.h"
#include "ui/shell/PlayerBarPosition.h"

#include <QAnimationDriver>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

const QByteArray barQml = R"(
import QtQuick
import Vorsai

PlayerBar {}
)";

Track nightDrive()
{
    return Track::fromJson(
        Json { { "id", 4 }, { "title", "Night Drive" }, { "audio_url", "http://media.test/4.mp3" },
            { "artist", { { "id", 9 }, { "username", "dj_nova" }, { "display_name", "DJ Nova" } } } });
}

Track mix()
{
    return Track::fromJson(
        Json { { "id", 7 }, { "title", "Night Shift" }, { "audio_url", "http://media.test/7.ogg" },
            { "description",
                "Tracklist:\n01. 0:00 Intro\n02. 5:00 Warm-up\n03. 30:00 Late – Night\n04. 1:10:00 Bonus" },
            { "artist", { { "id", 9 }, { "username", "dj_nova" }, { "display_name", "DJ Nova" } } } });
}

/// The clock of the window's animations, moved on by the test rather than
/// by the wall clock, so that what a test counts does not depend on how fast
/// the machine is. Frames are drawn when the test shows them: a frame is
/// drawn, and counted by frameSwapped, only when something in the window
/// asked to be drawn again.
class SteppedAnimations : public QAnimationDriver
{
public:
    static constexpr std::chrono::milliseconds frame { 16 };

    SteppedAnimations() { install(); }
    ~SteppedAnimations() override { uninstall(); }
    SteppedAnimations(const SteppedAnimations &) = delete;
    SteppedAnimations &operator=(const SteppedAnimations &) = delete;

    [[nodiscard]] qint64 elapsed() const override { return m_elapsed.count(); }

    /// One display frame: the animations move on by a frame's time, and the
    /// window draws what changed, as it would at the display's next refresh.
    void showFrame(QQuickWindow *window)
    {
        m_elapsed += frame;
        advance();
        QCoreApplication::sendPostedEvents();
        QEvent drawNow(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(window, &drawNow);
    }
    /// The frames of `time`.
    void showFrames(QQuickWindow *window, std::chrono::milliseconds time)
    {
        for (auto shown = 0ms; shown < time; shown += frame)
            showFrame(window);
    }
    /// Frames until one draws nothing, at most those of `time`; whether the
    /// window came to rest.
    bool showFramesUntilStill(QQuickWindow *window, std::chrono::milliseconds time)
    {
        bool drawn = false;
        const auto drawing
            = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&drawn] { drawn = true; });
        for (auto shown = 0ms; shown < time; shown += frame) {
            drawn = false;
            showFrame(window);
            if (!drawn)
                break;
        }
        QObject::disconnect(drawing);
        return !drawn;
    }

private:
    std::chrono::milliseconds m_elapsed { 0 };
};

} // namespace

class PlayerBarTest : public QObject
{
    Q_OBJECT

    FakeAudioEngine *m_engine = nullptr;
    VorPlayer *m_player = nullptr;
    ScreenContext m_context;
    Navigator m_navigator;
    OpenedPages m_opened { m_navigator };
    std::unique_ptr<QmlHarness> m_qml;
    QQuickItem *m_bar = nullptr;

    QString text(const char *objectName) const
    {
        return m_qml->find(objectName)->property("text").toString();
    }
    double sliderProperty(const char *name) const
    {
        return m_qml->find("positionSlider")->property(name).toDouble();
    }
    /// The slider moves by whole device pixels of its groove: the most its
    /// value may be from the position.
    double halfAPixel() const
    {
        const double pixels = sliderProperty("grooveWidth") * m_bar->window()->devicePixelRatio();
        return pixels > 0 ? sliderProperty("to") / pixels / 2 + 1 : 0;
    }

private Q_SLOTS:
    void init()
    {
        m_engine = new FakeAudioEngine;
        m_player = new VorPlayer(m_engine);
        m_context.setPlayer(m_player);
        m_context.setNavigator(&m_navigator);
        m_opened.pages.clear();
        m_qml = std::make_unique<QmlHarness>();
        m_bar = m_qml->create(barQml, { { QStringLiteral("context"), QVariant::fromValue(&m_context) } });
        QVERIFY(m_bar);
    }
    void cleanup()
    {
        m_qml.reset();
        delete m_player;
    }

    // The cover and the title open the track's page; the queue button the queue.
    void coverTitleAndQueueOpen_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("cover") << "playerCover";
        QTest::newRow("title") << "trackTitle";
    }
    void coverTitleAndQueueOpen()
    {
        QFETCH(QString, target);
        testing::wait(m_player->playTrackAsync(nightDrive(), { nightDrive() }));
        m_qml->click(m_qml->find(target));
        QCOMPARE(m_opened.pages.size(), 1);
        QCOMPARE(m_opened.pages.at(0).view, QStringLiteral("TrackPage.qml"));
        QCOMPARE(m_opened.pages.at(0).inputs.value(QStringLiteral("trackId")).toLongLong(), 4);
        QSignalSpy queueAsked(&m_navigator, &Navigator::queueRequested);
        m_qml->click(m_qml->find("queueButton"));
        QCOMPARE(queueAsked.count(), 1);
    }

    // The pointer over the slider is told the time there, and a mix's chapter.
    void pointerOnTheSliderNamesThePlace_data()
    {
        QTest::addColumn<double>("share");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("chapter");
        QTest::newRow("start") << 0.0 << 0 << "01 Intro";
        QTest::newRow("a third") << 1.0 / 3 << 1600 << "02 Warm-up";
        QTest::newRow("the end") << 1.0 << 4800 << "04 Bonus";
    }
    void pointerOnTheSliderNamesThePlace()
    {
        QFETCH(double, share);
        QFETCH(int, seconds);
        QFETCH(QString, chapter);
        testing::wait(m_player->playTrackAsync(mix(), { mix() }));
        m_engine->reportDuration(std::chrono::minutes(80));
        QQuickItem *slider = m_qml->find("positionSlider");
        QQuickItem *groove = slider->property("background").value<QQuickItem *>();
        QVERIFY(groove);
        const QPointF at = groove->mapToScene(QPointF(groove->width() * share, groove->height() / 2));
        QTest::mouseMove(m_bar->window(), at.toPoint());
        QObject *tip = itemsearch::named<QObject>(m_bar, QStringLiteral("positionHint"));
        QVERIFY(tip);
        QTRY_VERIFY(tip->property("visible").toBool());
        // "m:ss · chapter"; the pointer is on a whole pixel, some seconds of an hour-long mix.
        const QStringList parts = tip->property("text").toString().split(QStringLiteral(" · "));
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts.at(1), chapter);
        const QStringList time = parts.at(0).split(u':');
        const int shown = time.at(0).toInt() * 60 + time.at(1).toInt();
        QVERIFY2(std::abs(shown - seconds) <= 30, qPrintable(parts.at(0)));
    }

    void hiddenWithoutATrack()
    {
        QVERIFY(!m_bar->isVisible());
        QCOMPARE(m_bar->implicitHeight(), 0.0);
    }

    void showsTheCurrentTrack()
    {
        testing::wait(m_player->playTrackAsync(nightDrive(), { nightDrive() }));
        QVERIFY(m_bar->isVisible());
        QCOMPARE(m_bar->implicitHeight(), 92.0);
        QCOMPARE(text("trackTitle"), QStringLiteral("Night Drive"));
        QCOMPARE(text("artistName"), QStringLiteral("DJ Nova"));
        QCOMPARE(m_qml->find("playerCover")->size(), QSizeF(60, 60));
    }

    // While the stream is being brought back the bar says so, under the
    // artist, until the listener pauses (which ends the tries).
    void saysWhileItReconnects()
    {
        HeldPauses pauses;
        m_player->engine()->setPause(pauses.pause());
        testing::wait(m_player->playTrackAsync(nightDrive(), { nightDrive() }));
        QQuickItem *reconnecting = m_qml->find("reconnecting");
        QVERIFY(!reconnecting->isVisible());

        m_engine->loseStream(QStringLiteral("loading failed"));
        QVERIFY(reconnecting->isVisible());
        QCOMPARE(text("reconnecting"), QStringLiteral("Reconnecting…"));
        QCOMPARE(text("artistName"), QStringLiteral("DJ Nova"));
        m_qml->click(m_qml->find("playPauseButton"));
        QVERIFY(!reconnecting->isVisible());
    }

    void hiddenAgainWhenASoundCloudTrackStarts()
    {
        testing::wait(m_player->playTrackAsync(nightDrive(), { nightDrive() }));
        testing::wait(
            m_player->playTrackAsync(Track::fromJson(Json { { "id", 5 }, { "is_soundcloud", true } }), {}));
        QVERIFY(!m_bar->isVisible());
        QCOMPARE(m_bar->implicitHeight(), 0.0);
    }

    // The slider's range and value, and the time text, for what the engine reports.
    void sliderAndTimes_data()
    {
        QTest::addColumn<qint64>("durationMs");
        QTest::addColumn<qint64>("positionMs");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("times");

        QTest::newRow("before the duration is known")
            << qint64(0) << qint64(0) << 1.0 << 0.0 << "0:00 / 0:00";
        QTest::newRow("playing before the duration is known")
            << qint64(0) << qint64(2500) << 1.0 << 1.0 << "0:02 / 0:00";
        QTest::newRow("within the track")
            << qint64(200'000) << qint64(65'900) << 200'000.0 << 65'900.0 << "1:05 / 3:20";
        QTest::newRow("a position beyond the duration: slider at its end, true time shown")
            << qint64(60'000) << qint64(75'000) << 60'000.0 << 60'000.0 << "1:15 / 1:00";
        QTest::newRow("an hour-long mix")
            << qint64(3'725'000) << qint64(0) << 3'725'000.0 << 0.0 << "0:00 / 62:05";
    }
    void sliderAndTimes()
    {
        QFETCH(qint64, durationMs);
        QFETCH(qint64, positionMs);
        QFETCH(double, maximum);
        QFETCH(double, value);
        QFETCH(QString, times);

        testing::wait(m_player->playTrackAsync(nightDrive(), { nightDrive() }));
        m_engine->reportDuration(std::chrono::milliseconds { durationMs });
        m_engine->reportPosition(std::chrono::milliseconds { positionMs });

        QCOMPARE(sliderProperty("from"), 0.0);
        QCOMPARE(sliderProperty("to"), maximum);
        QVERIFY2(qAbs(sliderProperty("value") - value) <= halfAPixel(),
            qPrintable(QStringLiteral("value %1").arg(sliderProperty("value"))));
        QCOMPARE(text("timeText"), times);
    }

    void playButtonShowsTheState_data()
    {
        QTest::addColumn<bool>("playing");
        QTest::addColumn<QString>("glyph");
        QTest::newRow("playing: pause sign") << true << "pause_circle_filled";
        QTest::newRow("paused or ended: play sign") << false << "play_circle_filled";
    }
    void playButtonShowsTheState()
    {
        QFETCH(bool, playing);
        QFETCH(QString, glyph);
        testing::wait(m_player->playTrackAsync(nightDrive(), { nightDrive() }));
        m_engine->reportPlaying(playing);
        QCOMPARE(text("playPauseButton"), glyph);
    }

    // The buttons are always enabled and only ask the player; the queue rules
    // decide what happens (here: one track, so previous and next do nothing).
    void buttonsRunThePlayersOperations_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("previous") << "previousButton" << QStringList {};
        QTest::newRow("play/pause") << "playPauseButton" << QStringList { "pause" };
        QTest::newRow("next") << "nextButton" << QStringList {};
        QTest::newRow("mute") << "muteButton" << QStringList { "mute true" };
    }
    void buttonsRunThePlayersOperations()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, calls);
        testing::wait(m_player->playTrackAsync(nightDrive(), { nightDrive() }));
        m_engine->calls.clear();
        QQuickItem *item = m_qml->find(button);
        QVERIFY(item->isEnabled());
        m_qml->click(item);
        QCOMPARE(m_engine->calls, calls);
    }

    // A click on the slider seeks there at once; the handle then follows the
    // player's reports, not the click.
    void sliderSeeksAndFollowsThePlayer()
    {
        testing::wait(m_player->playTrackAsync(nightDrive(), { nightDrive() }));
        m_engine->reportDuration(100s);
        m_engine->calls.clear();
        QQuickItem *slider = m_qml->find("positionSlider");

        m_qml->click(slider, QPointF(slider->width() * 0.75, slider->height() / 2));
        QVERIFY(!m_engine->calls.isEmpty()); // on the press, and again on the release
        for (const QString &call : std::as_const(m_engine->calls)) {
            QVERIFY2(call.startsWith(u"seek "), qPrintable(call));
            const qint64 target = call.section(u' ', 1).toLongLong();
            QVERIFY2(target > 60'000 && target < 90'000, qPrintable(call));
        }

        m_engine->reportPosition(10s); // the engine ends up elsewhere
        QVERIFY(qAbs(slider->property("value").toDouble() - 10'000.0) <= halfAPixel());
        m_engine->reportPosition(20s);
        QVERIFY(qAbs(slider->property("value").toDouble() - 20'000.0) <= halfAPixel());
    }

    // The slider's position: while a track plays on, it moves once a step
    // (half a second) of playback, on the step's boundary; any other move
    // shows at once. Times in milliseconds.
    void barPositionMovesInSteps_data()
    {
        QTest::addColumn<bool>("playing");
        QTest::addColumn<QList<qint64>>("reports");
        QTest::addColumn<QList<qint64>>("shown");
        QTest::newRow("playing on within a step: held")
            << true << QList<qint64> { 10'100, 10'250, 10'499 } << QList<qint64> { 10'100, 10'100, 10'100 };
        QTest::newRow("playing on into the next step: shown")
            << true << QList<qint64> { 10'100, 10'400, 10'500, 10'600, 11'020 }
            << QList<qint64> { 10'100, 10'100, 10'500, 10'500, 11'020 };
        QTest::newRow("a jump back within the step: shown")
            << true << QList<qint64> { 10'400, 10'100 } << QList<qint64> { 10'400, 10'100 };
        QTest::newRow("a jump forward: shown")
            << true << QList<qint64> { 10'100, 70'000 } << QList<qint64> { 10'100, 70'000 };
        QTest::newRow("paused: every move shown")
            << false << QList<qint64> { 10'100, 10'200, 10'300 } << QList<qint64> { 10'100, 10'200, 10'300 };
    }
    void barPositionMovesInSteps()
    {
        QFETCH(bool, playing);
        QFETCH(QList<qint64>, reports);
        QFETCH(QList<qint64>, shown);
        testing::wait(m_player->playTrackAsync(nightDrive(), { nightDrive() }));
        m_engine->reportDuration(100s);
        m_engine->reportPlaying(playing);
        PlayerBarPosition bar;
        bar.setPlayer(m_player);
        QList<qint64> seen;
        for (const qint64 report : std::as_const(reports)) {
            m_engine->reportPosition(std::chrono::milliseconds { report });
            QCOMPARE(m_player->position().count(), report); // the player itself has every report
            seen << bar.position().count();
        }
        QCOMPARE(seen, shown);
    }

    // Where playback stops (a pause, the end), the bar shows where it stopped.
    void barPositionShowsWherePlaybackStopped()
    {
        testing::wait(m_player->playTrackAsync(nightDrive(), { nightDrive() }));
        m_engine->reportDuration(100s);
        PlayerBarPosition bar;
        bar.setPlayer(m_player);
        m_engine->reportPosition(10'100ms);
        m_engine->reportPosition(10'400ms);
        QCOMPARE(bar.property("position").toDouble(), 10'100.0);
        m_engine->reportPlaying(false);
        QCOMPARE(bar.property("position").toDouble(), 10'400.0);
    }

    // A playing mix redraws the window only when something visible changes:
    // the time once a second, the handle when it moves by a pixel, the
    // title when the chapter changes.
    void aPlayingMixChangesWhatItShowsSeldom()
    {
        testing::wait(m_player->playTrackAsync(mix(), { mix() }));
        m_engine->reportDuration(60min);
        m_engine->reportPosition(0s);
        QObject *slider = m_qml->find("positionSlider");
        QSignalSpy values(slider, SIGNAL(valueChanged()));
        QSignalSpy times(m_qml->find("timeText"), SIGNAL(textChanged(QString)));
        QSignalSpy titles(m_qml->find("trackTitle"), SIGNAL(textChanged(QString)));
        for (auto position = 250ms; position <= 20s; position += 250ms) // reports four times a second
            m_engine->reportPosition(position);
        QCOMPARE(times.count(), 20);
        QVERIFY2(values.count() <= 5, qPrintable(QStringLiteral("%1 slider moves").arg(values.count())));
        QCOMPARE(titles.count(), 0);
        m_engine->reportPosition(5min);
        QCOMPARE(titles.count(), 1);
    }

    // Nothing in the bar animates on its own while a track plays: the
    // window draws again only for what the reports change (the time once a
    // second, the handle by a pixel now and then). The window's animations
    // run on a clock the test moves on, a quarter of a second of frames
    // between two reports, and each frame is drawn as the display asks for it.
    void aPlayingMixDrawsOnlyWhatChanges()
    {
        SteppedAnimations animations;
        testing::wait(m_player->playTrackAsync(mix(), { mix() }));
        m_engine->reportDuration(60min);
        m_engine->reportPlaying(true);
        m_engine->reportPosition(0s);
        QQuickWindow *window = m_bar->window();
        // The frames of the start, and whatever it animates, are drawn before the counting begins.
        QVERIFY2(animations.showFramesUntilStill(window, 10s), "the bar animates on and on");

        int frames = 0;
        const auto counting = connect(window, &QQuickWindow::frameSwapped, this, [&frames] { ++frames; });
        for (auto position = 250ms; position <= 10s; position += 250ms) {
            m_engine->reportPosition(position);
            animations.showFrames(window, 250ms);
        }
        disconnect(counting);
        QVERIFY2(frames > 0, "the window drew nothing, so nothing was seen");
        // Ten times the time, and the handle's move or two.
        QVERIFY2(frames <= 12, qPrintable(QStringLiteral("%1 frames in ten seconds").arg(frames)));
    }

    // A mix with a tracklist: the chapter that plays beside the title, a
    // mark on the slider at each chapter's start once the length is known.
    void chaptersOfAMix()
    {
        testing::wait(m_player->playTrackAsync(mix(), { mix() }));
        QCOMPARE(text("trackTitle"), QStringLiteral("Night Shift · 01 Intro"));
        QCOMPARE(itemsearch::allNamed<QQuickItem>(m_bar, QStringLiteral("chapterMark")).size(),
            0); // where they go is not known yet

        m_engine->reportDuration(60min);
        const QList<QQuickItem *> marks
            = itemsearch::allNamed<QQuickItem>(m_bar, QStringLiteral("chapterMark"));
        QCOMPARE(marks.size(), 3);
        QQuickItem *groove = m_qml->find("positionSlider")->property("background").value<QQuickItem *>();
        const auto centreOf = [&](QQuickItem *mark) { return mark->x() + mark->width() / 2; };
        QCOMPARE(centreOf(marks.at(0)), groove->x());
        QCOMPARE(centreOf(marks.at(1)), groove->x() + groove->width() / 12); // 5:00 of 60:00
        QCOMPARE(centreOf(marks.at(2)), groove->x() + groove->width() / 2);

        m_engine->reportPosition(31min);
        QCOMPARE(text("trackTitle"), QStringLiteral("Night Shift · 03 Late – Night"));
        testing::wait(m_player->playTrackAsync(nightDrive(), { nightDrive() }));
        QCOMPARE(text("trackTitle"), QStringLiteral("Night Drive"));
        QCOMPARE(itemsearch::allNamed<QQuickItem>(m_bar, QStringLiteral("chapterMark")).size(), 0);
    }

    void sleepTimerShowsTheTimeLeft()
    {
        testing::wait(m_player->playTrackAsync(nightDrive(), { nightDrive() }));
        QQuickItem *indicator = m_qml->find("sleepTimerIndicator");
        QVERIFY(!indicator->isVisible());
        m_player->sleepTimer()->stopIn(30);
        QVERIFY(indicator->isVisible());
        QCOMPARE(text("sleepTimerText"), QStringLiteral("30 min"));
        m_player->sleepTimer()->cancel();
        QVERIFY(!indicator->isVisible());
    }

    void volumeControl()
    {
        testing::wait(m_player->playTrackAsync(nightDrive(), { nightDrive() }));
        QQuickItem *slider = m_qml->find("volumeSlider");
        QCOMPARE(slider->property("value").toDouble(), 100.0);
        QCOMPARE(text("muteButton"), QStringLiteral("volume_up"));

        m_player->setMuted(true);
        QCOMPARE(slider->property("value").toDouble(), 0.0);
        QCOMPARE(text("muteButton"), QStringLiteral("volume_off"));

        m_engine->calls.clear();
        m_qml->click(slider, QPointF(slider->width() * 0.25, slider->height() / 2));
        QVERIFY(!m_player->muted()); // moving the volume unmutes
        QVERIFY2(m_player->volume() > 5 && m_player->volume() < 45,
            qPrintable(QString::number(m_player->volume())));
        QCOMPARE(text("muteButton"), QStringLiteral("volume_down"));
        QCOMPARE(m_engine->calls.last(), QStringLiteral("mute false"));
    }
};

QTEST_MAIN(PlayerBarTest)
#include "test_player_bar.moc"
