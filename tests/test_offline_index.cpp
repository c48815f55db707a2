// The index of offline copies: one account's copies are never another's,
// the files and the rows are brought in line when an account opens, and the
// player plays a complete copy from its file and a damaged one from the
// service.

#include "FakeAudioEngine.h"
#include "OfflineWorld.h"
#include "offline/OfflineIndex.h"
#include "player/VorPlayer.h"

#include <QDir>
#include <QTest>

using testing::OfflineWorld;
using State = OfflineCopy::State;

namespace {

// The table of start-up cases below relies on this size: a quarter of it is 65536 / 4 = 16384
// bytes, the offset written out in the Range header expected there. Change one and the other has
// to follow.
constexpr qsizetype audioSize = 64 * 1024;

// Puts exactly these bytes at the path, replacing what was there. A failed check returns from this
// helper only: the test is marked as failed, but its caller runs on.
void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// Each private slot is one test, and a slot ending in _data supplies the rows for the slot of the
// same name. Every test builds its own world, so no copy carries over from one to the next.
class TestOfflineIndex : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsEachAccountsCopiesApart()
    {
        OfflineWorld world;
        world.serve(1, testing::sampleAudio(audioSize));
        world.serve(2, testing::sampleAudio(audioSize / 2));
        world.store->setAccount(7);
        world.keep(1);
        QVERIFY(world.reaches(1, State::Kept));
        const QString firstFolder = world.store->accountFolder();

        // The same store changes accounts here without a restart, so what it held for account 7
        // must vanish from the list and from the lookup at once.
        world.store->setAccount(8);
        QVERIFY(world.store->copies().isEmpty());
        QCOMPARE(world.store->completeCopy(1), std::nullopt);
        world.keep(2);
        QVERIFY(world.reaches(2, State::Kept));
        QVERIFY(world.store->accountFolder() != firstFolder);
        // Comparing folder names alone would miss a file of account 8 stored below account 7's
        // folder.
        QVERIFY(!world.filePath(2).startsWith(firstFolder));

        // Signed out: nothing is kept, nothing plays.
        world.store->setAccount(std::nullopt);
        QVERIFY(world.store->copies().isEmpty());
        QCOMPARE(world.store->completeCopy(2), std::nullopt);
        QVERIFY(world.store->refusal(world.track(3)));

        // Each account finds its own again, on this start and the next.
        world.store->setAccount(7);
        QCOMPARE(world.store->copies().size(), 1);
        QCOMPARE(world.store->copies().first().trackId, 1);
        QCOMPARE(world.store->completeCopy(2), std::nullopt);
        // A new store stands for the next start, so what account 8 finds now must come from the
        // disk and not from memory.
        world.store = world.makeStore();
        world.store->setAccount(8);
        QCOMPARE(world.store->copies().size(), 1);
        QCOMPARE(world.store->copies().first().trackId, 2);
        QVERIFY(world.store->completeCopy(2));
        QCOMPARE(world.fileBytes(2), testing::sampleAudio(audioSize / 2));
    }

    void listsTheNewestFirstAndRemovesAll()
    {
        OfflineWorld world;
        for (qint64 id : { 1, 2, 3 })
            world.serve(id, testing::sampleAudio(1024 * id));
        world.store->setAccount(7);
        // Each copy is complete before the next is asked for, so the order of asking and the order
        // of finishing agree: 1, 2, 3, which lists as 3, 2, 1.
        for (qint64 id : { 1, 2, 3 }) {
            world.keep(id);
            QVERIFY(world.reaches(id, State::Kept));
        }
        QList<qint64> order;
        for (const OfflineCopy &copy : world.store->copies())
            order << copy.trackId;
        QCOMPARE(order, (QList<qint64> { 3, 2, 1 }));

        // Removal has to reach the rows, the byte count and the files; the new store below then
        // shows that the rows are gone from the index as well.
        world.store->removeAll();
        QVERIFY(world.store->copies().isEmpty());
        QCOMPARE(world.store->usedBytes(), 0);
        QVERIFY(QDir(world.store->accountFolder() + QStringLiteral("/tracks")).isEmpty());
        world.store = world.makeStore();
        world.store->setAccount(7);
        QVERIFY(world.store->copies().isEmpty());
    }

