// The audio engine starts with the first track played, not with the
// application: what waits for the start, what gives way to later requests,
// and that libmpv itself is not in the process before then.
#include "FakeAudioEngine.h"
#include "FakeService.h"
#include "ProcessTree.h"
#include "TaskRunner.h"
#include "ToneWav.h"
#include "models/Json.h"
#include "player/DeferredAudioEngine.h"
#include "player/MpvAudioEngine.h"
#include "player/VorPlayer.h"

#include <QCoroFuture>
#include <QPromise>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <stdexcept>

using namespace std::chrono_literals;

namespace {

/// Starts FakeAudioEngines, each once the test opens the gate (or at once
/// when it is open), and counts the starts.
struct Starts
{
    int count = 0;
    bool fail = false;
    QPromise<void> gate;
    FakeAudioEngine *engine = nullptr;

    Starts() { gate.start(); }
    void open() { gate.finish(); }
};

QCoro::Task<AudioEngine *> startFake(Starts *starts)
{
    ++starts->count;
    auto opened = starts->gate.future();
    co_await opened;
    if (starts->fail)
        throw std::runtime_error("libmpv could not be loaded");
    starts->engine = new FakeAudioEngine;
    co_return starts->engine;
}

DeferredAudioEngine::Starter starterOf(Starts &starts)
{
    return [starts = &starts] { return startFake(starts); };
}

Track track(qint64 id, const QString &audio)
{
    return Track::fromJson(Json {
        { "id", id }, { "title", QString::number(id).toStdString() }, { "audio_url", audio.toStdString() } });
}

QString audioOf(int id)
{
    return QStringLiteral("http://media.test/%1.mp3").arg(id);
}

bool libmpvLoaded()
{
    return processes::libraryMapped("libmpv.so");
}

} // namespace

class PlayerEngineStartTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Before a track plays the player's controls change nothing but what the
    // engine will be given; the first track starts it, later ones reuse it.
    void theFirstTrackStartsTheEngine()
    {
        Starts starts;
        starts.open();
        VorPlayer player(new DeferredAudioEngine(starterOf(starts)));

        player.toggle();
        player.seek(500);
        player.setVolume(40);
        player.setMuted(true);
        player.next();
        testing::wait(player.stopAsync());
        QCOMPARE(starts.count, 0);
        QVERIFY(!player.playing());

        const Track first = track(1, audioOf(1));
        testing::wait(player.playTrackAsync(first, { first }));
        QCOMPARE(starts.count, 1);
        QVERIFY(starts.engine);
        QCOMPARE(starts.engine->calls, (QStringList { "volume 40", "mute true", "open " + audioOf(1) }));
        // The started engine's reports reach the player, and its controls the engine.
        QVERIFY(player.playing());
        starts.engine->reportDuration(90s);
        QCOMPARE(player.duration(), 90s);
        player.toggle();
        QVERIFY(!player.playing());

        const Track second = track(2, audioOf(2));
        testing::wait(player.playTrackAsync(second, { first, second }));
        QCOMPARE(starts.count, 1);
        QCOMPARE(starts.engine->calls.last(), "open " + audioOf(2));
        QVERIFY(player.playing());
    }

    // What is asked of the engine while it starts, and what it is given
    // once it runs: the last word wins, as on a running engine.
    void requestsWhileTheEngineStarts_data()
    {
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<QStringList>("given");
        QTest::newRow("open") << QStringList { "open 1" } << QStringList { "open 1" };
        QTest::newRow("a later open wins") << QStringList { "open 1", "open 2" } << QStringList { "open 2" };
        QTest::newRow("a stop cancels the open") << QStringList { "open 1", "stop" } << QStringList {};
        QTest::newRow("open after a stop")
            << QStringList { "open 1", "stop", "open 2" } << QStringList { "open 2" };
        QTest::newRow("pause follows the open")
            << QStringList { "open 1", "pause" } << QStringList { "open 1", "pause" };
        QTest::newRow("play undoes the pause")
            << QStringList { "open 1", "pause", "play" } << QStringList { "open 1" };
        QTest::newRow("a new open undoes the pause")
            << QStringList { "open 1", "pause", "open 2" } << QStringList { "open 2" };
        QTest::newRow("volume and mute first") << QStringList { "open 1", "volume 30", "mute true" }
                                               << QStringList { "volume 30", "mute true", "open 1" };
        QTest::newRow("a seek has nothing to move")
            << QStringList { "open 1", "seek 900" } << QStringList { "open 1" };
    }
    void requestsWhileTheEngineStarts()
    {
        QFETCH(QStringList, requests);
        QFETCH(QStringList, given);
        Starts starts;
        DeferredAudioEngine engine(starterOf(starts));
        QSignalSpy failures(&engine, &AudioEngine::failed);

        std::vector<QCoro::Task<>> running;
        for (const QString &request : std::as_const(requests)) {
            const QString argument = request.section(u' ', 1);
            if (request.startsWith(u"open "))
                running.push_back(engine.open(QUrl(argument), std::chrono::milliseconds { 0 }));
            else if (request == u"stop")
                running.push_back(engine.stop());
            else if (request == u"pause")
                engine.pause();
            else if (request == u"play")
                engine.play();
            else if (request.startsWith(u"volume "))
                engine.setVolume(argument.toDouble());
            else if (request.startsWith(u"mute "))
                engine.setMuted(argument == u"true");
            else if (request.startsWith(u"seek "))
                engine.seek(std::chrono::milliseconds(argument.toLongLong()));
        }
        QCOMPARE(starts.count, 1);
        QVERIFY(!engine.engine());

        starts.open();
        for (auto &task : running)
            testing::wait(std::move(task));
        QCOMPARE(starts.count, 1);
        QVERIFY(engine.engine());
        QCOMPARE(starts.engine->calls, given);
        QCOMPARE(failures.count(), 0);
    }

    // A start that fails is the failure of the track being opened; the next
    // track tries again.
    void aFailedStartFailsTheTrackAndIsTriedAgain()
    {
        Starts starts;
        starts.fail = true;
        starts.open();
        VorPlayer player(new DeferredAudioEngine(starterOf(starts)));
        QSignalSpy failures(&player, &VorPlayer::playbackFailed);

        const Track first = track(1, audioOf(1));
        testing::wait(player.playTrackAsync(first, { first }));
        QCOMPARE(failures.count(), 1);
        QCOMPARE(failures.at(0).at(0).toString(), QStringLiteral("Could not play “1”."));
        QVERIFY(!player.playing());
        QCOMPARE(player.currentTrack(), first);

        starts.fail = false;
        testing::wait(player.playTrackAsync(first, { first }));
        QCOMPARE(starts.count, 2);
        QVERIFY(player.playing());
        QCOMPARE(failures.count(), 1);
    }

    // The engine the application uses: libmpv enters the process with the
    // first track, and that track plays.
    void libmpvIsLoadedByTheFirstTrack()
    {
        QVERIFY2(!libmpvLoaded(), "libmpv was loaded with the program");
        FakeService service;
        service.on("/audio/tone.wav", ScriptedAnswer::file("audio/wav", samples::toneWav(2000ms, 440)));
        VorPlayer player(new DeferredAudioEngine(&MpvAudioEngine::startInBackground));
        player.setVolume(50);
        // Time for a fault to show: a volume that started the engine would load libmpv now.
        QTest::qWait(100);
        QVERIFY(!libmpvLoaded());

        const Track tone
            = track(1, service.baseUrl().resolved(QUrl(QStringLiteral("/audio/tone.wav"))).toString());
        testing::wait(player.playTrackAsync(tone, { tone }), 30000);
        QVERIFY(libmpvLoaded());
        QTRY_VERIFY_WITH_TIMEOUT(player.playing() && player.position() > 100ms, 10000);
    }
};

QTEST_GUILESS_MAIN(PlayerEngineStartTest)
#include "test_player_engine_start.moc"
