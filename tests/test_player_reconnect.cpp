// A lost stream brought back: the player over a fake engine that loses its
// stream when told, with pauses that end when the test says. The track is
// fetched again from a FakeService for a fresh address.
#include "FakeAudioEngine.h"
#include "FakeService.h"
#include "Pauses.h"
#include "TaskRunner.h"
#include "api/Api.h"
#include "models/Json.h"
#include "player/VorPlayer.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

const QString staleAudio = QStringLiteral("http://media.test/1.mp3?expires=1");
const QString freshAudio = QStringLiteral("http://media.test/1.mp3?expires=2");

Json trackJson(qint64 id, const QString &audio)
{
    Json track = { { "id", id }, { "title", "Track " + std::to_string(id) } };
    if (!audio.isEmpty())
        track["audio_url"] = audio.toStdString();
    return track;
}

Track track(qint64 id, const QString &audio)
{
    return Track::fromJson(trackJson(id, audio));
}

} // namespace

class PlayerReconnectTest : public QObject
{
    Q_OBJECT

    FakeService *m_service = nullptr;
    Api *m_api = nullptr;
    FakeAudioEngine *m_engine = nullptr;
    VorPlayer *m_player = nullptr;
    HeldPauses *m_pauses = nullptr;

    /// The engine's opens since the last look, and nothing else of its calls.
    QStringList opens()
    {
        QStringList opened = m_engine->calls.filter(QRegularExpression(QStringLiteral("^open ")));
        m_engine->calls.clear();
        return opened;
    }

    /// Ends the pause of `length` that runs, and waits for the try after it
    /// to open the stream (the track is fetched first, across a socket).
    QStringList tryAfter(std::chrono::milliseconds length)
    {
        if (!m_pauses->end(length))
            return { QStringLiteral("no pause of %1 ms ran").arg(length.count()) };
        QStringList opened;
        testing::spinUntil(
            [&] {
                opened << opens();
                return !opened.isEmpty();
            },
            5000);
        return opened;
    }

private Q_SLOTS:
    void init()
    {
        m_service = new FakeService(this);
        m_service->onApi(
            "track.php", ScriptedAnswer::json(200, Json { { "track", trackJson(1, freshAudio) } }));
        m_api = new Api(m_service->baseUrl(), this);
        m_engine = new FakeAudioEngine;
        m_player = new VorPlayer(m_engine);
        m_pauses = new HeldPauses;
        m_player->engine()->setPause(m_pauses->pause());
        m_player->setApi(m_api);
        testing::wait(m_player->playTrackAsync(track(1, staleAudio),
            { track(1, staleAudio), track(2, QStringLiteral("http://media.test/2.mp3")) }));
        m_engine->reportDuration(3min);
        m_engine->reportPosition(42s);
        m_engine->calls.clear();
    }
    void cleanup()
    {
        delete m_player;
        delete m_pauses; // after what waits for its pauses
        delete m_api;
        delete m_service;
    }

    // Each try waits for its pause, fetches the track again and reopens it
    // where it stopped; a try not heard within the stall limit, or lost
    // again, fails. After the sixth, the player says once that the track
    // could not be played, and rests there: the next track does not start.
    void retriesWithGrowingPausesThenFailsOnce()
    {
        QSignalSpy failures(m_player, &VorPlayer::playbackFailed);
        QSignalSpy reconnecting(m_player, &VorPlayer::reconnectingChanged);
        m_engine->loseStream(QStringLiteral("loading failed"));
        QVERIFY(m_player->reconnecting());
        QVERIFY(m_player->playing()); // on its way back: the button pauses
        QCOMPARE(m_player->position(), 42s);

        for (const auto pause : { 1s, 2s, 4s, 8s, 16s, 30s }) {
            QCOMPARE(tryAfter(pause), QStringList { "open " + freshAudio + " at 42000" });
            QCOMPARE(failures.count(), 0);
            QVERIFY(m_player->reconnecting());
            // Every other try is lost again; the rest are never heard.
            if (pause == 2s || pause == 8s || pause == 30s)
                m_engine->loseStream(QStringLiteral("loading failed"));
            else
                QVERIFY(m_pauses->end(ReconnectingAudioEngine::stallLimit));
        }

        const QList<std::chrono::milliseconds> asked { 1s, 10s, 2s, 10s, 4s, 10s, 8s, 10s, 16s, 10s, 30s,
            10s };
        QCOMPARE(m_pauses->asked, asked);
        QCOMPARE(failures.count(), 1);
        QCOMPARE(failures.at(0).at(0).toString(), QStringLiteral("Could not play “Track 1”."));
        QCOMPARE(reconnecting.count(), 2);
        QVERIFY(!m_player->reconnecting());
        QVERIFY(!m_player->playing());
        QCOMPARE(m_player->position(), 42s);
        QCOMPARE(m_player->duration(), 3min);
        QCOMPARE(m_player->currentTrackId(), 1);
        QCOMPARE(m_player->queueIndex(), 0);

        // What still waited has nothing left to do.
        while (m_pauses->endOldest()) { }
        // Time for a fault to show: a try left over would open the track again at once.
        QTest::qWait(50);
        QCOMPARE(opens(), QStringList {});
        QCOMPARE(failures.count(), 1);
    }

