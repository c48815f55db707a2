// The track grid under load, offscreen with the software scene graph:
//
//   grid_scroll scroll          a Discover page of 500 tracks scrolled from top to
//                               bottom and back, one step per frame: frame times
//                               (median, 99th percentile, worst), the covers asked
//                               for, the peak resident memory
//   grid_scroll jump            the same page jumped to its end and back to covers
//                               already seen: the time and the frames until every
//                               cover on screen is shown again
//   grid_scroll refresh <count> a feed of <count> tracks loaded again and again:
//                               the longest the user-interface thread did not
//                               answer while the answer was read and shown
//
// Every figure is printed with its goal beside it.

#include "FakeAudioEngine.h"
#include "ItemSearch.h"
#include "QmlHarness.h"
#include "SampleTracks.h"
#include "ScrollBench.h"
#include "TaskRunner.h"
#include "api/Api.h"
#include "platform/ImageCache.h"
#include "player/VorPlayer.h"
#include "ui/ScreenContext.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <array>
#include <cstring>
#include <memory>

namespace {

constexpr int scrollTrackCount = 500;
/// Goals: no refresh holds the interface thread longer than this, at any size...
constexpr double stallGoalMs = 50;
/// ...and a cover seen before is back in the first frame that shows its card.
constexpr int coverFramesGoal = 1;

/// A track as the feed sends it, with every member a card or a page reads.
Json feedTrack(int id, const QUrl &baseUrl, int coverCount, int playCount)
{
    const QString cover = QStringLiteral("%1/covers/%2.jpg").arg(baseUrl.toString()).arg(id % coverCount + 1);
    return samples::track(id,
        { { "slug", QStringLiteral("track-%1").arg(id).toStdString() },
            { "description",
                QStringLiteral("Recorded live, take %1. Mixed at home on a Sunday afternoon.")
                    .arg(id)
                    .toStdString() },
            { "cover_url", cover.toStdString() }, { "play_count", playCount + id }, { "like_count", id % 97 },
            { "repost_count", id % 13 }, { "comment_count", id % 7 }, { "liked", id % 5 == 0 },
            { "reposted", false }, { "external_source", "" }, { "created_at", "2026-03-14 18:02:11" } });
}

/// Covers 1 to `count` on the service, each a picture of its own.
void scriptCovers(FakeService &service, int count)
{
    for (int id = 1; id <= count; ++id)
        service.on(QStringLiteral("/covers/%1.jpg").arg(id),
            ScriptedAnswer::raw(200, "image/jpeg", bench::cover(id)));
}

/// The feed of `scrollTrackCount` tracks, each with a cover of its own.
void scriptScrollFeed(FakeService &service, const QUrl &baseUrl)
{
    scriptCovers(service, scrollTrackCount);
    Json list = Json::array();
    for (int id = 1; id <= scrollTrackCount; ++id)
        list.push_back(feedTrack(id, baseUrl, scrollTrackCount, 1000));
    service.onApi("feed.php", ScriptedAnswer::json(200, { { "tracks", list } }));
}

/// A Discover page in an offscreen window, with what it needs around it.
struct FeedPageWindow
{
    explicit FeedPageWindow(const QUrl &baseUrl)
        : api(baseUrl)
        , player(new FakeAudioEngine)
        , pictures(cacheFolder.path())
    {
        qml.engine().setNetworkAccessManagerFactory(&pictures);
        context.setApi(&api);
        context.setPlayer(&player);
        page = qml.create("import QtQuick\nimport Vorsai\nFeedPage { anchors.fill: parent }",
            { { QStringLiteral("context"), QVariant::fromValue(&context) },
                { QStringLiteral("kind"), QStringLiteral("discover") } },
            { 1280, 800 });
        if (page)
            state = page->findChild<QObject *>(QStringLiteral("feedState"));
    }

    /// Waits for the load under way; the grid, or null when none came.
    QQuickItem *loadedGrid()
    {
        QQuickItem *grid = nullptr;
        testing::spinUntil(
            [&] {
                return !state->property("loading").toBool()
                    && (grid = itemsearch::named(page, QStringLiteral("trackGrid")));
            },
            60000);
        return grid;
    }

