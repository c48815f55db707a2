// The Offline section's state over a real store (a FakeService over
// loopback, a temporary folder), and the listens that wait for the connection.

#include "FakeAudioEngine.h"
#include "OfflineWorld.h"
#include "ScriptedDialogs.h"
#include "TaskRunner.h"
#include "ui/Playback.h"
#include "ui/ScreenContext.h"
#include "ui/offline/OfflinePageState.h"

#include <QtTest>

using namespace testing;

namespace {

/// Three kept tracks, the last kept first in the store's order.
struct SectionWorld : OfflineWorld
{
    // Members are destroyed before the base, in reverse order: the section goes first, then the
    // dialogs and the context, while the store and the api they were given still exist.
    ScreenContext context;
    ScriptedDialogs dialogs;
    OfflinePageState section;

    // The account is set before anything is kept, and the section gets the context once its api,
    // dialogs and store are in place. Tracks 1, 2 and 3 are served with 1000, 2000 and 3000 bytes.
    // The constructor does not check that the downloads finished; tests that need the sizes wait
    // for that themselves.
    SectionWorld()
    {
        context.setApi(&api);
        context.setDialogs(&dialogs);
        context.setOffline(store.get());
        store->setAccount(7);
        section.setContext(&context);
        for (const qint64 trackId : { 1, 2, 3 }) {
            serve(trackId, sampleAudio(1000 * trackId));
            keep(trackId);
        }
    }

    // The ids as the section shows them, so its filter and its order are already applied.
    [[nodiscard]] QList<qint64> listed() const
    {
        QList<qint64> ids;
        for (const Track &track : section.tracks()->records())
            ids.append(track.id());
        return ids;
    }
};

} // namespace

class OfflineSectionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsWhatIsKeptNewestFirst()
    {
        SectionWorld world;
        QCOMPARE(world.listed(), (QList<qint64> { 3, 2, 1 }));
        QVERIFY(!world.section.empty());
    }

    void filtersByTitleOrArtist_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QList<qint64>>("listed");
        QTest::newRow("everything") << QString() << QList<qint64> { 3, 2, 1 };
        // The filter is in lower case and matches part of the text, regardless of case; the
        // artist's row does the same in capitals.
        QTest::newRow("a title, any case") << QStringLiteral("mix 2") << QList<qint64> { 2 };
        QTest::newRow("the artist") << QStringLiteral("KAI") << QList<qint64> { 3, 2, 1 };
        QTest::newRow("nothing matches") << QStringLiteral("ambient") << QList<qint64> {};
    }
    void filtersByTitleOrArtist()
    {
        QFETCH(QString, filter);
        QFETCH(QList<qint64>, listed);
        SectionWorld world;
        world.section.setFilter(filter);
        QCOMPARE(world.listed(), listed);
    }

    void sortsByTheChosenOrder_data()
    {
        QTest::addColumn<OfflinePageState::Order>("order");
        QTest::addColumn<QList<qint64>>("listed");
        QTest::newRow("newest") << OfflinePageState::Order::Newest << QList<qint64> { 3, 2, 1 };
        QTest::newRow("title") << OfflinePageState::Order::Title << QList<qint64> { 1, 2, 3 };
        // Later tracks are larger, so this order gives the same list as the newest first; the
        // title order is the one that reverses it.
        QTest::newRow("largest") << OfflinePageState::Order::Size << QList<qint64> { 3, 2, 1 };
    }
    void sortsByTheChosenOrder()
    {
        QFETCH(OfflinePageState::Order, order);
        QFETCH(QList<qint64>, listed);
        SectionWorld world;
        // Sizes are known once the answers came.
        for (const qint64 trackId : { 1, 2, 3 })
            QVERIFY(world.reaches(trackId, OfflineCopy::State::Kept));
        // Starting from the title order makes the newest and largest rows a real change: a
        // setOrder that did nothing would leave 1, 2, 3 and fail them.
        world.section.setOrder(OfflinePageState::Order::Title);
        world.section.setOrder(order);
        QCOMPARE(world.listed(), listed);
    }

    void saysTheSpaceUsedOfTheSpaceAllowed()
    {
        SectionWorld world;
        for (const qint64 trackId : { 1, 2, 3 })
            QVERIFY(world.reaches(trackId, OfflineCopy::State::Kept));
        // The limit is more than 32 bits can hold, so a size cut down to an int on the way would
        // show in the text.
        world.store->setSpaceLimit(10'000'000'000);
        const QLocale locale;
        // 1000 + 2000 + 3000 bytes make the 6000 used. The expected text goes through QLocale too,
        // so the test holds under whatever locale the machine has.
        QCOMPARE(world.section.spaceText(),
            QStringLiteral("%1 of %2")
                .arg(locale.formattedDataSize(6000), locale.formattedDataSize(10'000'000'000)));
        QCOMPARE(world.section.sizeText(2), locale.formattedDataSize(2000));
    }

    void removesOne()
    {
        SectionWorld world;
        // The row must leave both the section's list and the store, while the others keep their
        // order.
        world.section.remove(2);
        QCOMPARE(world.listed(), (QList<qint64> { 3, 1 }));
        QCOMPARE(world.store->copy(2), std::nullopt);
    }

    void removesAllOnlyWhenConfirmed_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<int>("left");
        QTest::newRow("confirmed") << QVariant(true) << 0;
        QTest::newRow("cancelled") << QVariant(false) << 3;
        // An invalid QVariant is a dialog closed without an answer. It must count as a refusal,
        // just like false.
        QTest::newRow("closed") << QVariant() << 3;
    }
    void removesAllOnlyWhenConfirmed()
    {
        QFETCH(QVariant, answer);
        QFETCH(int, left);
        SectionWorld world;
        // The answer is laid down before the call, because the question is asked while
        // removeAllAsync runs.
        world.dialogs.answers = { answer };
        wait(world.section.removeAllAsync());
        // Exactly one question is asked, whatever the answer turns out to be.
        QCOMPARE(world.dialogs.requests.size(), 1);
        QCOMPARE(world.dialogs.requests.first().kind, QStringLiteral("confirm"));
        QCOMPARE(world.store->count(), left);
        QCOMPARE(world.listed().size(), left);
    }

    void playingQueuesTheKeptTracksShown()
    {
        SectionWorld world;
        auto *engine = new FakeAudioEngine;
        VorPlayer player(engine);
        player.setApi(&world.api);
        world.context.setPlayer(&player);
        world.section.setFilter(QStringLiteral("mix"));
        // Playing starts at track 2, yet the queue takes the whole list shown, in its order,
        // including track 3 which stands before it. The filter matches all three titles.
        wait(world.context.playback()->playAsync(world.section.tracks(), 2, Playback::Options {}));
        QCOMPARE(player.currentTrackId(), 2);
        QList<qint64> queued;
        for (const Track &track : player.queue())
            queued.append(track.id());
        QCOMPARE(queued, (QList<qint64> { 3, 2, 1 }));
    }

    void listensWaitForTheConnection()
    {
        SectionWorld world;
        // The service can answer this from the start, so the count of 0 further down means that
        // nothing was sent to it, not that it could not reply.
        world.service.onApi(QStringLiteral("library.php"), [](const RecordedRequest &) {
            return ScriptedAnswer::json(200, { { "success", true } });
        });
        auto *engine = new FakeAudioEngine;
        VorPlayer player(engine);
        // No service answers there: the listens cannot be told.
        Api unreachable { QUrl(QStringLiteral("http://127.0.0.1:1")) };
        // The player is given the api that works, and only the context is then switched to the
        // unreachable one: playing goes on while telling the listens fails.
        player.setApi(&world.api);
        world.context.setPlayer(&player);
        world.context.setApi(&unreachable);
        Playback::Options options = Playback::Options::recordAtHand();
        options.recordListen = true;
        const QList<Track> queue { world.track(1), world.track(2) };
        wait(world.context.playback()->playAsync(queue, 1, options));
        wait(world.context.playback()->playAsync(queue, 2, options));
        // Both listens wait in the store, and a failed attempt neither drops nor doubles one.
        QCOMPARE(world.store->pendingListens().size(), 2);
        QCOMPARE(int(world.service.apiRequests(QStringLiteral("library.php")).size()), 0);

        // The connection is back. Sending is asked for explicitly here, and the checks below want
        // one request for each listen, the oldest first, and nothing left waiting.
        world.context.setApi(&world.api);
        wait(world.context.playback()->sendPendingListensAsync());
        const QList<RecordedRequest> told = world.service.apiRequests(QStringLiteral("library.php"));
        QCOMPARE(told.size(), 2);
        QVERIFY(told.at(0).body.contains("\"track_id\":1"));
        QVERIFY(told.at(1).body.contains("\"track_id\":2"));
        QVERIFY(world.store->pendingListens().isEmpty());
    }

    void keepsAtMostTheNewestListens()
    {
        SectionWorld world;
        // Five more than the limit, with ids from 0 to limit + 4. The oldest five, 0 to 4, have to
        // give way, so the list, oldest first, runs from 5 to limit + 4.
        for (int i = 0; i < OfflineStore::pendingListenLimit + 5; ++i)
            world.store->keepListen(i);
        const auto kept = world.store->pendingListens();
        QCOMPARE(kept.size(), OfflineStore::pendingListenLimit);
        QCOMPARE(kept.first().trackId, 5);
        QCOMPARE(kept.last().trackId, OfflineStore::pendingListenLimit + 4);
    }
};

// Runs the tests under a QCoreApplication: there is an event loop for the network and the waits,
// but no display is needed.
QTEST_GUILESS_MAIN(OfflineSectionTest)
#include "test_offline_section.moc"
