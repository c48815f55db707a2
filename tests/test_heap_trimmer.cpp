// Freed memory goes back to the system a little after the player lets a track
// go, once however quickly tracks change; and giving it back does free what
// another thread's arena held.
#include "FakeAudioEngine.h"
#include "ProcessStatus.h"
#include "Requirements.h"
#include "SampleTracks.h"
#include "TaskRunner.h"
#include "app/HeapTrimmer.h"
#include "platform/FreedMemory.h"
#include "player/VorPlayer.h"

#include <QTest>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {
constexpr auto delay = 100ms;
} // namespace

class HeapTrimmerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void trimsOnceAfterThePlayerLetsGo_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("trims");
        QTest::newRow("the next track") << QStringList { "next" } << 1;
        QTest::newRow("skipping through the queue") << QStringList { "next", "next", "next" } << 1;
        QTest::newRow("a pause") << QStringList { "toggle" } << 1;
        QTest::newRow("a stop") << QStringList { "stop" } << 1;
        QTest::newRow("a pause, then playing on") << QStringList { "toggle", "toggle" } << 1;
        QTest::newRow("nothing changes") << QStringList {} << 0;
    }
    void trimsOnceAfterThePlayerLetsGo()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, trims);
        VorPlayer player(new FakeAudioEngine);
        const QList<Track> queue = samples::trackRecords(4);
        testing::wait(player.playTrackAsync(queue.first(), queue));
        int trimmed = 0;
        const HeapTrimmer trimmer(
            &player, nullptr, [&] { ++trimmed; }, delay);

        for (const QString &step : steps) {
            if (step == u"next")
                player.next();
            else if (step == u"toggle")
                player.toggle();
            else
                testing::wait(player.stopAsync());
        }
        // Not at once: the engine is still closing the track it let go of.
        QCOMPARE(trimmed, 0);
        QTRY_COMPARE(trimmed, trims);
        QVERIFY(!trimmer.pending()); // and no other to come
    }

    void givesBackWhatAnotherThreadFreed()
    {
#ifndef __GLIBC__
        VORSAI_SKIP_WITHOUT("glibc's allocator");
#endif
        // Blocks small enough for the arena (not mapped one by one), like the
        // audio engine's packets; the last one stays, so the arena cannot
        // shrink from its top by itself.
        constexpr std::size_t blockBytes = 16 * 1024;
        constexpr std::size_t totalBytes = 96 * 1024 * 1024;
        void *kept = nullptr;
        std::thread reader([&] {
            std::vector<void *> blocks;
            for (std::size_t filled = 0; filled < totalBytes; filled += blockBytes) {
                blocks.push_back(std::malloc(blockBytes));
                std::memset(blocks.back(), 1, blockBytes);
            }
            kept = blocks.back();
            blocks.pop_back();
            for (void *block : blocks)
                std::free(block);
        });
        reader.join();
        const qint64 heldKiB = ownprocess::statusKiB("RssAnon");

        QVERIFY(freedmemory::giveBack());
        const qint64 givenBackKiB = heldKiB - ownprocess::statusKiB("RssAnon");
        std::free(kept);
        QVERIFY2(givenBackKiB > 64 * 1024, qPrintable(QStringLiteral("%1 KiB given back").arg(givenBackKiB)));
    }

    void givesBackLargeBlocksAsTheyAreFreed()
    {
#ifndef __GLIBC__
        VORSAI_SKIP_WITHOUT("glibc's allocator");
#endif
        constexpr std::size_t mib = 1024 * 1024;
        freedmemory::mapLargeBlocks(128 * 1024);
        // A large block freed first, after which glibc by itself would put
        // smaller large blocks in the heap.
        std::free(std::memset(std::malloc(4 * mib), 1, 4 * mib));
        const qint64 beforeKiB = ownprocess::statusKiB("RssAnon");

        // Pictures decoded one after another; the last one is kept (in a
        // cache), the others freed.
        constexpr std::size_t blockBytes = mib / 2;
        std::vector<void *> blocks;
        for (int i = 0; i < 96; ++i)
            blocks.push_back(std::memset(std::malloc(blockBytes), 1, blockBytes));
        void *kept = blocks.back();
        blocks.pop_back();
        for (void *block : blocks)
            std::free(block);
        const qint64 heldKiB = ownprocess::statusKiB("RssAnon") - beforeKiB;
        std::free(kept);
        QVERIFY2(heldKiB < 4 * 1024, qPrintable(QStringLiteral("%1 KiB still held").arg(heldKiB)));
    }
};

VORSAI_TEST_GUILESS_MAIN(HeapTrimmerTest)
#include "test_heap_trimmer.moc"
