// The downloads of offline copies against a real loopback server: complete,
// interrupted and resumed, answers that do not continue what is there,
// answers that lie about their length, a full disk, an address that has run
// out, the space allowed, and no more than two at a time.

#include "OfflineWorld.h"

#include <QSignalSpy>
#include <QTest>

using testing::OfflineWorld;
using State = OfflineCopy::State;

Q_DECLARE_METATYPE(ScriptedAnswer::Ending)

namespace {

constexpr qint64 trackId = 41;
constexpr qsizetype audioSize = 300 * 1024;

/// The answers to the audio address: `first` to the first request for the
/// whole file, `ranged` to every request with a Range, `later` to every other.
/// Chosen by the request rather than by turn: the network layer may send a
/// request again by itself, on a fresh connection, when the one it reused has
/// closed.
void serveByRequest(OfflineWorld &world, qint64 id, std::function<ScriptedAnswer()> first,
    std::function<ScriptedAnswer()> ranged, std::function<ScriptedAnswer()> later)
{
    auto wholeAsked = std::make_shared<int>(0);
    world.service.on(testing::audioPath(id), [=](const RecordedRequest &request) {
        if (request.hasHeader("Range"))
            return ranged();
        return (*wholeAsked)++ == 0 ? first() : later();
    });
}

/// The whole file with ranges, as a sound media server answers.
std::function<ScriptedAnswer()> honest(const QByteArray &bytes)
{
    return [bytes] { return ScriptedAnswer::file("audio/mpeg", bytes); };
}

/// The whole file announced, its first `sent` bytes sent, then the connection ends as `ending` says.
std::function<ScriptedAnswer()> cutAfter(
    const QByteArray &bytes, qsizetype sent, ScriptedAnswer::Ending ending = ScriptedAnswer::Ending::Close)
{
    return [bytes, sent, ending] {
        ScriptedAnswer answer = ScriptedAnswer::file("audio/mpeg", bytes);
        answer.bodyBytesSent = sent;
        answer.ending = ending;
        return answer;
    };
}

QList<QByteArray> rangesAsked(const OfflineWorld &world, qint64 id)
{
    QList<QByteArray> ranges;
    for (const RecordedRequest &request : world.service.requestsTo(testing::audioPath(id)))
        ranges << request.header("Range");
    return ranges;
}

} // namespace

