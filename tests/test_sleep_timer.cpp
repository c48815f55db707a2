// The sleep timer on a fake clock: the time left it shows, the fade when it
// fires, the pause and the volume given back; the end of a track; cancelling.
#include "FakeAudioEngine.h"
#include "TaskRunner.h"
#include "models/Json.h"
#include "player/SleepTimer.h"
#include "player/VorPlayer.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

Track track(qint64 id)
{
    return Track::fromJson(Json { { "id", id }, { "title", "Track " + std::to_string(id) },
        { "audio_url", "http://media.test/" + std::to_string(id) + ".ogg" } });
}

} // namespace

class SleepTimerTest : public QObject
{
    Q_OBJECT

    FakeAudioEngine *m_engine = nullptr;
    VorPlayer *m_player = nullptr;
    SleepTimer *m_timer = nullptr;
    std::chrono::milliseconds m_now { 1000h };

    /// Moves the fake clock on and lets the timer look at it.
    void pass(std::chrono::milliseconds time)
    {
        m_now += time;
        m_timer->poll();
    }

    /// The volumes the engine was given since the last look, and nothing else.
    QStringList volumesGiven()
    {
        QStringList volumes = m_engine->calls.filter(QStringLiteral("volume "));
        m_engine->calls.clear();
        return volumes;
    }

private Q_SLOTS:
    void init()
    {
        m_engine = new FakeAudioEngine;
        m_player = new VorPlayer(m_engine);
        m_timer = m_player->sleepTimer();
        m_timer->setClock([this] { return m_now; });
        m_player->setVolume(80);
        testing::wait(m_player->playTrackAsync(track(1), { track(1), track(2) }));
        m_engine->reportDuration(2h);
        m_engine->calls.clear();
    }
    void cleanup() { delete m_player; }

    void timedStopFadesPausesAndGivesTheVolumeBack()
    {
        QSignalSpy texts(m_timer, &SleepTimer::remainingTextChanged);
        m_timer->stopIn(15);
        QVERIFY(m_timer->active());
        QCOMPARE(m_timer->remainingText(), QStringLiteral("15 min"));
        pass(30s);
        QCOMPARE(m_timer->remainingText(), QStringLiteral("15 min")); // rounded up
        pass(14min);
        QCOMPARE(m_timer->remainingText(), QStringLiteral("30 s"));
        QCOMPARE(texts.count(), 2); // the text changes only when what it says does
        QVERIFY(volumesGiven().isEmpty());

        pass(30s + 5s); // halfway through the fade
        QCOMPARE(volumesGiven(), QStringList { "volume 40" });
        QVERIFY(m_player->playing());
        QCOMPARE(m_player->volume(), 80.0); // the listener's volume never moves

        pass(5s);
        QCOMPARE(m_engine->calls, (QStringList { "pause", "volume 80" }));
        QVERIFY(!m_player->playing());
        QVERIFY(!m_timer->active());
        QCOMPARE(m_timer->remainingText(), QString());
    }

    void aPausedPlayerIsLeftAlone()
    {
        m_timer->stopIn(30);
        m_player->toggle();
        m_engine->calls.clear();
        pass(31min);
        QVERIFY(!m_timer->active());
        QVERIFY(m_engine->calls.filter(QStringLiteral("pause")).isEmpty());
    }

    void endOfTrackFadesTheLastSecondsAndStopsThere()
    {
        m_timer->stopAfterTrack();
        QCOMPARE(m_timer->remainingText(), QStringLiteral("End of track"));
        m_engine->reportPosition(2h - 60s);
        pass(1s);
        QVERIFY(volumesGiven().isEmpty());
        m_engine->reportPosition(2h - 2500ms);
        pass(100ms);
        QCOMPARE(volumesGiven(), QStringList { "volume 20" });

        m_engine->finishMedia();
        QCOMPARE(m_player->currentTrackId(), 1); // the next did not start
        QVERIFY(!m_timer->active());
        QCOMPARE(volumesGiven(), QStringList { "volume 80" });
    }

    // Cancelling undoes a fade under way and lets the queue go on.
    void cancelUndoesEverything()
    {
        m_timer->stopAfterTrack();
        m_engine->reportPosition(2h - 5s);
        pass(100ms);
        QCOMPARE(volumesGiven(), QStringList { "volume 40" });
        m_timer->cancel();
        QCOMPARE(volumesGiven(), QStringList { "volume 80" });
        QVERIFY(!m_timer->active());
        m_engine->finishMedia();
        QTRY_COMPARE(m_player->currentTrackId(), 2);
    }

    // A new choice replaces the old one.
    void aTimedStopReplacesTheEndOfTrack()
    {
        m_timer->stopAfterTrack();
        m_timer->stopIn(45);
        QVERIFY(!m_timer->endOfTrack());
        m_engine->finishMedia();
        QTRY_COMPARE(m_player->currentTrackId(), 2);
        QCOMPARE(m_timer->remainingText(), QStringLiteral("45 min"));
    }
};

QTEST_GUILESS_MAIN(SleepTimerTest)
#include "test_sleep_timer.moc"