    Api api;
    VorPlayer player;
    ScreenContext context;
    QTemporaryDir cacheFolder;
    ImageCacheFactory pictures;
    QmlHarness qml;
    QQuickItem *page = nullptr;
    QObject *state = nullptr;
};

/// The longest gap between ticks of a 1 ms timer on this thread: how long
/// the thread at most did not answer while the probe ran.
class StallProbe
{
public:
    StallProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_longestNs = std::max(m_longestNs, now - m_lastNs);
            m_lastNs = now;
        });
        m_clock.start();
        m_timer.start();
    }
    [[nodiscard]] double longestMs() const { return m_longestNs / 1e6; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastNs = 0;
    qint64 m_longestNs = 0;
};

double median(std::vector<double> values)
{
    return bench::percentile(std::move(values), 0.5);
}

double worst(const std::vector<double> &values)
{
    return *std::max_element(values.begin(), values.end());
}

int scroll()
{
    bench::ThreadedService service(scriptScrollFeed);
    FeedPageWindow window(service.baseUrl());
    QQuickItem *grid = window.page ? window.loadedGrid() : nullptr;
    if (!grid) {
        std::fprintf(stderr, "The feed did not load.\n");
        return 1;
    }
    auto *scroller = itemsearch::named(window.page, QStringLiteral("pageScroller"));
    testing::spinUntil([] { return false; }, 1000); // the first covers arrive

    int mostCards = 0;
    // Counted now and then, outside the timed part: a walk of the whole tree is not cheap.
    const bench::Frames frames = bench::scrollDownAndUp(window.qml.window(), scroller, [&] {
        mostCards = std::max<int>(
            mostCards, itemsearch::allNamed<QQuickItem>(grid, QStringLiteral("trackCard"), true).size());
    });
    testing::spinUntil([] { return false; }, 500); // covers still on their way

    const auto [coverRequests, distinctCovers] = service.requestsUnder(QStringLiteral("/covers/"));
    std::printf("grid: %d tracks, %d columns, %.0f px tall\n", scrollTrackCount,
        grid->property("columns").toInt(), grid->height());
    bench::printFrames(frames);
    std::printf("cards alive at most: %d; cover requests: %d for %d covers\n", mostCards, coverRequests,
        distinctCovers);
    return 0;
}

/// The cards whose box overlaps the visible part of `scroller`.
QList<QQuickItem *> cardsOnScreen(QQuickItem *grid, QQuickItem *scroller)
{
    QList<QQuickItem *> shown;
    for (QQuickItem *card : itemsearch::allNamed<QQuickItem>(grid, QStringLiteral("trackCard"), true)) {
        const QRectF box = card->mapRectToItem(scroller, card->boundingRect());
        if (box.bottom() > 0 && box.top() < scroller->height())
            shown.append(card);
    }
    return shown;
}

bool coversShown(const QList<QQuickItem *> &cards)
{
    for (QQuickItem *card : cards) {
        const auto *cover = itemsearch::named(card, QStringLiteral("cardCover"));
        if (!cover || !cover->property("loaded").toBool())
            return false;
    }
    return !cards.isEmpty();
}

