// What the application keeps between runs: the settings file's values read
// back after a restart, a damaged file, a pipe or a folder in its place, the
// places of long tracks (the most recent 200), and the player's side: the
// volume, a mix taken up where it was left, a queue brought back paused for
// its own account only, its current track first, no longer than a write
// keeps it, and giving way to what the listener starts.
#include "FakeAudioEngine.h"
#include "FakeService.h"
#include "LogLines.h"
#include "SampleTracks.h"
#include "TaskRunner.h"
#include "app/PlaybackMemory.h"
#include "config/Preferences.h"
#include "config/RememberedState.h"
#include "player/VorPlayer.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

Track trackOf(qint64 id)
{
    return Track::fromJson(samples::track(id));
}

} // namespace

Q_DECLARE_METATYPE(RememberedState::Repeat)

class RememberedStateTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    [[nodiscard]] QString file() const { return m_folder.filePath(QStringLiteral("state.conf")); }
    /// Puts `text` in the file under `key`, as a writer of any version would.
    void writeRaw(const QString &key, const QString &text) const
    {
        QSettings raw(file(), QSettings::IniFormat);
        raw.setValue(key, text);
    }
    /// A queue of `account` as a writer could put it: tracks 1 to `size`,
    /// `currentId` current.
    static QString queueText(qint64 size, qint64 currentId, const QString &account = QStringLiteral("a"))
    {
        QStringList ids;
        for (qint64 id = 1; id <= size; ++id)
            ids << QString::number(id);
        return QStringLiteral(R"({"account":"%1","tracks":[%2],"current":%3})")
            .arg(account, ids.join(u','))
            .arg(currentId);
    }

