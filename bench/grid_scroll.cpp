// Loads a Discover page of 500 tracks offscreen with the software scene graph,
// scrolls it from top to bottom and back, one step per frame, and prints the
// frame times (median, 99th percentile, worst), how many covers were asked
// for, and the process's peak resident memory.
//
// A frame is timed from the moment the page is scrolled to the moment the
// frame is on screen: moving the grid's window, creating or reusing cards,
// polishing, syncing and painting. The service that answers (the feed and
// 500 covers) runs on a thread of its own so that serving does not count.
// Frame times are wall-clock times, so a busy machine shows in them; the CPU
// time the user-interface thread spent per frame is printed beside them.

#include "Api.h"
#include "FakeAudioEngine.h"
#include "FakeService.h"
#include "ImageCache.h"
#include "ItemSearch.h"
#include "ProcessStatus.h"
#include "QmlHarness.h"
#include "SampleTracks.h"
#include "TaskRunner.h"
#include "VorPlayer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>

namespace {

constexpr int trackCount = 500;
/// Logical pixels per frame: about 1400 pixels a second at 60 frames a second.
constexpr qreal step = 24;

/// A 600×600 JPEG cover, its colour by `seed`, as a service would store it.
QByteArray cover(int seed)
{
    QImage image(600, 600, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor::fromHsv((seed * 37) % 360, 160, 200));
    painter.setPen(QPen(Qt::white, 24));
    painter.drawEllipse(QPoint(300, 300), 180, 180);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

/// The service on a thread of its own.
struct Service
{
    QThread thread;
    /// Lives on `thread`: what the service's work is queued on.
    QObject worker;
    FakeService *service = nullptr;
    QUrl baseUrl;

    Service()
    {
        worker.moveToThread(&thread);
        thread.start();
        QMetaObject::invokeMethod(
            &worker,
            [this] {
                service = new FakeService;
                baseUrl = service->baseUrl();
                Json list = Json::array();
                for (int id = 1; id <= trackCount; ++id) {
                    const QString path = QStringLiteral("/covers/%1.jpg").arg(id);
                    service->on(path, ScriptedAnswer::raw(200, "image/jpeg", cover(id)));
                    list.push_back(
                        samples::track(id, { { "cover_url", (baseUrl.toString() + path).toStdString() } }));
                }
                service->onApi("feed.php", ScriptedAnswer::json(200, { { "tracks", list } }));
            },
            Qt::BlockingQueuedConnection);
    }
    ~Service()
    {
        QMetaObject::invokeMethod(
            &worker, [this] { delete service; }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }
    /// Requests for covers so far, and how many different covers they asked for.
    std::pair<int, int> coverRequests()
    {
        std::pair<int, int> counts;
        QMetaObject::invokeMethod(
            &worker,
            [this, &counts] {
                QSet<QString> distinct;
                for (const RecordedRequest &request : service->requests()) {
                    if (request.path.startsWith(u"/covers/")) {
                        ++counts.first;
                        distinct.insert(request.path);
                    }
                }
                counts.second = int(distinct.size());
            },
            Qt::BlockingQueuedConnection);
        return counts;
    }
};

/// CPU time of the calling thread: what a frame cost this thread, whatever
/// else the machine was doing.
double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const auto index = size_t(std::min<double>(values.size() - 1, fraction * (values.size() - 1) + 0.5));
    return values.at(index);
}

} // namespace

int main(int argc, char *argv[])
{
    // Offscreen, software-rendered, one thread drawing, and a frame as soon
    // as one is asked for (the offscreen platform otherwise waits 5 ms).
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QGuiApplication app(argc, argv);

    Service service;
    Api api(service.baseUrl);
    VorPlayer player(new FakeAudioEngine);
    QTemporaryDir cacheFolder;
    ImageCacheFactory pictures(cacheFolder.path());

    QmlHarness qml;
    qml.engine().setNetworkAccessManagerFactory(&pictures);
    QQuickItem *page = qml.create("import QtQuick\nimport Vorsai\nFeedPage { anchors.fill: parent }",
        { { QStringLiteral("api"), QVariant::fromValue(&api) },
            { QStringLiteral("player"), QVariant::fromValue(&player) },
            { QStringLiteral("kind"), QStringLiteral("discover") } },
        { 1280, 800 });
    if (!page)
        return 1;
    auto *grid = itemsearch::named(page, QStringLiteral("trackGrid"));
    if (!testing::spinUntil(
            [&] { return (grid = itemsearch::named(page, QStringLiteral("trackGrid"))); }, 20000)) {
        std::fprintf(stderr, "The feed did not load.\n");
        return 1;
    }
    auto *scroller = itemsearch::named(page, QStringLiteral("pageScroller"));
    testing::spinUntil([] { return false; }, 1000); // the first covers arrive

    QQuickWindow *window = qml.window();
    bool swapped = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, [&] { swapped = true; });
    const qreal bottom = scroller->property("contentHeight").toReal() - scroller->height();
    std::vector<double> frames;
    std::vector<double> cpuFrames;
    int mostCards = 0;
    const auto scrollTo = [&](qreal y) {
        swapped = false;
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = threadCpuMs();
        scroller->setProperty("contentY", y);
        window->update();
        while (!swapped)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        // No event loop runs here, so cards the grid let go of would otherwise
        // never be deleted; a running application deletes them between frames.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frames.push_back(timer.nsecsElapsed() / 1e6);
        cpuFrames.push_back(threadCpuMs() - cpuStart);
        // Counted now and then, outside the timed part: a walk of the whole tree is not cheap.
        if (frames.size() % 32 == 0)
            mostCards = std::max<int>(
                mostCards, itemsearch::allNamed<QQuickItem>(grid, QStringLiteral("trackCard"), true).size());
    };
    for (qreal y = 0; y < bottom; y += step)
        scrollTo(y);
    scrollTo(bottom);
    const size_t down = frames.size();
    for (qreal y = bottom; y > 0; y -= step)
        scrollTo(y);
    scrollTo(0);
    testing::spinUntil([] { return false; }, 500); // covers still on their way

    const auto [coverRequests, distinctCovers] = service.coverRequests();
    const double budget = 1000.0 / 60;
    const auto over
        = std::count_if(frames.begin(), frames.end(), [budget](double ms) { return ms > budget; });
    std::printf(
        "grid: %d tracks, %d columns, %.0f px tall; %zu frames down, %zu back up, %.0f px per frame\n",
        trackCount, grid->property("columns").toInt(), grid->height(), down, frames.size() - down, step);
    std::printf("frame time: median %.2f ms, p99 %.2f ms, worst %.2f ms; %lld of %zu over %.1f ms\n",
        percentile(frames, 0.5), percentile(frames, 0.99), *std::max_element(frames.begin(), frames.end()),
        qint64(over), frames.size(), budget);
    std::printf("user-interface thread CPU per frame: median %.2f ms, p99 %.2f ms\n",
        percentile(cpuFrames, 0.5), percentile(cpuFrames, 0.99));
    std::printf("cards alive at most: %d; cover requests: %d for %d covers\n", mostCards, coverRequests,
        distinctCovers);
    std::printf("peak resident memory: %.1f MiB\n", bench::statusKiB("VmHWM") / 1024.0);
    return 0;
}