/// Jumps between the top and the end of the grid; after each jump back to
/// the top, the time and the frames until every cover on screen shows.
int jump()
{
    constexpr int jumps = 7;
    bench::ThreadedService service(scriptScrollFeed);
    FeedPageWindow window(service.baseUrl());
    QQuickItem *grid = window.page ? window.loadedGrid() : nullptr;
    if (!grid) {
        std::fprintf(stderr, "The feed did not load.\n");
        return 1;
    }
    auto *scroller = itemsearch::named(window.page, QStringLiteral("pageScroller"));
    QQuickWindow *quickWindow = window.qml.window();
    const qreal bottom = scroller->property("contentHeight").toReal() - scroller->height();

    // Jumps to `y` and draws frame after frame until the covers on screen show.
    const auto jumpTo = [&](qreal y, double &ms, int &frames) {
        bool swapped = false;
        const auto connection
            = QObject::connect(quickWindow, &QQuickWindow::frameSwapped, [&] { swapped = true; });
        QElapsedTimer timer;
        timer.start();
        scroller->setProperty("contentY", y);
        frames = 0;
        bool shown = false;
        while (!shown && timer.elapsed() < 5000) {
            swapped = false;
            quickWindow->update();
            while (!swapped)
                QCoreApplication::processEvents(QEventLoop::AllEvents);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ++frames;
            shown = coversShown(cardsOnScreen(grid, scroller));
        }
        ms = timer.nsecsElapsed() / 1e6;
        QObject::disconnect(connection);
        return shown;
    };

    double ms = 0;
    int frames = 0;
    if (!jumpTo(0, ms, frames)) {
        std::fprintf(stderr, "The first covers did not show.\n");
        return 1;
    }
    std::vector<double> backMs;
    std::vector<double> backFrames;
    for (int i = 0; i < jumps; ++i) {
        jumpTo(bottom, ms, frames);
        testing::spinUntil([] { return false; }, 300);
        if (!jumpTo(0, ms, frames)) {
            std::fprintf(stderr, "The covers did not show again after a jump back.\n");
            return 1;
        }
        backMs.push_back(ms);
        backFrames.push_back(frames);
        testing::spinUntil([] { return false; }, 300);
    }
    std::printf("jump back to covers already seen (%d cards on screen, %d jumps): until all shown "
                "median %.1f ms / %.0f frames, worst %.1f ms / %.0f frames (goal: %d frame)\n",
        int(cardsOnScreen(grid, scroller).size()), jumps, median(backMs), median(backFrames), worst(backMs),
        worst(backFrames), coverFramesGoal);
    const auto [coverRequests, distinctCovers] = service.requestsUnder(QStringLiteral("/covers/"));
    std::printf("cover requests that reached the service: %d for %d covers\n", coverRequests, distinctCovers);
    return 0;
}

/// Loads a feed of `count` tracks again and again; each answer differs from
/// the one before in every track's play count, so every load replaces the list.
int refresh(int count)
{
    constexpr int loads = 7;
    constexpr int coverCount = 100;
    bench::ThreadedService service([count](FakeService &service, const QUrl &baseUrl) {
        scriptCovers(service, coverCount);
        std::array<QByteArray, 2> bodies;
        for (int which = 0; which < 2; ++which) {
            Json list = Json::array();
            for (int id = 1; id <= count; ++id)
                list.push_back(feedTrack(id, baseUrl, coverCount, 1000 * which));
            bodies[which] = json::serialize({ { "tracks", list } });
        }
        auto served = std::make_shared<int>(0);
        service.onApi("feed.php", [bodies, served](const RecordedRequest &) {
            return ScriptedAnswer::jsonText(200, bodies.at((*served)++ % 2));
        });
    });
    FeedPageWindow window(service.baseUrl());
    if (!window.page || !window.loadedGrid()) {
        std::fprintf(stderr, "The feed did not load.\n");
        return 1;
    }
    testing::spinUntil([] { return false; }, 1000); // the first covers arrive

    std::vector<double> stalls;
    std::vector<double> durations;
    for (int i = 0; i < loads; ++i) {
        StallProbe probe;
        QElapsedTimer timer;
        timer.start();
        QMetaObject::invokeMethod(window.state, "load");
        if (!window.loadedGrid()) {
            std::fprintf(stderr, "A refresh did not end.\n");
            return 1;
        }
        durations.push_back(timer.nsecsElapsed() / 1e6);
        // The frame that shows the new cards, and their covers, count too.
        testing::spinUntil([] { return false; }, 400);
        stalls.push_back(probe.longestMs());
    }
    const int tracks = window.state->property("tracks").value<QObject *>()->property("count").toInt();
    std::printf("refresh of a %d-track feed (%d loads, %d shown): longest stall of the interface thread "
                "median %.1f ms, worst %.1f ms (goal: at most %.0f ms); load until shown median %.0f ms\n",
        count, loads, tracks, median(stalls), worst(stalls), stallGoalMs, median(durations));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    bench::useSoftwareOffscreenFrames();
    QGuiApplication app(argc, argv);
    const char *mode = argc > 1 ? argv[1] : "scroll";
    if (std::strcmp(mode, "scroll") == 0)
        return scroll();
    if (std::strcmp(mode, "jump") == 0)
        return jump();
    if (std::strcmp(mode, "refresh") == 0 && argc > 2)
        return refresh(std::atoi(argv[2]));
    std::fprintf(stderr, "usage: grid_scroll [scroll | jump | refresh <tracks>]\n");
    return 2;
}
