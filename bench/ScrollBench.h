#pragma once

// What the scrolling benchmarks share: a FakeService on a thread of its own,
// generated covers, one scroll pass timed frame by frame, and the figures.
//
// A frame is timed from the moment the page is scrolled to the moment the
// frame is on screen: moving the view, creating or reusing rows, polishing,
// syncing and painting. Frame times are wall-clock times, so a busy machine
// shows in them; the CPU time the user-interface thread spent per frame is
// kept beside them.

#include "FakeService.h"
#include "ProcessStatus.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace bench {

/// Logical pixels per frame: about 1400 pixels a second at 60 frames a second.
constexpr qreal scrollStep = 24;

/// Offscreen, software-rendered, one thread drawing, and a frame as soon as
/// one is asked for (the offscreen platform otherwise waits 5 ms). Call
/// before the application object exists.
inline void useSoftwareOffscreenFrames()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
}

/// A 600×600 JPEG cover, its colour by `seed`, as a service would store it.
inline QByteArray cover(int seed)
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

/// A FakeService on a thread of its own, so that serving does not count in
/// the frames of the user-interface thread.
class ThreadedService
{
public:
    /// `script` sets up the answers, on the service's thread.
    explicit ThreadedService(const std::function<void(FakeService &service, const QUrl &baseUrl)> &script)
    {
        m_worker.moveToThread(&m_thread);
        m_thread.start();
        onServiceThread([&] {
            m_service = new FakeService;
            m_baseUrl = m_service->baseUrl();
            script(*m_service, m_baseUrl);
        });
    }
    ~ThreadedService()
    {
        onServiceThread([this] { delete m_service; });
        m_thread.quit();
        m_thread.wait();
    }

    [[nodiscard]] QUrl baseUrl() const { return m_baseUrl; }

    /// Requests whose path starts with `prefix` so far, and how many
    /// different paths they asked for.
    std::pair<int, int> requestsUnder(const QString &prefix)
    {
        std::pair<int, int> counts;
        onServiceThread([&] {
            QSet<QString> distinct;
            for (const RecordedRequest &request : m_service->requests()) {
                if (request.path.startsWith(prefix)) {
                    ++counts.first;
                    distinct.insert(request.path);
                }
            }
            counts.second = int(distinct.size());
        });
        return counts;
    }

private:
    template<typename Work> void onServiceThread(Work work)
    {
        QMetaObject::invokeMethod(&m_worker, work, Qt::BlockingQueuedConnection);
    }

    QThread m_thread;
    /// Lives on the service's thread: what its work is queued on.
    QObject m_worker;
    FakeService *m_service = nullptr;
    QUrl m_baseUrl;
};

/// CPU time of the calling thread: what a frame cost this thread, whatever
/// else the machine was doing.
inline double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

inline double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const auto index = size_t(std::min<double>(values.size() - 1, fraction * (values.size() - 1) + 0.5));
    return values.at(index);
}

/// The frames of one pass over a scroll area.
struct Frames
{
    std::vector<double> wallMs;
    std::vector<double> cpuMs;
    size_t down = 0; ///< frames on the way down; the rest came back up
};

/// Scrolls `flickable` from top to bottom and back, one step per frame, and
/// times each frame. `sample` runs now and then between frames, untimed.
inline Frames scrollDownAndUp(
    QQuickWindow *window, QQuickItem *flickable, const std::function<void()> &sample = {})
{
    bool swapped = false;
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, [&] { swapped = true; });
    Frames frames;
    const auto scrollTo = [&](qreal y) {
        swapped = false;
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = threadCpuMs();
        flickable->setProperty("contentY", y);
        window->update();
        while (!swapped)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        // No event loop runs here, so rows a view let go of would otherwise
        // never be deleted; a running application deletes them between frames.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frames.wallMs.push_back(timer.nsecsElapsed() / 1e6);
        frames.cpuMs.push_back(threadCpuMs() - cpuStart);
        if (sample && frames.wallMs.size() % 32 == 0)
            sample();
    };
    // A list view learns its full height as it goes; the bottom is read anew.
    const auto bottom = [&] {
        return flickable->property("contentHeight").toReal() - flickable->height()
            + flickable->property("originY").toReal();
    };
    const qreal top = flickable->property("originY").toReal();
    for (qreal y = top; y < bottom(); y += scrollStep)
        scrollTo(y);
    scrollTo(bottom());
    frames.down = frames.wallMs.size();
    for (qreal y = bottom(); y > top; y -= scrollStep)
        scrollTo(y);
    scrollTo(top);
    QObject::disconnect(connection);
    return frames;
}

/// The frame figures and the peak resident memory of the process.
inline void printFrames(const Frames &frames)
{
    const double budget = 1000.0 / 60;
    const auto over = std::count_if(
        frames.wallMs.begin(), frames.wallMs.end(), [budget](double ms) { return ms > budget; });
    std::printf("frame time: median %.2f ms, p99 %.2f ms, worst %.2f ms; %lld of %zu over %.1f ms "
                "(%zu down, %zu back up, %.0f px per frame)\n",
        percentile(frames.wallMs, 0.5), percentile(frames.wallMs, 0.99),
        *std::max_element(frames.wallMs.begin(), frames.wallMs.end()), qint64(over), frames.wallMs.size(),
        budget, frames.down, frames.wallMs.size() - frames.down, scrollStep);
    std::printf("user-interface thread CPU per frame: median %.2f ms, p99 %.2f ms\n",
        percentile(frames.cpuMs, 0.5), percentile(frames.cpuMs, 0.99));
    std::printf("peak resident memory: %.1f MiB\n", ownprocess::statusKiB("VmHWM") / 1024.0);
}

} // namespace bench