    /// What a start finds after a kill at any moment, and what it makes of it.
    void bringsFilesAndRowsInLineAtStart_data()
    {
        QTest::addColumn<int>("rowState"); // -1: no row
        QTest::addColumn<qsizetype>("fileBytes"); // -1: no file
        QTest::addColumn<qsizetype>("partBytes"); // -1: no part
        QTest::addColumn<int>("stateAfter"); // -1: no row
        // Null and empty differ here: QByteArray() expects no request at all, QByteArray("")
        // expects one request without a Range header, and other text is the exact header expected.
        QTest::addColumn<QByteArray>("rangeAsked"); // null: no request
        QTest::newRow("a file without a row") << -1 << audioSize << qsizetype(-1) << -1 << QByteArray();
        QTest::newRow("a part without a row") << -1 << qsizetype(-1) << qsizetype(100) << -1 << QByteArray();
        QTest::newRow("kept, its file gone")
            << int(State::Kept) << qsizetype(-1) << qsizetype(-1) << int(State::Kept) << QByteArray("");
        // The row promises 65536 bytes and the file has 32768. A short file under its final name
        // is not continued like a part: the whole audio is fetched again.
        QTest::newRow("kept, its file short")
            << int(State::Kept) << audioSize / 2 << qsizetype(-1) << int(State::Kept) << QByteArray("");
        // The part holds bytes 0 to 16383, so the download goes on at 16384.
        QTest::newRow("downloading, with a part") << int(State::Downloading) << qsizetype(-1) << audioSize / 4
                                                  << int(State::Kept) << QByteArray("bytes=16384-");
        // Renamed complete, killed before the index heard of it.
        QTest::newRow("downloading, its file complete")
            << int(State::Downloading) << audioSize << qsizetype(-1) << int(State::Kept) << QByteArray();
        QTest::newRow("failed stays failed")
            << int(State::Failed) << qsizetype(-1) << qsizetype(-1) << int(State::Failed) << QByteArray();
    }
    // Plants a row, a file and a part as the case says, opens the account, then checks the
    // resulting state, the bytes and what was asked of the service.
    void bringsFilesAndRowsInLineAtStart()
    {
        QFETCH(int, rowState);
        QFETCH(qsizetype, fileBytes);
        QFETCH(qsizetype, partBytes);
        QFETCH(int, stateAfter);
        QFETCH(QByteArray, rangeAsked);
        constexpr qint64 trackId = 5;
        const QByteArray audio = testing::sampleAudio(audioSize);
        OfflineWorld world;
        world.serve(trackId, audio);
        // The folder as an earlier run left it.
        world.store->setAccount(7);
        const QString tracks = world.store->accountFolder() + QStringLiteral("/tracks/");
        const QString file = tracks + QStringLiteral("5.mp3");
        // The account was set only to learn its folder. Signing out first makes the later
        // setAccount(7) a change of account again, which is when files and rows are compared.
        world.store->setAccount(std::nullopt);
        if (rowState >= 0) {
            // The index lives only in this block, so it is destroyed before the store opens the
            // account below.
            OfflineIndex index;
            // The path ends in a slash, so dir() is the tracks folder itself, and "/.." leads from
            // there to the account's folder, where the index lies beside tracks.
            QVERIFY(index.open(QFileInfo(tracks).dir().path() + QStringLiteral("/../index.sqlite")));
            // The row gives the full size in every case, whatever is on the disk; only its state
            // varies.
            OfflineCopy copy { trackId,
                json::serialize(
                    testing::trackAnswer(world.service, trackId, testing::audioPath(trackId))["track"]),
                QStringLiteral("5.mp3"), audioSize, 0, State(rowState), QString(),
                QDateTime::currentDateTimeUtc() };
            QVERIFY(index.put(copy));
        }
        // Both the file and the part are true beginnings of the served audio, so a continued
        // download can end up equal to the whole.
        if (fileBytes >= 0)
            write(file, audio.first(fileBytes));
        if (partBytes >= 0)
            write(AudioDownload::partPath(file), audio.first(partBytes));

        world.store->setAccount(7);
        if (stateAfter < 0) {
            // Checked straight after setAccount, with no wait: strays without a row must be gone
            // by the time it returns.
            QVERIFY(world.store->copies().isEmpty());
            QVERIFY(QDir(tracks).isEmpty());
        } else {
            QVERIFY(world.reaches(trackId, State(stateAfter)));
        }
        if (stateAfter == int(State::Kept))
            QCOMPARE(world.fileBytes(trackId), audio);
        // The test must be isNull, since isEmpty is also true for the cases that expect a request
        // without a Range.
        if (rangeAsked.isNull()) {
            QCOMPARE(world.service.count(testing::audioPath(trackId)), 0);
        } else {
            QCOMPARE(world.service.count(testing::audioPath(trackId)), 1);
            QCOMPARE(world.service.requestsTo(testing::audioPath(trackId)).first().header("Range"),
                rangeAsked.isEmpty() ? QByteArray() : rangeAsked);
        }
    }

