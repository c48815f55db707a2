// Keeps a large mix offline over loopback and fetches the same address with
// curl, in turns, and prints both throughputs, their ratio and the memory the
// store's process grew by while it kept the file, beside the goals.
//
// The audio comes from a plain static file server in a process of its own
// (python3 -m http.server), so that neither side shares its thread with the
// server; the track's record comes from a FakeService in this process.

#include "BenchProcesses.h"
#include "FakeService.h"
#include "OfflineWorld.h"
#include "TaskRunner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

namespace {

constexpr qint64 trackId = 1;

/// A /proc/self/status figure in KiB.
qint64 statusKib(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

/// Forgets the peak resident size so far (VmHWM starts again from now).
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

bool waitForPort(quint16 port)
{
    for (int tried = 0; tried < 200; ++tried) {
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        if (socket.waitForConnected(50))
            return true;
        QThread::msleep(25);
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const qint64 mib = argc > 1 ? QByteArray(argv[1]).toLongLong() : 200;
    const int rounds = argc > 2 ? QByteArray(argv[2]).toInt() : 3;
    const qint64 size = mib * 1024 * 1024;

    QTemporaryDir served;
    {
        QFile mix(served.filePath(QStringLiteral("mix.mp3")));
        if (!mix.open(QIODevice::WriteOnly))
            return 1;
        const QByteArray block = testing::sampleAudio(1024 * 1024);
        for (qint64 written = 0; written < size; written += block.size())
            mix.write(block);
    }
    const quint16 port = 47000 + quint16(QCoreApplication::applicationPid() % 900);
    QProcess server;
    server.setProgram(QStringLiteral("python3"));
    server.setArguments({ QStringLiteral("-m"), QStringLiteral("http.server"), QString::number(port),
        QStringLiteral("--bind"), QStringLiteral("127.0.0.1"), QStringLiteral("--directory"),
        served.path() });
    server.setStandardErrorFile(QProcess::nullDevice());
    server.start();
    if (!server.waitForStarted() || !waitForPort(port)) {
        std::fprintf(stderr, "The file server did not start\n");
        return 1;
    }
    const QString address = QStringLiteral("http://127.0.0.1:%1/mix.mp3").arg(port);

    QList<double> curlSeconds, keepSeconds, grownMib;
    for (int round = 0; round < rounds; ++round) {
        QTemporaryDir folder;
        QElapsedTimer clock;
        clock.start();
        const int curl = QProcess::execute(QStringLiteral("curl"),
            { QStringLiteral("-s"), QStringLiteral("-o"), folder.filePath(QStringLiteral("curl.out")),
                address });
        curlSeconds << clock.nsecsElapsed() / 1e9;
        QFile::remove(folder.filePath(QStringLiteral("curl.out")));
        if (curl != 0)
            return 1;

        testing::OfflineWorld world;
        world.service.onApi(QStringLiteral("track.php"), [&](const RecordedRequest &) {
            Json answer = testing::trackAnswer(world.service, trackId, QString());
            answer["track"]["audio_url"] = address.toStdString();
            return ScriptedAnswer::json(200, answer);
        });
        world.store->setAccount(7);
        resetPeak();
        const qint64 before = statusKib("VmRSS:");
        clock.restart();
        world.keep(trackId);
        if (!world.reaches(trackId, OfflineCopy::State::Kept, 600'000))
            return 1;
        keepSeconds << clock.nsecsElapsed() / 1e9;
        grownMib << (statusKib("VmHWM:") - before) / 1024.0;
        if (QFileInfo(world.filePath(trackId)).size() != size)
            return 1;
    }
    server.terminate();
    server.waitForFinished();

    const auto curl = bench::spreadOf(curlSeconds);
    const auto keep = bench::spreadOf(keepSeconds);
    const auto grown = bench::spreadOf(grownMib);
    const double mb = double(size) / 1e6;
    std::printf("offline keep of a %lld MiB mix over loopback, %d rounds (min / median)\n", mib, rounds);
    std::printf("  curl:  %.2f / %.2f s   %.0f / %.0f MB/s\n", curl.min, curl.median, mb / curl.min,
        mb / curl.median);
    std::printf("  store: %.2f / %.2f s   %.0f / %.0f MB/s\n", keep.min, keep.median, mb / keep.min,
        mb / keep.median);
    std::printf("  throughput against curl (medians): %.0f %%   goal: at least 80 %%\n",
        100 * curl.median / keep.median);
    std::printf(
        "  memory grown while keeping: %.1f / %.1f MiB   goal: at most 16 MiB\n", grown.min, grown.median);
    return 0;
}