class TestOfflineDownloads : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsACompleteCopy()
    {
        OfflineWorld world;
        const QByteArray audio = testing::sampleAudio(audioSize);
        world.serve(trackId, audio);
        QSignalSpy added(world.store.get(), &OfflineStore::copiesChanged);
        world.store->setAccount(7);
        world.keep(trackId);
        QVERIFY(world.reaches(trackId, State::Kept));

        QCOMPARE(added.count(), 2); // the account opened, the track added
        QCOMPARE(world.fileBytes(trackId), audio);
        QVERIFY(!QFile::exists(world.partPath(trackId)));
        const OfflineCopy copy = *world.store->copy(trackId);
        QCOMPARE(copy.size, audioSize);
        QCOMPARE(copy.bytesDone, audioSize);
        QCOMPARE(copy.fileName, QStringLiteral("41.mp3"));
        QCOMPARE(OfflineStore::trackOf(copy).title(), QStringLiteral("Mix 41"));
        QCOMPARE(rangesAsked(world, trackId), QList<QByteArray> { QByteArray() });
        QCOMPARE(world.store->completeCopy(trackId), QUrl::fromLocalFile(world.filePath(trackId)));
        QCOMPARE(world.store->usedBytes(), audioSize);
    }

    void resumesWhereTheConnectionWent_data()
    {
        QTest::addColumn<ScriptedAnswer::Ending>("ending");
        QTest::addColumn<qsizetype>("sent");
        QTest::newRow("closed early") << ScriptedAnswer::Ending::Close << qsizetype(100 * 1024);
        QTest::newRow("reset") << ScriptedAnswer::Ending::Reset << qsizetype(120 * 1024);
    }
    void resumesWhereTheConnectionWent()
    {
        QFETCH(ScriptedAnswer::Ending, ending);
        QFETCH(qsizetype, sent);
        OfflineWorld world;
        const QByteArray audio = testing::sampleAudio(audioSize);
        serveByRequest(world, trackId, cutAfter(audio, sent, ending), honest(audio), honest(audio));
        world.store->setAccount(7);
        world.keep(trackId);

        // The download waits for the connection, with what it has kept.
        QVERIFY(testing::spinUntil([&] { return world.pauses.running() == 1; }));
        QCOMPARE(world.state(trackId), State::Waiting);
        QCOMPARE(world.store->copy(trackId)->reason, QStringLiteral("Waiting for the connection."));
        QVERIFY(!QFile::exists(world.filePath(trackId)));
        const qint64 kept = QFileInfo(world.partPath(trackId)).size();
        QVERIFY(kept <= sent);
        QCOMPARE(world.pauses.asked.first(), retry::pauses.front());

        world.pauses.endOldest();
        QVERIFY(world.reaches(trackId, State::Kept));
        QCOMPARE(world.fileBytes(trackId), audio);
        const QByteArray resumedFrom = kept > 0 ? "bytes=" + QByteArray::number(kept) + '-' : QByteArray();
        QCOMPARE(rangesAsked(world, trackId).first(), QByteArray());
        QCOMPARE(rangesAsked(world, trackId).last(), resumedFrom);
    }

    void waitsLongerEachTimeTheConnectionStaysAway()
    {
        OfflineWorld world;
        const QByteArray audio = testing::sampleAudio(audioSize);
        world.service.on(testing::audioPath(trackId), ScriptedAnswer::dropped());
        world.store->setAccount(7);
        world.keep(trackId);
        for (std::size_t tried = 0; tried < retry::pauses.size() + 2; ++tried) {
            QVERIFY(testing::spinUntil([&] { return world.pauses.running() == 1; }));
            QCOMPARE(world.state(trackId), State::Waiting);
            world.pauses.endOldest();
        }
        QVERIFY(testing::spinUntil([&] { return world.pauses.running() == 1; }));
        QCOMPARE(world.pauses.asked.size(), qsizetype(retry::pauses.size() + 3));
        QCOMPARE(world.pauses.asked.mid(0, 6), QList(retry::pauses.begin(), retry::pauses.end()));
        QCOMPARE(world.pauses.asked.last(), retry::pauses.back());

        // The connection is back: it goes on.
        world.serve(trackId, audio);
        world.pauses.endOldest();
        QVERIFY(world.reaches(trackId, State::Kept));
        QCOMPARE(world.fileBytes(trackId), audio);
    }

    /// A resumed answer that is not the rest of the file starts over from
    /// the beginning, and the copy is the file, not a mix of two answers.
    void startsOverUnlessTheAnswerContinuesThePart_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentRange");

        // A 200 to a range is the whole file: taken from its start at once.
        QTest::newRow("200, the whole file") << 200 << QByteArray();
        // Anything else empties the part and asks for the whole file.
        QTest::newRow("206 somewhere else") << 206 << QByteArray("bytes 10-%LAST%/%SIZE%");
        QTest::newRow("206 of another length") << 206 << QByteArray("bytes %FROM%-%LAST%/999999999");
        QTest::newRow("206 without a range") << 206 << QByteArray();
        QTest::newRow("416") << 416 << QByteArray("bytes */%SIZE%");
    }
    void startsOverUnlessTheAnswerContinuesThePart()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, contentRange);
        OfflineWorld world;
        // The whole file, with a different byte at every offset from the
        // first answer's: a mix of the two would show.
        const QByteArray first = testing::sampleAudio(audioSize);
        QByteArray whole = first;
        std::reverse(whole.begin(), whole.end());
        constexpr qsizetype sent = 64 * 1024;
        const auto misfit = [&] {
            QByteArray range = contentRange;
            range.replace("%FROM%", QByteArray::number(sent))
                .replace("%LAST%", QByteArray::number(audioSize - 1))
                .replace("%SIZE%", QByteArray::number(audioSize));
            ScriptedAnswer answer
                = ScriptedAnswer::raw(status, "audio/mpeg", status == 416 ? QByteArray() : whole);
            if (!range.isEmpty())
                answer.headers.emplaceBack("Content-Range", range);
            return answer;
        };
        serveByRequest(world, trackId, cutAfter(first, sent), misfit, honest(whole));
        world.store->setAccount(7);
        world.keep(trackId);
        QVERIFY(testing::spinUntil([&] { return world.pauses.running() == 1; }));
        world.pauses.endOldest();

        QVERIFY(world.reaches(trackId, State::Kept));
        QCOMPARE(world.fileBytes(trackId), whole);
        const QList<QByteArray> ranges = rangesAsked(world, trackId);
        QVERIFY(ranges.contains("bytes=" + QByteArray::number(sent) + '-'));
        if (status != 200)
            QCOMPARE(ranges.last(), QByteArray()); // from the beginning
    }

    /// Nothing a lying answer sends is taken as complete.
    void neverKeepsWhatALyingAnswerSent_data()
    {
        QTest::addColumn<int>("lie");
        QTest::addColumn<int>("ending"); // of the copy: State
        QTest::newRow("fewer bytes than announced") << 0 << int(State::Waiting);
        QTest::newRow("more bytes than its range") << 1 << int(State::Failed);
        QTest::newRow("no length at all") << 2 << int(State::Failed);
    }
    void neverKeepsWhatALyingAnswerSent()
    {
        QFETCH(int, lie);
        QFETCH(int, ending);
        OfflineWorld world;
        const QByteArray audio = testing::sampleAudio(audioSize);
        const auto liar = [&]() -> std::function<ScriptedAnswer()> {
            switch (lie) {
            case 0: // the length of the file, half of it, the end; ranges unheard of
                return [audio] {
                    ScriptedAnswer answer = ScriptedAnswer::raw(200, "audio/mpeg", audio);
                    answer.bodyBytesSent = audioSize / 2;
                    answer.ending = ScriptedAnswer::Ending::Close;
                    return answer;
                };
            case 1: // a range of half the file, with the whole file's length
                return [audio] {
                    ScriptedAnswer answer = ScriptedAnswer::raw(206, "audio/mpeg", audio);
                    answer.headers.emplaceBack("Content-Range",
                        "bytes 0-" + QByteArray::number(audioSize / 2 - 1) + '/'
                            + QByteArray::number(audioSize / 2));
                    return answer;
                };
            default: // no Content-Length: where it ends says nothing
                return [audio] {
                    ScriptedAnswer answer = ScriptedAnswer::raw(200, "audio/mpeg", audio);
                    answer.announceLength = false;
                    answer.ending = ScriptedAnswer::Ending::Close;
                    return answer;
                };
            }
        }();
        world.service.on(testing::audioPath(trackId), [liar](const RecordedRequest &) { return liar(); });
        world.store->setAccount(7);
        world.keep(trackId);
        for (int round = 0; round < 5; ++round) {
            QVERIFY(testing::spinUntil(
                [&] { return world.pauses.running() == 1 || world.state(trackId) == State::Failed; }));
            QVERIFY(!QFile::exists(world.filePath(trackId)));
            QVERIFY(world.state(trackId) != State::Kept);
            world.pauses.endOldest();
        }
        QVERIFY(testing::spinUntil(
            [&] { return world.pauses.running() == 1 || world.state(trackId) == State::Failed; }));
        QCOMPARE(int(world.state(trackId)), ending);
        QVERIFY(!QFile::exists(world.filePath(trackId)));
        QCOMPARE(world.store->completeCopy(trackId), std::nullopt);
    }

    void stopsOnAFullDisk_data()
    {
        QTest::addColumn<qint64>("roomUntil"); // bytes of the part after which the disk is full
        QTest::newRow("before the start") << qint64(-1);
        QTest::newRow("while writing") << qint64(100);
    }
    void stopsOnAFullDisk()
    {
        QFETCH(qint64, roomUntil);
        OfflineWorld world;
        // Byte by byte, so that the disk fills between two of them.
        constexpr qsizetype size = 400;
        ScriptedAnswer dripping = ScriptedAnswer::file("audio/mpeg", testing::sampleAudio(size));
        dripping.dripMs = 1;
        world.service.on(testing::audioPath(trackId), dripping);
        world.store->setAccount(7);
        world.freeSpace = [&world, roomUntil]() -> qint64 {
            if (roomUntil < 0)
                return 100;
            return QFileInfo(world.partPath(trackId)).size() < roomUntil ? qint64(1) << 40 : 0;
        };
        world.keep(trackId);
        QVERIFY(world.reaches(trackId, State::Failed));
        QCOMPARE(world.store->copy(trackId)->reason,
            QStringLiteral("Not enough free space to keep this track offline."));
        QVERIFY(!QFile::exists(world.filePath(trackId)));
        QVERIFY(!QFile::exists(world.partPath(trackId)));
        QCOMPARE(world.store->completeCopy(trackId), std::nullopt);

        // Room again: Try again keeps it.
        world.freeSpace = [] { return qint64(1) << 40; };
        world.store->retry(trackId);
        QVERIFY(world.reaches(trackId, State::Kept));
        QCOMPARE(world.fileBytes(trackId), testing::sampleAudio(size));
    }

    void fetchesTheTrackAgainForARefusedAddress_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("401") << 401;
        QTest::newRow("403") << 403;
        QTest::newRow("404") << 404;
        QTest::newRow("410") << 410;
    }
    void fetchesTheTrackAgainForARefusedAddress()
    {
        QFETCH(int, status);
        OfflineWorld world;
        const QByteArray audio = testing::sampleAudio(audioSize);
        const QString fresh = QStringLiteral("/audio/fresh.mp3");
        int fetched = 0;
        world.service.onApi(QStringLiteral("track.php"), [&](const RecordedRequest &) {
            return ScriptedAnswer::json(200,
                testing::trackAnswer(
                    world.service, trackId, ++fetched == 1 ? testing::audioPath(trackId) : fresh));
        });
        world.service.on(testing::audioPath(trackId), ScriptedAnswer::json(status, Json::object()));
        world.service.on(fresh, ScriptedAnswer::file("audio/mpeg", audio));
        world.store->setAccount(7);
        world.keep(trackId);
        QVERIFY(world.reaches(trackId, State::Kept));
        QCOMPARE(world.fileBytes(trackId), audio);
        QCOMPARE(fetched, 2);
        QCOMPARE(world.service.count(testing::audioPath(trackId)), 1);
        QCOMPARE(world.service.count(fresh), 1);
        // The record kept is the fresh one.
        QCOMPARE(OfflineStore::trackOf(*world.store->copy(trackId)).audioUrl(),
            world.service.baseUrl().toString() + fresh);
    }

    void failsWhenTheFreshAddressIsRefusedToo()
    {
        OfflineWorld world;
        world.service.on(testing::audioPath(trackId), ScriptedAnswer::json(403, Json::object()));
        world.store->setAccount(7);
        world.keep(trackId);
        QVERIFY(world.reaches(trackId, State::Failed));
        QCOMPARE(world.service.apiRequests(QStringLiteral("track.php")).size(), 2);
        QCOMPARE(world.service.count(testing::audioPath(trackId)), 2);
        QCOMPARE(world.store->copy(trackId)->reason,
            QStringLiteral("The service refused the track's audio (status 403)."));
    }

    void refusesACopyThatDoesNotFitTheSpaceAllowed_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<qint64>("free");
        QTest::newRow("the limit") << qint64(500 * 1024) << (qint64(1) << 40);
        // Less than twice the limit free: half of it is allowed.
        QTest::newRow("a small disk") << OfflineStore::defaultSpaceLimit << qint64(800 * 1024);
    }
    void refusesACopyThatDoesNotFitTheSpaceAllowed()
    {
        QFETCH(qint64, limit);
        QFETCH(qint64, free);
        OfflineWorld world;
        world.freeSpace = [free] { return free; };
        world.store->setSpaceLimit(limit);
        world.serve(1, testing::sampleAudio(audioSize));
        world.serve(2, testing::sampleAudio(audioSize));
        world.store->setAccount(7);
        world.keep(1);
        QVERIFY(world.reaches(1, State::Kept));
        world.keep(2);
        QVERIFY(world.reaches(2, State::Failed));
        QVERIFY(world.store->copy(2)->reason.startsWith(
            QStringLiteral("This track does not fit in the space for offline tracks")));
        QVERIFY(!QFile::exists(world.filePath(2)));
        QVERIFY(!QFile::exists(world.partPath(2)));
        QCOMPARE(world.store->usedBytes(), audioSize + audioSize); // the refused one's size is known
    }

    void refusesASoundCloudTrack()
    {
        OfflineWorld world;
        world.store->setAccount(7);
        QSignalSpy refused(world.store.get(), &OfflineStore::keepRefused);
        const Track soundCloud = Track::fromJson(Json::object({ { "id", 5 }, { "is_soundcloud", true } }));
        QVERIFY(world.store->refusal(soundCloud));
        testing::wait(world.store->keepAsync(soundCloud));
        QCOMPARE(refused.count(), 1);
        QCOMPARE(refused.first().at(0).toLongLong(), 5);
        QVERIFY(refused.first().at(1).toString().contains(QStringLiteral("SoundCloud")));
        QVERIFY(world.service.requests().isEmpty());
        QVERIFY(world.store->copies().isEmpty());
    }

    void runsAtMostTwoAtATime()
    {
        OfflineWorld world;
        const QByteArray audio = testing::sampleAudio(audioSize);
        // Each answer sends a little and then holds the connection open.
        for (qint64 id : { 1, 2, 3 }) {
            ScriptedAnswer held = ScriptedAnswer::file("audio/mpeg", audio);
            held.bodyBytesSent = 1024;
            world.service.on(testing::audioPath(id), held);
        }
        world.store->setAccount(7);
        for (qint64 id : { 1, 2, 3 })
            world.keep(id);
        QVERIFY(testing::spinUntil([&] {
            return world.service.count(testing::audioPath(1)) + world.service.count(testing::audioPath(2))
                == 2;
        }));
        QCOMPARE(world.state(1), State::Downloading);
        QCOMPARE(world.state(2), State::Downloading);
        QCOMPARE(world.state(3), State::Waiting);
        QCOMPARE(world.service.count(testing::audioPath(3)), 0);

        // One removed: the third starts.
        world.serve(3, audio);
        world.store->remove(1);
        QVERIFY(world.reaches(3, State::Kept));
        QVERIFY(!world.store->copy(1));
        QCOMPARE(world.state(2), State::Downloading);
    }
};

QTEST_GUILESS_MAIN(TestOfflineDownloads)
#include "test_offline_downloads.moc"