private Q_SLOTS:
    void init()
    {
        QFile::remove(file());
        QFile::remove(file() + QStringLiteral(".damaged"));
    }

    void valuesComeBackAfterARestart()
    {
        {
            RememberedState state(file());
            state.setWindowGeometry(QRect(40, 50, 1100, 700));
            state.setWindowMaximized(true);
            state.setSection(4);
            state.setVolume(35);
            state.setMuted(true);
            state.setQueue(
                { "http://service#7", { 3, 4, 5 }, 4, 754s, 60min, true, RememberedState::Repeat::All });
            state.rememberPosition(9, 41min + 12s);
            Preferences(&state).setDesktopNotices(false);
        }
        RememberedState state(file());
        QCOMPARE(state.windowGeometry(), QRect(40, 50, 1100, 700));
        QVERIFY(state.windowMaximized());
        QCOMPARE(state.section(), 4);
        QCOMPARE(state.volume(), std::optional<double>(35));
        QVERIFY(!Preferences(&state).desktopNotices());
        QVERIFY(state.muted());
        const RememberedState::Queue queue { "http://service#7", { 3, 4, 5 }, 4, 754s, 60min, true,
            RememberedState::Repeat::All };
        QCOMPARE(state.queue(), std::optional(queue));
        QCOMPARE(state.resumePosition(9), std::optional(std::chrono::milliseconds(41min + 12s)));
        QCOMPARE(state.resumePosition(10), std::nullopt);
        // Never a token: nothing but these keys.
        QSettings raw(file(), QSettings::IniFormat);
        QCOMPARE(raw.allKeys().size(), 8);
    }

    void nothingKnownGivesTheDefaults()
    {
        RememberedState state(file());
        QCOMPARE(state.windowGeometry(), QRect());
        QCOMPARE(state.section(), -1);
        QCOMPARE(state.volume(), std::nullopt);
        QCOMPARE(state.queue(), std::nullopt);
        QVERIFY(Preferences(&state).desktopNotices());
    }

    // A file edited by hand or damaged spoils only what it spoils.
    void damagedValuesGiveTheDefaults()
    {
        QFile raw(file());
        QVERIFY(raw.open(QIODevice::WriteOnly));
        raw.write("[window]\ngeometry=@Rect(0 0 3 3)\n[shell]\nsection=home\n[player]\nvolume=loud\n"
                  "queue=\"{\\\"account\\\":\\\"a\\\",\\\"tracks\\\":[1,\\\"x\\\",-2],\\\"current\\\":9}\"\n"
                  "resume=\"[[1,2],[\\\"x\\\",3],[4],5,[6,1e30]]\"\n");
        raw.close();
        const RememberedState state(file());
        QCOMPARE(state.windowGeometry(), QRect()); // too small to be a window
        QCOMPARE(state.section(), -1);
        QCOMPARE(state.volume(), std::nullopt);
        QCOMPARE(state.queue(), std::nullopt); // its current track is not in it
        QCOMPARE(state.resumePosition(1), std::optional(std::chrono::milliseconds(2)));
        QCOMPARE(state.resumePosition(6), std::nullopt);
    }

    // The queue as any writer put it in the file: members in any order, whole
    // numbers also as reals; what is not a whole number of 0 or more is
    // dropped, and a queue without its account or its current track is none.
    void queueAsWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QList<qint64>>("trackIds");
        QTest::addColumn<qint64>("currentId");
        QTest::addColumn<qint64>("position");
        QTest::addColumn<qint64>("length");
        QTest::newRow("members in name order")
            << R"({"account":"a","current":4,"length":3600000,"position":754000,"tracks":[3,4,5]})" << true
            << QList<qint64> { 3, 4, 5 } << qint64(4) << qint64(754000) << qint64(3600000);
        QTest::newRow("whole reals") << R"({"account":"a","tracks":[3.0,4],"current":4.0,"position":1.0})"
                                     << true << QList<qint64> { 3, 4 } << qint64(4) << qint64(1) << qint64(0);
        QTest::newRow("fractions, signs, texts and lists dropped")
            << R"({"account":"a","tracks":[3,4.5,-4,"5",true,null,[6]],"current":3,"position":2.5,"length":"7"})"
            << true << QList<qint64> { 3 } << qint64(3) << qint64(0) << qint64(0);
        QTest::newRow("beyond the largest id")
            << R"({"account":"a","tracks":[9007199254740993,3],"current":3,"length":1e30})" << true
            << QList<qint64> { 3 } << qint64(3) << qint64(0) << qint64(0);
        QTest::newRow("tracks as an object") << R"({"account":"a","tracks":{"x":3},"current":3})" << false
                                             << QList<qint64> {} << qint64(0) << qint64(0) << qint64(0);
        QTest::newRow("tracks as one number") << R"({"account":"a","tracks":3,"current":3})" << false
                                              << QList<qint64> {} << qint64(0) << qint64(0) << qint64(0);
        QTest::newRow("account as a number") << R"({"account":7,"tracks":[3],"current":3})" << false
                                             << QList<qint64> {} << qint64(0) << qint64(0) << qint64(0);
        QTest::newRow("empty account") << R"({"account":"","tracks":[3],"current":3})" << false
                                       << QList<qint64> {} << qint64(0) << qint64(0) << qint64(0);
        QTest::newRow("a list of queues") << R"([{"account":"a","tracks":[3],"current":3}])" << false
                                          << QList<qint64> {} << qint64(0) << qint64(0) << qint64(0);
        QTest::newRow("text after the object") << R"({"account":"a","tracks":[3],"current":3} x)" << false
                                               << QList<qint64> {} << qint64(0) << qint64(0) << qint64(0);
    }
    void queueAsWritten()
    {
        QFETCH(QString, text);
        QFETCH(bool, kept);
        QFETCH(QList<qint64>, trackIds);
        QFETCH(qint64, currentId);
        QFETCH(qint64, position);
        QFETCH(qint64, length);
        writeRaw(QStringLiteral("player/queue"), text);
        const auto queue = RememberedState(file()).queue();
        QCOMPARE(queue.has_value(), kept);
        if (!kept)
            return;
        QCOMPARE(queue->account, QStringLiteral("a"));
        QCOMPARE(queue->trackIds, trackIds);
        QCOMPARE(queue->currentId, currentId);
        QCOMPARE(queue->position, std::chrono::milliseconds(position));
        QCOMPARE(queue->length, std::chrono::milliseconds(length));
    }

    // Shuffle and repeat as any writer put them; a file from before they
    // were kept, or a value that is not one of theirs, reads as off. What
    // was read comes back as it was once written again.
    void shuffleAndRepeatAsWritten_data()
    {
        QTest::addColumn<QString>("members");
        QTest::addColumn<bool>("shuffle");
        QTest::addColumn<RememberedState::Repeat>("repeat");
        using R = RememberedState::Repeat;
        QTest::newRow("from before they were kept") << "" << false << R::Off;
        QTest::newRow("shuffled, the queue again") << R"(,"shuffle":true,"repeat":"all")" << true << R::All;
        QTest::newRow("the track again") << R"(,"shuffle":false,"repeat":"one")" << false << R::One;
        QTest::newRow("off by name") << R"(,"repeat":"off")" << false << R::Off;
        QTest::newRow("shuffled, the track again") << R"(,"repeat":"one","shuffle":true)" << true << R::One;
        QTest::newRow("shuffle as a number or a text") << R"(,"shuffle":1,"repeat":"All")" << false << R::Off;
        QTest::newRow("shuffle as a text, repeat as a number")
            << R"(,"shuffle":"true","repeat":2)" << false << R::Off;
        QTest::newRow("nulls") << R"(,"shuffle":null,"repeat":null)" << false << R::Off;
    }
    void shuffleAndRepeatAsWritten()
    {
        QFETCH(QString, members);
        QFETCH(bool, shuffle);
        QFETCH(RememberedState::Repeat, repeat);
        writeRaw(QStringLiteral("player/queue"),
            QStringLiteral(R"({"account":"a","tracks":[3],"current":3%1})").arg(members));
        const auto queue = RememberedState(file()).queue();
        QVERIFY(queue);
        QCOMPARE(queue->shuffle, shuffle);
        QCOMPARE(queue->repeat, repeat);
        RememberedState(file()).setQueue(*queue);
        QCOMPARE(RememberedState(file()).queue(), queue);
    }

    // The places of long tracks as any writer put them: each a pair of whole
    // numbers, more elements ignored; anything else is no place.
    void placesAsWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qint64>>("placed"); // the ids with a place, each at 10 times its id
        QTest::newRow("pairs") << "[[1,10],[2,20]]" << QList<qint64> { 1, 2 };
        QTest::newRow("whole reals and longer lists") << "[[1.0,10.0],[2,20,7]]" << QList<qint64> { 1, 2 };
        QTest::newRow("pairs that are not")
            << R"([[1],[2,-20],[3,30.5],{"0":4,"1":40},5,[6,60]])" << QList<qint64> { 6 };
        QTest::newRow("an object of pairs") << R"({"a":[1,10]})" << QList<qint64> {};
        QTest::newRow("not JSON") << "[[1,10]" << QList<qint64> {};
    }
    void placesAsWritten()
    {
        QFETCH(QString, text);
        QFETCH(QList<qint64>, placed);
        writeRaw(QStringLiteral("player/resume"), text);
        const RememberedState state(file());
        for (qint64 id = 1; id <= 6; ++id) {
            const auto expected
                = placed.contains(id) ? std::optional(std::chrono::milliseconds(10 * id)) : std::nullopt;
            QCOMPARE(state.resumePosition(id), expected);
        }
    }

    // A file the settings reader refuses is put aside with one log line, and
    // a sound one is written in its place.
    void unreadableFileIsPutAside()
    {
        QFile raw(file());
        QVERIFY(raw.open(QIODevice::WriteOnly));
        raw.write("[player\nvolume=\xff\xfe\x00\x01 garbage ]]]\n[[[\n", 40);
        raw.close();
        {
            RememberedState state(file());
            QCOMPARE(state.volume(), std::nullopt);
            state.setVolume(20);
        }
        QCOMPARE(RememberedState(file()).volume(), std::optional<double>(20));
    }

    void placesKeepTheMostRecent()
    {
        RememberedState state(file());
        for (qint64 id = 1; id <= RememberedState::resumeLimit; ++id)
            state.rememberPosition(id, std::chrono::seconds(id));
        state.rememberPosition(1, 99s); // played again: now the most recent
        state.rememberPosition(1000, 5s); // one too many: the oldest (2) goes
        QCOMPARE(state.resumePosition(2), std::nullopt);
        QCOMPARE(state.resumePosition(3), std::optional(std::chrono::milliseconds(3s)));
        QCOMPARE(state.resumePosition(1), std::optional(std::chrono::milliseconds(99s)));
        QCOMPARE(state.resumePosition(1000), std::optional(std::chrono::milliseconds(5s)));
        state.forgetPosition(1);
        QCOMPARE(state.resumePosition(1), std::nullopt);
    }

    // A long queue keeps the tracks from the current one on.
    void aLongQueueIsCut()
    {
        RememberedState state(file());
        QList<qint64> ids;
        for (qint64 id = 1; id <= 300; ++id)
            ids << id;
        state.setQueue({ "a", ids, 250, 0ms, 0ms });
        const auto queue = state.queue();
        QVERIFY(queue);
        QCOMPARE(queue->trackIds.size(), RememberedState::queueLimit);
        QCOMPARE(queue->trackIds.first(), 201);
        QCOMPARE(queue->currentId, 250);
    }

    // A file holding more than a write keeps (edited, or left by a faulty
    // version) is read as a write would have cut it: each track it names
    // is a request to the service when the queue comes back.
    void aLongQueueIsReadAsAWriteKeepsIt_data()
    {
        QTest::addColumn<qint64>("currentId"); // of tracks 1 to 10,001
        QTest::addColumn<qint64>("firstId");
        QTest::newRow("the current one first") << qint64(1) << qint64(1);
        QTest::newRow("the current one amid") << qint64(5000) << qint64(5000);
        QTest::newRow("the current one near the end") << qint64(9990) << qint64(9902);
    }
    void aLongQueueIsReadAsAWriteKeepsIt()
    {
        QFETCH(qint64, currentId);
        QFETCH(qint64, firstId);
        writeRaw(QStringLiteral("player/queue"), queueText(10'001, currentId));
        const auto queue = RememberedState(file()).queue();
        QVERIFY(queue);
        QCOMPARE(queue->trackIds.size(), RememberedState::queueLimit);
        QCOMPARE(queue->trackIds.first(), firstId);
        QVERIFY(queue->trackIds.contains(currentId));
    }

    // What is not a plain file in place of the file or of its lock is put
    // aside without being opened (a pipe would hold the start for good: it
    // waits for a writer), and a sound file is written in its place.
    void aFileThatIsNotAFileIsPutAside_data()
    {
        QTest::addColumn<QString>("suffix"); // of the state file's name
        QTest::addColumn<bool>("pipe"); // a pipe, else a folder
        QTest::newRow("a pipe as the file") << QString() << true;
        QTest::newRow("a pipe as its lock") << QStringLiteral(".lock") << true;
        QTest::newRow("a folder as the file") << QString() << false;
    }
    void aFileThatIsNotAFileIsPutAside()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, pipe);
        const QString path = file() + suffix;
        QVERIFY(pipe ? ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 : QDir().mkdir(path));
        LogLines log("vorsai.remembered");
        int opened = 0; // by a reader, which a writer of ours then lets go
        std::optional<double> volume;
        std::unique_ptr<QThread> start(QThread::create([&] {
            RememberedState state(file());
            volume = state.volume();
            state.setVolume(20);
        }));
        start->start();
        // Waiting on a pipe ends when a writer comes; a lock that is a pipe
        // is never given up, and the start is reported stuck.
        const QDeadlineTimer stuck(std::chrono::seconds(10));
        while (!start->wait(QDeadlineTimer(10)) && !stuck.hasExpired()) {
            for (const QString &aPipe : { path, path + QStringLiteral(".damaged") }) {
                // Opening a pipe to write succeeds only while it has a
                // reader; once the state is written, the name is a plain
                // file again, which opens just as well and tells nothing.
                const int writer = ::open(QFile::encodeName(aPipe).constData(), O_WRONLY | O_NONBLOCK);
                if (writer < 0)
                    continue;
                struct stat what
                {
                };
                if (::fstat(writer, &what) == 0 && S_ISFIFO(what.st_mode))
                    ++opened;
                ::close(writer);
            }
        }
        if (!start->isFinished()) {
            start.release(); // it waits for good; the process ends it
            QFAIL("The state waits on what is in its file's place.");
        }
        QCOMPARE(opened, 0);
        QCOMPARE(volume, std::nullopt);
        QCOMPARE(log.lines().size(), 1);
        QVERIFY2(log.lines().first().contains(u"is not a file"), qPrintable(log.lines().first()));
        QVERIFY(QFileInfo(file()).isFile());
        QCOMPARE(RememberedState(file()).volume(), std::optional<double>(20));
        QFileInfo aside(path + QStringLiteral(".damaged"));
        QVERIFY(aside.exists() && !aside.isFile());
        if (!pipe)
            QDir(aside.filePath()).removeRecursively();
    }

    // The player's side: volume and mute come back; a mix is taken up where
    // it was left, unless that was near its end; finishing it forgets it.
    void mixesAreTakenUpWhereTheyWereLeft()
    {
        {
            RememberedState state(file());
            state.setVolume(40);
        }
        RememberedState state(file());
        auto *engine = new FakeAudioEngine;
        VorPlayer player(engine);
        PlaybackMemory memory(&player, &state);
        QCOMPARE(player.volume(), 40.0);
        player.setMuted(true);
        QVERIFY(state.muted());

        const Track mix = trackOf(7);
        testing::wait(player.playTrackAsync(mix, { mix, trackOf(8) }));
        engine->reportDuration(60min);
        engine->reportPosition(41min + 12s);
        engine->reportPlaying(false); // a pause writes the place down
        QCOMPARE(state.resumePosition(7), std::optional(std::chrono::milliseconds(41min + 12s)));

        QSignalSpy resumed(&player, &VorPlayer::resumed);
        testing::wait(player.playTrackAsync(trackOf(8), { mix, trackOf(8) }));
        testing::wait(player.playTrackAsync(mix, { mix, trackOf(8) }));
        QVERIFY2(engine->calls.last().endsWith(u" at 2472000"), qPrintable(engine->calls.last()));
        QCOMPARE(resumed.count(), 1);
        QCOMPARE(resumed.first().first().toDouble(), 2472000.0);
        QCOMPARE(resumed.first().at(1).toString(), QStringLiteral("41:12"));

        // Short tracks are not remembered.
        engine->reportDuration(9min);
        engine->reportPosition(5min);
        memory.saveNow();
        QCOMPARE(state.resumePosition(7), std::optional(std::chrono::milliseconds(41min + 12s)));

        // Within its last 30 s, or finished: from its beginning next time.
        engine->reportDuration(60min);
        engine->reportPosition(60min - 20s);
        memory.saveNow();
        QCOMPARE(state.resumePosition(7), std::nullopt);
        engine->reportPosition(30min);
        memory.saveNow();
        QVERIFY(state.resumePosition(7));
        engine->finishMedia();
        QCOMPARE(state.resumePosition(7), std::nullopt);
    }

    // The queue comes back paused for the account that left it, without the
    // tracks that no longer load; Play starts the track where it was.
    void theQueueComesBackForItsAccountOnly_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QList<qint64>>("restored");
        QTest::newRow("same account") << "http://service#7" << QList<qint64> { 3, 5 };
        QTest::newRow("another account") << "http://service#8" << QList<qint64> {};
    }
    void theQueueComesBackForItsAccountOnly()
    {
        QFETCH(QString, account);
        QFETCH(QList<qint64>, restored);
        FakeService service;
        service.onApi("track.php", [](const RecordedRequest &request) {
            const qint64 id = request.queryValue(QStringLiteral("id")).toLongLong();
            if (id == 4)
                return ScriptedAnswer::json(404, { { "error", "Track not found" } });
            return ScriptedAnswer::json(200, { { "track", samples::track(id) } });
        });
        Api api(service.baseUrl());
        RememberedState state(file());
        state.setQueue({ "http://service#7", { 3, 4, 5 }, 5, 754s, 60min });
        auto *engine = new FakeAudioEngine;
        VorPlayer player(engine);
        PlaybackMemory memory(&player, &state);

        testing::wait(memory.restoreQueue(&api, account));
        QList<qint64> ids;
        for (const Track &track : player.queue())
            ids << track.id();
        QCOMPARE(ids, restored);
        QVERIFY(engine->calls.filter(QStringLiteral("open")).isEmpty()); // paused: nothing loads
        if (restored.isEmpty())
            return;
        QCOMPARE(player.currentTrackId(), 5);
        QCOMPARE(player.position(), 754s);
        QCOMPARE(player.duration(), 60min);
        // Written down again as it came back, not at zero.
        QCOMPARE(state.queue()->position, 754s);
        QCOMPARE(state.queue()->length, 60min);
        QVERIFY(!player.playing());
        player.seekBy(-10'000); // before it plays, the place to start from moves
        player.toggle();
        QTRY_VERIFY(!engine->calls.filter(QStringLiteral("open")).isEmpty());
        QVERIFY2(engine->calls.filter(QStringLiteral("open")).last().endsWith(u" at 744000"),
            qPrintable(engine->calls.join(u", ")));
    }

    // Shuffle and repeat come back with the queue, which keeps the order it
    // was left in; an old file's queue comes back in order, once. A change
    // of either is written down at once.
    void shuffleAndRepeatComeBackWithTheQueue_data()
    {
        QTest::addColumn<QString>("members");
        QTest::addColumn<bool>("shuffle");
        QTest::addColumn<VorPlayer::Repeat>("repeat");
        QTest::newRow("shuffled, the queue again")
            << R"(,"shuffle":true,"repeat":"all")" << true << VorPlayer::RepeatAll;
        QTest::newRow("the track again")
            << R"(,"shuffle":false,"repeat":"one")" << false << VorPlayer::RepeatOne;
        QTest::newRow("from before they were kept") << "" << false << VorPlayer::RepeatOff;
    }
    void shuffleAndRepeatComeBackWithTheQueue()
    {
        QFETCH(QString, members);
        QFETCH(bool, shuffle);
        QFETCH(VorPlayer::Repeat, repeat);
        FakeService service;
        service.onApi("track.php", [](const RecordedRequest &request) {
            const qint64 id = request.queryValue(QStringLiteral("id")).toLongLong();
            return ScriptedAnswer::json(200, { { "track", samples::track(id) } });
        });
        Api api(service.baseUrl());
        const QString account = QStringLiteral("http://service#7");
        writeRaw(QStringLiteral("player/queue"),
            QStringLiteral(R"({"account":"%1","tracks":[5,3,6,4,7,8],"current":3%2})").arg(account, members));
        RememberedState state(file());
        VorPlayer player(new FakeAudioEngine);
        QRandomGenerator random(1); // shuffling these again would change their order
        player.setRandom(&random);
        // What the listener chose before signing in gives way to what was left.
        player.setShuffle(!shuffle);
        player.setRepeat(repeat == VorPlayer::RepeatOff ? VorPlayer::RepeatOne : VorPlayer::RepeatOff);
        PlaybackMemory memory(&player, &state);

        testing::wait(memory.restoreQueue(&api, account));
        QCOMPARE(player.currentTrackId(), 3);
        QCOMPARE(player.shuffle(), shuffle);
        QCOMPARE(player.repeat(), repeat);
        QList<qint64> ids;
        for (const Track &track : player.queue())
            ids << track.id();
        QCOMPARE(ids, (QList<qint64> { 5, 3, 6, 4, 7, 8 }));
        QCOMPARE(state.queue()->shuffle, shuffle);

        player.setShuffle(!shuffle);
        QCOMPARE(state.queue()->shuffle, !shuffle);
        player.setRepeat(VorPlayer::RepeatAll);
        QCOMPARE(state.queue()->repeat, RememberedState::Repeat::All);
    }

    // A queue of 10,001 tracks in the file: the current one is asked for
    // first and shows at once, then the rest of what a write keeps, in
    // their order, each once.
    void aLongQueueComesBackCurrentTrackFirst()
    {
        const QString account = QStringLiteral("http://service#7");
        FakeService service;
        QList<qint64> shownWhenAsked; // the player's track as each request came
        RememberedState state(file());
        VorPlayer player(new FakeAudioEngine);
        service.onApi("track.php", [&](const RecordedRequest &request) {
            shownWhenAsked << player.currentTrackId();
            return ScriptedAnswer::json(
                200, { { "track", samples::track(request.queryValue(QStringLiteral("id")).toLongLong()) } });
        });
        Api api(service.baseUrl());
        writeRaw(QStringLiteral("player/queue"), queueText(10'001, 5000, account));
        PlaybackMemory memory(&player, &state);

        testing::wait(memory.restoreQueue(&api, account));
        QList<qint64> asked;
        for (const RecordedRequest &request : service.apiRequests(QStringLiteral("track.php")))
            asked << request.queryValue(QStringLiteral("id")).toLongLong();
        QCOMPARE(asked.size(), RememberedState::queueLimit);
        QCOMPARE(asked.first(), 5000);
        QCOMPARE(asked.mid(1).first(), 5001);
        QCOMPARE(asked.last(), 5099);
        QCOMPARE(shownWhenAsked.first(), -1);
        QCOMPARE(shownWhenAsked.mid(1), QList<qint64>(asked.size() - 1, 5000));
        QCOMPARE(player.queue().size(), RememberedState::queueLimit);
        QCOMPARE(player.queueIndex(), 0);
        QCOMPARE(state.queue()->trackIds, asked);
    }

    // The listener plays something else while the queue comes back: no
    // track is asked for after that, and what they play stays, the file's
    // queue now theirs.
    void aQueueComingBackGivesWayToTheListener()
    {
        const QString account = QStringLiteral("http://service#7");
        FakeService service;
        RememberedState state(file());
        VorPlayer player(new FakeAudioEngine);
        const Track chosen = trackOf(42);
        service.onApi("track.php", [&](const RecordedRequest &request) {
            const qint64 id = request.queryValue(QStringLiteral("id")).toLongLong();
            if (id == 6) // the first of the rest: meanwhile, the listener chooses a track
                player.playTrack(chosen, { chosen });
            return ScriptedAnswer::json(200, { { "track", samples::track(id) } });
        });
        Api api(service.baseUrl());
        writeRaw(QStringLiteral("player/queue"), queueText(300, 5, account));
        PlaybackMemory memory(&player, &state);

        testing::wait(memory.restoreQueue(&api, account));
        QCOMPARE(service.apiRequests(QStringLiteral("track.php")).size(), 2); // 5, then 6
        QCOMPARE(player.currentTrackId(), 42);
        QCOMPARE(player.queue(), QList<Track> { chosen });
        QCOMPARE(state.queue()->trackIds, QList<qint64> { 42 });
    }

    // Play on the track that came back, while the rest of its queue comes:
    // it plays from its place, and the queue fills in around it.
    void playingWhatCameBackKeepsItsQueue()
    {
        const QString account = QStringLiteral("http://service#7");
        FakeService service;
        RememberedState state(file());
        auto *engine = new FakeAudioEngine;
        VorPlayer player(engine);
        service.onApi("track.php", [&](const RecordedRequest &request) {
            const qint64 id = request.queryValue(QStringLiteral("id")).toLongLong();
            if (id == 6)
                player.toggle();
            return ScriptedAnswer::json(200, { { "track", samples::track(id) } });
        });
        Api api(service.baseUrl());
        writeRaw(QStringLiteral("player/queue"),
            QStringLiteral(
                R"({"account":"%1","tracks":[4,5,6,7],"current":5,"position":754000,"length":3600000})")
                .arg(account));
        PlaybackMemory memory(&player, &state);

        testing::wait(memory.restoreQueue(&api, account));
        QCOMPARE(service.apiRequests(QStringLiteral("track.php")).size(), 4);
        QVERIFY(player.playing());
        QCOMPARE(engine->calls.filter(QStringLiteral("open")).size(), 1);
        QVERIFY2(engine->calls.filter(QStringLiteral("open")).first().endsWith(u" at 754000"),
            qPrintable(engine->calls.join(u", ")));
        QCOMPARE(player.queue().size(), 4);
        QCOMPARE(player.queueIndex(), 1);
        QCOMPARE(state.queue()->trackIds, (QList<qint64> { 4, 5, 6, 7 }));
        player.toggle(); // a pause, and nothing opens again
        QVERIFY(!player.playing());
        QCOMPARE(engine->calls.filter(QStringLiteral("open")).size(), 1);
    }

    // A place the file gives is held within the length it gives: a track
    // brought back past its end would end as Play starts it.
    void aRememberedPlaceStaysInTheTrack_data()
    {
        QTest::addColumn<QString>("place"); // the position and length members
        QTest::addColumn<qint64>("position");
        QTest::addColumn<qint64>("length");
        QTest::newRow("within") << R"("position":754000,"length":3600000)" << qint64(754000)
                                << qint64(3600000);
        QTest::newRow("past the end")
            << R"("position":4000000,"length":3600000)" << qint64(3600000) << qint64(3600000);
        QTest::newRow("the largest the file may give")
            << R"("position":9e15,"length":3600000)" << qint64(3600000) << qint64(3600000);
        QTest::newRow("the length not known") << R"("position":754000)" << qint64(0) << qint64(0);
    }
    void aRememberedPlaceStaysInTheTrack()
    {
        QFETCH(QString, place);
        QFETCH(qint64, position);
        QFETCH(qint64, length);
        const QString account = QStringLiteral("http://service#7");
        FakeService service;
        service.onApi("track.php", [](const RecordedRequest &request) {
            const qint64 id = request.queryValue(QStringLiteral("id")).toLongLong();
            return ScriptedAnswer::json(200, { { "track", samples::track(id) } });
        });
        Api api(service.baseUrl());
        writeRaw(QStringLiteral("player/queue"),
            QStringLiteral(R"({"account":"%1","tracks":[3,4],"current":4,%2})").arg(account, place));
        RememberedState state(file());
        auto *engine = new FakeAudioEngine;
        VorPlayer player(engine);
        PlaybackMemory memory(&player, &state);

        testing::wait(memory.restoreQueue(&api, account));
        QCOMPARE(player.currentTrackId(), 4);
        QCOMPARE(player.position(), std::chrono::milliseconds(position));
        QCOMPARE(player.duration(), std::chrono::milliseconds(length));
        player.toggle();
        QTRY_VERIFY(!engine->calls.filter(QStringLiteral("open")).isEmpty());
        const QString opened = engine->calls.filter(QStringLiteral("open")).last();
        QVERIFY2(position > 0 ? opened.endsWith(QStringLiteral(" at %1").arg(position))
                              : !opened.contains(u" at "),
            qPrintable(opened));
    }
};

QTEST_GUILESS_MAIN(RememberedStateTest)
#include "test_remembered_state.moc"
