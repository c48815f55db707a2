// Publishes a generated file of the given size (MiB, default 512) from the
// upload page's state to a loopback server, then uploads the same file to the
// same server with `curl -F`, and prints:
//   - the peak resident memory during the page's upload against the resident
//     memory before it (the page must stream the file from disk, so the peak
//     stays close to the start whatever the file's size; goal: +64 MiB at most);
//   - both throughputs (goal: the page at least half as fast as curl).
//
// The loopback server runs in this process and throws the body away as it
// arrives, so the memory figure is an upper bound for the client alone, and
// both clients pay the same server.

#include "FakeService.h"
#include "ProcessStatus.h"
#include "TaskRunner.h"
#include "ui/ScreenContext.h"
#include "ui/upload/UploadPageState.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr qint64 memoryBudgetKiB = 64 * 1024;
constexpr double throughputGoal = 0.5; // of curl's

bool writeFile(const QString &path, qint64 mebibytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray chunk(1 << 20, '\0');
    for (int i = 0; i < chunk.size(); ++i)
        chunk[i] = char(i * 31 + 7);
    for (qint64 i = 0; i < mebibytes; ++i) {
        if (file.write(chunk) != chunk.size())
            return false;
    }
    return true;
}

double mebibytesPerSecond(qint64 bytes, qint64 milliseconds)
{
    return milliseconds > 0 ? (bytes / double(1 << 20)) / (milliseconds / 1000.0) : 0;
}

/// Uploads `path` with curl's multipart form, as a person would try the
/// service by hand; the event loop runs meanwhile, so the server in this
/// process answers. Yields the elapsed milliseconds, or -1 when curl failed.
qint64 curlUpload(const QString &path, const QUrl &address)
{
    QProcess curl;
    // Without "Expect:", curl waits a second for a "100 Continue" that the
    // loopback server does not send; the page's client does not ask for one.
    curl.start(QStringLiteral("curl"),
        { QStringLiteral("--silent"), QStringLiteral("--show-error"), QStringLiteral("--output"),
            QStringLiteral("/dev/null"), QStringLiteral("--header"), QStringLiteral("Expect:"),
            QStringLiteral("--form"), QStringLiteral("title=Benchmark"), QStringLiteral("--form"),
            QStringLiteral("audio=@") + path + QStringLiteral(";type=application/octet-stream"),
            address.toString() });
    QElapsedTimer timer;
    timer.start();
    if (!curl.waitForStarted(10000))
        return -1;
    const bool ended = testing::spinUntil([&] { return curl.state() == QProcess::NotRunning; }, 600000);
    const qint64 elapsed = timer.elapsed();
    if (!ended || curl.exitStatus() != QProcess::NormalExit || curl.exitCode() != 0) {
        std::fprintf(stderr, "curl failed: %s\n", curl.readAllStandardError().constData());
        return -1;
    }
    return elapsed;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const qint64 mebibytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 512;
    const qint64 fileBytes = mebibytes << 20;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("generated-set.wav"));
    if (!writeFile(path, mebibytes)) {
        std::fprintf(stderr, "Could not write %s\n", qPrintable(path));
        return 1;
    }

    FakeService service;
    service.setDiscardBodies(true);
    service.onApi("upload.php", ScriptedAnswer::json(201, Json { { "message", "Uploaded." } }));
    Api api(service.baseUrl());
    ScreenContext context;
    context.setApi(&api);
    UploadPageState page;
    page.setContext(&context);
    page.setTitle(QStringLiteral("Benchmark"));
    page.chooseDropped({ QUrl::fromLocalFile(path) });

    const qint64 before = bench::statusKiB("VmRSS");
    bench::resetPeak();
    QElapsedTimer timer;
    timer.start();
    testing::wait(page.uploadAsync(), 600000);
    const qint64 pageMs = timer.elapsed();
    const qint64 peak = bench::statusKiB("VmHWM");
    const qint64 pageReceived = service.requests().value(0).bodySize;
    const bool pageDone = page.error().isEmpty() && pageReceived > fileBytes;

    const qint64 curlMs = curlUpload(
        path, QUrl(service.baseUrl().toString() + FakeService::apiPath(QStringLiteral("upload.php"))));
    const qint64 curlReceived = service.requests().value(1).bodySize;

    const double pageRate = mebibytesPerSecond(pageReceived, pageMs);
    const double curlRate = curlMs > 0 ? mebibytesPerSecond(curlReceived, curlMs) : 0;
    std::printf("file: %lld MiB\n", mebibytes);
    std::printf("page upload: %lld bytes in %.2f s = %.0f MiB/s%s\n", pageReceived, pageMs / 1000.0, pageRate,
        pageDone ? "" : qPrintable(QStringLiteral(" (failed: %1)").arg(page.error())));
    std::printf("curl -F:     %lld bytes in %.2f s = %.0f MiB/s\n", curlReceived, curlMs / 1000.0, curlRate);
    std::printf("resident before upload: %.1f MiB, peak during it: %.1f MiB (+%.1f MiB)\n", before / 1024.0,
        peak / 1024.0, (peak - before) / 1024.0);

    const bool withinBudget = peak - before <= memoryBudgetKiB;
    const bool fastEnough = curlRate > 0 && pageRate >= throughputGoal * curlRate;
    std::printf("%s: memory growth %.1f MiB, goal at most %lld MiB\n", withinBudget ? "PASS" : "FAIL",
        (peak - before) / 1024.0, memoryBudgetKiB / 1024);
    std::printf("%s: throughput %.0f%% of curl's, goal at least %.0f%%\n", fastEnough ? "PASS" : "FAIL",
        curlRate > 0 ? 100 * pageRate / curlRate : 0.0, 100 * throughputGoal);
    return withinBudget && fastEnough && pageDone ? 0 : 1;
}
