// Loads a Discover page of 500 tracks offscreen with the software scene graph,
// scrolls it from top to bottom and back, one step per frame, and prints the
// frame times (median, 99th percentile, worst), how many covers were asked
// for, and the process's peak resident memory.

#include "Api.h"
#include "FakeAudioEngine.h"
#include "ImageCache.h"
#include "ItemSearch.h"
#include "QmlHarness.h"
#include "SampleTracks.h"
#include "ScrollBench.h"
#include "TaskRunner.h"
#include "VorPlayer.h"
#include "WindowServices.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <memory>

namespace {

constexpr int trackCount = 500;

/// The feed of `trackCount` tracks, each with a cover of its own.
void scriptFeed(FakeService &service, const QUrl &baseUrl)
{
    Json list = Json::array();
    for (int id = 1; id <= trackCount; ++id) {
        const QString path = QStringLiteral("/covers/%1.jpg").arg(id);
        service.on(path, ScriptedAnswer::raw(200, "image/jpeg", bench::cover(id)));
        list.push_back(samples::track(id, { { "cover_url", (baseUrl.toString() + path).toStdString() } }));
    }
    service.onApi("feed.php", ScriptedAnswer::json(200, { { "tracks", list } }));
}

} // namespace

int main(int argc, char *argv[])
{
    bench::useSoftwareOffscreenFrames();
    QGuiApplication app(argc, argv);

    bench::ThreadedService service(scriptFeed);
    Api api(service.baseUrl());
    VorPlayer player(new FakeAudioEngine);
    WindowServices services;
    QTemporaryDir cacheFolder;
    ImageCacheFactory pictures(cacheFolder.path());

    QmlHarness qml;
    qml.engine().setNetworkAccessManagerFactory(&pictures);
    QQuickItem *page = qml.create("import QtQuick\nimport Vorsai\nFeedPage { anchors.fill: parent }",
        { { QStringLiteral("api"), QVariant::fromValue(&api) },
            { QStringLiteral("player"), QVariant::fromValue(&player) },
            { QStringLiteral("services"), QVariant::fromValue(&services) },
            { QStringLiteral("kind"), QStringLiteral("discover") } },
        { 1280, 800 });
    if (!page)
        return 1;
    QQuickItem *grid = nullptr;
    if (!testing::spinUntil(
            [&] { return (grid = itemsearch::named(page, QStringLiteral("trackGrid"))); }, 20000)) {
        std::fprintf(stderr, "The feed did not load.\n");
        return 1;
    }
    auto *scroller = itemsearch::named(page, QStringLiteral("pageScroller"));
    testing::spinUntil([] { return false; }, 1000); // the first covers arrive

    int mostCards = 0;
    // Counted now and then, outside the timed part: a walk of the whole tree is not cheap.
    const bench::Frames frames = bench::scrollDownAndUp(qml.window(), scroller, [&] {
        mostCards = std::max<int>(
            mostCards, itemsearch::allNamed<QQuickItem>(grid, QStringLiteral("trackCard"), true).size());
    });
    testing::spinUntil([] { return false; }, 500); // covers still on their way

    const auto [coverRequests, distinctCovers] = service.requestsUnder(QStringLiteral("/covers/"));
    std::printf("grid: %d tracks, %d columns, %.0f px tall\n", trackCount, grid->property("columns").toInt(),
        grid->height());
    bench::printFrames(frames);
    std::printf("cards alive at most: %d; cover requests: %d for %d covers\n", mostCards, coverRequests,
        distinctCovers);
    return 0;
}
