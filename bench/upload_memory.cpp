// Uploads a generated file of the given size (MiB, default 512) to a loopback
// server and prints the peak resident memory during the upload against the
// resident memory before it. The upload must stream the file from disk, so the
// peak stays close to the start whatever the file's size.
//
// The loopback server runs in this process and throws the body away as it
// arrives, so the figure is an upper bound for the client alone.

#include "Api.h"
#include "FakeService.h"
#include "ProcessStatus.h"
#include "TaskRunner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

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

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const qint64 mebibytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 512;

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

    const qint64 before = bench::statusKiB("VmRSS");
    bench::resetPeak();
    QElapsedTimer timer;
    timer.start();
    TrackUpload upload;
    upload.audioPath = path;
    upload.title = QStringLiteral("Benchmark");
    upload.visibility = QStringLiteral("private");
    upload.trackType = QStringLiteral("original");
    testing::wait(api.uploadTrack(upload), 600000);
    const qint64 elapsed = timer.elapsed();
    const qint64 peak = bench::statusKiB("VmHWM");
    const qint64 received = service.requests().value(0).bodySize;

    std::printf(
        "file: %lld MiB, body received: %lld bytes, time: %.1f s\n", mebibytes, received, elapsed / 1000.0);
    std::printf("resident before upload: %.1f MiB\n", before / 1024.0);
    std::printf(
        "peak resident during upload: %.1f MiB (+%.1f MiB)\n", peak / 1024.0, (peak - before) / 1024.0);
    const bool withinBudget = peak - before <= 64 * 1024;
    std::printf("%s: peak growth %s the 64 MiB budget\n", withinBudget ? "PASS" : "FAIL",
        withinBudget ? "within" : "beyond");
    return withinBudget && received > mebibytes * (1 << 20) ? 0 : 1;
}