    void playsACompleteCopyFromItsFile()
    {
        OfflineWorld world;
        world.serve(1, testing::sampleAudio(audioSize));
        world.store->setAccount(7);
        world.keep(1);
        QVERIFY(world.reaches(1, State::Kept));

        auto *engine = new FakeAudioEngine;
        VorPlayer player(engine);
        player.setLocalCopies(world.store.get());
        const Track track = world.track(1);
        testing::wait(player.playTrackAsync(track, { track }));
        // The last call counts: had the player moved on to the service's stream, that would stand
        // here instead.
        QCOMPARE(engine->calls.last(),
            QStringLiteral("open ") + QUrl::fromLocalFile(world.filePath(1)).toString());
    }

    void playsFromTheServiceWhenTheCopyIsDamaged_data()
    {
        // The two kinds of damage show at different moments: a missing file before the engine is
        // given anything, an unplayable one only when the engine reports failure.
        QTest::addColumn<bool>("fileGone"); // else the engine cannot play the file
        QTest::newRow("its file gone") << true;
        QTest::newRow("its file unplayable") << false;
    }
    void playsFromTheServiceWhenTheCopyIsDamaged()
    {
        QFETCH(bool, fileGone);
        OfflineWorld world;
        world.serve(1, testing::sampleAudio(audioSize));
        world.store->setAccount(7);
        world.keep(1);
        QVERIFY(world.reaches(1, State::Kept));
        const QString file = world.filePath(1);
        // Deleted behind the store's back, so its row still says the copy is kept.
        if (fileGone)
            QFile::remove(file);

        auto *engine = new FakeAudioEngine;
        VorPlayer player(engine);
        player.setLocalCopies(world.store.get());
        const Track track = world.track(1);
        const QString stream = QStringLiteral("open ") + *track.audioUrl();
        testing::wait(player.playTrackAsync(track, { track }));
        if (!fileGone) {
            // Nothing is wrong with the file as far as the store can tell, so it is opened first.
            // The switch to the stream follows the engine's failure and may need the event loop,
            // hence the spin.
            QCOMPARE(engine->calls.last(), QStringLiteral("open ") + QUrl::fromLocalFile(file).toString());
            engine->fail(QStringLiteral("not an audio file"));
            QVERIFY(testing::spinUntil([&] { return engine->calls.last() == stream; }));
        }
        QCOMPARE(engine->calls.last(), stream);
        // Both ways end alike: the copy is marked failed, its file is gone, and the lookup no
        // longer offers it, so the next play does not run into the same damage.
        QCOMPARE(world.state(1), State::Failed);
        QVERIFY(!QFile::exists(file));
        QCOMPARE(world.store->completeCopy(1), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestOfflineIndex)
#include "test_offline_index.moc"