    // The try that is heard playing past where it was reopened ends the
    // reconnecting: the player shows the engine's state again. Meanwhile
    // it kept the place and the length, whatever the engine said on its way.
    void aTryThatPlaysBringsTheStreamBack_data()
    {
        QTest::addColumn<int>("playingTry");
        QTest::newRow("the first") << 1;
        QTest::newRow("the third") << 3;
    }
    void aTryThatPlaysBringsTheStreamBack()
    {
        QFETCH(int, playingTry);
        QSignalSpy failures(m_player, &VorPlayer::playbackFailed);
        m_engine->loseStream(QStringLiteral("the stream broke off before the end"));
        m_engine->reportPosition(0ms);
        m_engine->reportDuration(0ms);
        QCOMPARE(m_player->position(), 42s);
        QCOMPARE(m_player->duration(), 3min);

        const std::chrono::milliseconds pauses[] { 1s, 2s, 4s };
        for (int i = 1; i < playingTry; ++i) {
            QCOMPARE(tryAfter(pauses[i - 1]).size(), 1);
            m_engine->loseStream(QStringLiteral("loading failed"));
        }
        QCOMPARE(tryAfter(pauses[playingTry - 1]), QStringList { "open " + freshAudio + " at 42000" });
        m_engine->reportDuration(3min);
        QVERIFY(m_player->reconnecting());
        m_engine->reportPosition(42'300ms);

        QVERIFY(!m_player->reconnecting());
        QVERIFY(m_player->playing());
        QCOMPARE(m_player->position(), 42'300ms);
        m_engine->reportPosition(43s);
        QCOMPARE(m_player->position(), 43s);
        // The stall watch of the try that played finds nothing to do.
        QVERIFY(m_pauses->end(ReconnectingAudioEngine::stallLimit));
        QVERIFY(!m_player->reconnecting());
        QCOMPARE(failures.count(), 0);
        QCOMPARE(opens(), QStringList {});
    }

    // A playing stream that stays silent (buffering) for the stall limit is
    // lost at the place it stopped; one that is heard again, or that the
    // listener paused, is not.
    void aStreamSilentForTheStallLimitIsLost_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("lost");
        QTest::newRow("nothing comes") << "" << true;
        QTest::newRow("it plays on") << "position" << false;
        QTest::newRow("it stops buffering") << "buffered" << false;
        QTest::newRow("the listener pauses") << "pause" << false;
    }
    void aStreamSilentForTheStallLimitIsLost()
    {
        QFETCH(QString, meanwhile);
        QFETCH(bool, lost);
        m_engine->reportBuffering(true);
        QCOMPARE(m_pauses->asked, QList<std::chrono::milliseconds> { ReconnectingAudioEngine::stallLimit });
        if (meanwhile == u"position")
            m_engine->reportPosition(42'500ms);
        else if (meanwhile == u"buffered")
            m_engine->reportBuffering(false);
        else if (meanwhile == u"pause")
            m_player->toggle();
        QVERIFY(m_pauses->end(ReconnectingAudioEngine::stallLimit));

        QCOMPARE(m_player->reconnecting(), lost);
        if (lost) {
            QCOMPARE(m_player->position(), 42s);
            QCOMPARE(tryAfter(1s), QStringList { "open " + freshAudio + " at 42000" });
        }
    }

    // A stalled stream that plays on by itself during the first pause is
    // followed again, without a try.
    void aStalledStreamThatPlaysOnNeedsNoTry()
    {
        m_engine->reportBuffering(true);
        QVERIFY(m_pauses->end(ReconnectingAudioEngine::stallLimit));
        QVERIFY(m_player->reconnecting());
        m_engine->reportBuffering(false);
        m_engine->reportPosition(42'200ms);
        QVERIFY(!m_player->reconnecting());
        QCOMPARE(m_player->position(), 42'200ms);
        QVERIFY(m_pauses->end(1s));
        // Time for a fault to show: a try left over would open the track again at once.
        QTest::qWait(50);
        QCOMPARE(opens(), QStringList {});
    }

    // Where a try reopens the stream comes from the service when it can
    // say; else the address the stream had is tried again.
    void aTryTakesTheFreshestAddress_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("answered");
        QTest::addColumn<bool>("client");
        QTest::addColumn<QString>("opened");
        QTest::newRow("the service's fresh address") << 200 << freshAudio << true << freshAudio;
        QTest::newRow("the service is unavailable") << 503 << freshAudio << true << staleAudio;
        QTest::newRow("the track has no audio now") << 200 << QString() << true << staleAudio;
        QTest::newRow("no client") << 200 << freshAudio << false << staleAudio;
    }
    void aTryTakesTheFreshestAddress()
    {
        QFETCH(int, status);
        QFETCH(QString, answered);
        QFETCH(bool, client);
        QFETCH(QString, opened);
        m_service->onApi(
            "track.php", ScriptedAnswer::json(status, Json { { "track", trackJson(1, answered) } }));
        if (!client)
            m_player->setApi(nullptr);

        m_engine->loseStream(QStringLiteral("loading failed"));
        QCOMPARE(tryAfter(1s), QStringList { "open " + opened + " at 42000" });
        QCOMPARE(m_service->apiRequests(QStringLiteral("track.php")).size(), client ? 1 : 0);
        if (client)
            QCOMPARE(m_service->apiRequests(QStringLiteral("track.php")).at(0).queryValue("id"), u"1");
    }

    // A press on pause while reconnecting stops the tries and leaves the
    // track paused where it stopped; Play reopens it there at once.
    void pauseStopsTheTriesAndPlayReopens_data()
    {
        QTest::addColumn<bool>("duringATry");
        QTest::newRow("waiting for a try") << false;
        QTest::newRow("during a try") << true;
    }
    void pauseStopsTheTriesAndPlayReopens()
    {
        QFETCH(bool, duringATry);
        QSignalSpy failures(m_player, &VorPlayer::playbackFailed);
        m_engine->loseStream(QStringLiteral("loading failed"));
        if (duringATry)
            QCOMPARE(tryAfter(1s).size(), 1);
        m_player->toggle();

        QVERIFY(!m_player->reconnecting());
        QVERIFY(!m_player->playing());
        QCOMPARE(m_player->position(), 42s);
        QCOMPARE(m_engine->calls, QStringList { "pause" }); // a try on its way stays silent
        while (m_pauses->endOldest()) { }
        // Time for a fault to show: a try left over would open the track again at once.
        QTest::qWait(50);
        QCOMPARE(opens(), QStringList {});

        m_player->toggle();
        QVERIFY(m_player->reconnecting());
        QVERIFY(m_player->playing());
        QStringList opened;
        testing::spinUntil([&] { return !(opened << opens()).isEmpty(); }, 5000);
        QCOMPARE(opened, QStringList { "open " + freshAudio + " at 42000" });
        m_engine->reportPosition(42'100ms);
        QVERIFY(!m_player->reconnecting());
        QCOMPARE(failures.count(), 0);
    }

    // Stop, Next or another track while reconnecting: the tries end there.
    void theListenerMovingOnEndsTheTries_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("stop") << "stop" << QStringList { "stop" };
        QTest::newRow("next") << "next" << QStringList { "open http://media.test/2.mp3" };
        QTest::newRow("another track") << "play" << QStringList { "open http://media.test/3.mp3" };
    }
    void theListenerMovingOnEndsTheTries()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, calls);
        m_engine->loseStream(QStringLiteral("loading failed"));
        if (action == u"stop")
            testing::wait(m_player->stopAsync());
        else if (action == u"next")
            testing::wait(m_player->nextAsync());
        else
            testing::wait(m_player->playTrackAsync(track(3, QStringLiteral("http://media.test/3.mp3")), {}));

        QVERIFY(!m_player->reconnecting());
        QCOMPARE(m_engine->calls, calls);
        m_engine->calls.clear();
        QVERIFY(m_pauses->end(1s));
        // Time for a fault to show: a try left over would call the engine at once.
        QTest::qWait(50);
        QCOMPARE(m_engine->calls, QStringList {});
    }

    // A seek while reconnecting moves the place the stream comes back at.
    void aSeekWhileReconnectingMovesThePlace()
    {
        m_engine->loseStream(QStringLiteral("loading failed"));
        m_player->seek(60'000);
        QCOMPARE(m_player->position(), 60s);
        QCOMPARE(tryAfter(1s), QStringList { "open " + freshAudio + " at 60000" });

        // Moved again while the try opens: the engine follows once it plays.
        m_player->seek(90'000);
        QCOMPARE(m_player->position(), 90s);
        m_engine->reportPosition(60'200ms);
        QVERIFY(!m_player->reconnecting());
        QCOMPARE(m_engine->calls, QStringList { "seek 90000" });
        QCOMPARE(m_player->position(), 90s);
    }

    // A try that reaches a media which cannot be played ends the tries
    // with the failure, once.
    void anUnplayableTryEndsTheTries()
    {
        QSignalSpy failures(m_player, &VorPlayer::playbackFailed);
        m_engine->loseStream(QStringLiteral("loading failed"));
        QCOMPARE(tryAfter(1s).size(), 1);
        m_engine->fail(QStringLiteral("unrecognized file format"));

        QCOMPARE(failures.count(), 1);
        QVERIFY(!m_player->reconnecting());
        QVERIFY(!m_player->playing());
        while (m_pauses->endOldest()) { }
        // Time for a fault to show: a try left over would open the track again at once.
        QTest::qWait(50);
        QCOMPARE(opens(), QStringList {});
        QCOMPARE(failures.count(), 1);
        QCOMPARE(m_player->currentTrackId(), 1);
    }
};

QTEST_GUILESS_MAIN(PlayerReconnectTest)
#include "test_player_reconnect.moc"
