// Publishes a generated audio file of the given size (MiB, default 512) from
// the upload page's state, and the same file with `curl -F`, to the
// development service running as a process of its own (its data folder a
// temporary one, its upload limit raised above the file), both signed in as
// the demo account. The two take turns over the given rounds (default 3),
// each starting every other round, and it prints:
//   - min / median throughput of both, and the page's median against curl's
//     (goal: the page at least 0.8 as fast as curl);
//   - the page's peak resident memory during its uploads against its resident
//     memory before them (the page must stream the file from disk, so the
//     peak stays close to the start whatever the file's size; goal: +64 MiB
//     at most).
//
// Both clients pay the same receiver, which stores what arrives on disk, and
// the memory figure is this process's alone: the page's state and its client.
// Usage: upload_memory [MiB] [rounds]

#include "BenchSetup.h"
#include "ProcessStatus.h"
#include "TaskRunner.h"
#include "ToneWav.h"
#include "api/Api.h"
#include "api/Endpoints.h"
#include "models/SessionTokens.h"
#include "ui/ScreenContext.h"
#include "ui/upload/UploadPageState.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstdio>

namespace {

using namespace std::chrono_literals;

constexpr qint64 memoryBudgetKiB = 64 * 1024;
constexpr double throughputGoal = 0.8; // of curl's

/// A WAV file of `mebibytes` whose header says how long it is, as the
/// service checks what it is given; the samples are a repeating pattern.
bool writeFile(const QString &path, qint64 mebibytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray header = samples::toneWav(0ms, 440);
    const qint64 dataSize = (mebibytes << 20) - header.size();
    qToLittleEndian(quint32(header.size() - 8 + dataSize), header.data() + 4); // RIFF size
    qToLittleEndian(quint32(dataSize), header.data() + header.size() - 4); // data size
    QByteArray chunk(1 << 20, '\0');
    for (int i = 0; i < chunk.size(); ++i)
        chunk[i] = char(i * 31 + 7);
    if (file.write(header) != header.size()
        || file.write(chunk.constData(), chunk.size() - header.size()) < 0)
        return false;
    for (qint64 i = 1; i < mebibytes; ++i) {
        if (file.write(chunk) != chunk.size())
            return false;
    }
    return true;
}

double mebibytesPerSecond(qint64 bytes, qint64 milliseconds)
{
    return milliseconds > 0 ? (bytes / double(1 << 20)) / (milliseconds / 1000.0) : 0;
}

/// The demo account's access token, or an empty text saying why there is none.
QString signIn(Api &api)
{
    try {
        const SessionTokens tokens = testing::wait(
            endpoints::signIn(&api, QStringLiteral("demo"), QStringLiteral("vorsai-demo"), QString()), 60000);
        return tokens.accessToken;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "The demo account could not sign in: %s\n", error.what());
        return {};
    }
}

/// Publishes `path` from the upload page's state; the elapsed milliseconds,
/// or -1 when it failed. `peakKiB` grows to the highest resident memory seen.
qint64 pageUpload(Api &api, const QString &path, qint64 &peakKiB)
{
    ScreenContext context;
    context.setApi(&api);
    UploadPageState page;
    page.setContext(&context);
    page.setTitle(QStringLiteral("Benchmark"));
    page.chooseDropped({ QUrl::fromLocalFile(path) });
    ownprocess::resetPeak();
    QElapsedTimer timer;
    timer.start();
    testing::wait(page.uploadAsync(), 600000);
    const qint64 elapsed = timer.elapsed();
    peakKiB = std::max(peakKiB, ownprocess::statusKiB("VmHWM"));
    if (!page.error().isEmpty()) {
        std::fprintf(stderr, "The page's upload failed: %s\n", qPrintable(page.error()));
        return -1;
    }
    return elapsed;
}

/// Publishes `path` with curl's multipart form, the fields the page sends,
/// as a person would try the service by hand; the elapsed milliseconds, or
/// -1 when it failed. The token goes to curl on its standard input, not on
/// its command line, where every user of the machine could read it.
qint64 curlUpload(const QString &path, const QString &baseUrl, const QString &token)
{
    QStringList arguments { QStringLiteral("--silent"), QStringLiteral("--show-error"),
        QStringLiteral("--output"), QStringLiteral("/dev/null"), QStringLiteral("--write-out"),
        QStringLiteral("%{http_code}"), QStringLiteral("--header"), QStringLiteral("@-"),
        // The page's client does not wait for a "100 Continue" either.
        QStringLiteral("--header"), QStringLiteral("Expect:") };
    const QStringList fields { QStringLiteral("title=Benchmark"), QStringLiteral("description="),
        QStringLiteral("genre="), QStringLiteral("tags="), QStringLiteral("visibility=public"),
        QStringLiteral("track_type=original"), QStringLiteral("downloads_enabled=0"),
        QStringLiteral("audio=@") + path + QStringLiteral(";type=application/octet-stream") };
    for (const QString &field : fields)
        arguments << QStringLiteral("--form") << field;
    arguments << baseUrl + QStringLiteral("/api/v1/upload.php");

    QProcess curl;
    QElapsedTimer timer;
    timer.start();
    curl.start(QStringLiteral("curl"), arguments);
    if (!curl.waitForStarted(10000))
        return -1;
    curl.write("Authorization: Bearer " + token.toUtf8() + "\nAccept: application/json\n");
    curl.closeWriteChannel();
    const bool ended = curl.waitForFinished(600000);
    const qint64 elapsed = timer.elapsed();
    const QByteArray status = curl.readAllStandardOutput();
    if (!ended || curl.exitStatus() != QProcess::NormalExit || curl.exitCode() != 0 || status != "201") {
        std::fprintf(stderr, "curl failed (status %s): %s\n", status.constData(),
            curl.readAllStandardError().constData());
        return -1;
    }
    return elapsed;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const qint64 mebibytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 512;
    const int rounds = argc > 2 ? QByteArray(argv[2]).toInt() : 3;
    if (mebibytes < 1 || rounds < 1) {
        std::fprintf(stderr, "Usage: upload_memory [MiB, at least 1] [rounds, at least 1]\n");
        return 2;
    }
    const qint64 fileBytes = mebibytes << 20;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("generated-set.wav"));
    if (!writeFile(path, mebibytes)) {
        std::fprintf(stderr, "Could not write %s\n", qPrintable(path));
        return 1;
    }
    // Every upload is stored: the service's data of this run goes with it.
    QTemporaryDir serviceData;
    const QString limitMb = QString::number(fileBytes / 1000000 + 16);
    const auto service
        = bench::startDemoService(serviceData.path(), { QStringLiteral("--max-upload-mb"), limitMb });
    if (!service)
        return 1;
    const QString baseUrl = service->baseUrl().toString(QUrl::StripTrailingSlash);
    Api api(service->baseUrl());
    const QString token = signIn(api);
    if (token.isEmpty())
        return 1;
    api.setAccessToken(token);

    const qint64 before = ownprocess::statusKiB("VmRSS");
    qint64 peak = before;
    QList<double> pageRates, curlRates;
    for (int round = 0; round < rounds; ++round) {
        const auto page = [&] { return pageUpload(api, path, peak); };
        const auto curl = [&] { return curlUpload(path, baseUrl, token); };
        // Each starts every other round, so neither always meets a service
        // still busy with the other's file.
        const qint64 first = round % 2 == 0 ? page() : curl();
        const qint64 second = round % 2 == 0 ? curl() : page();
        const qint64 pageMs = round % 2 == 0 ? first : second;
        const qint64 curlMs = round % 2 == 0 ? second : first;
        if (pageMs < 0 || curlMs < 0)
            return 1;
        pageRates << mebibytesPerSecond(fileBytes, pageMs);
        curlRates << mebibytesPerSecond(fileBytes, curlMs);
        std::fprintf(stderr, "round %d: page %.0f MiB/s, curl %.0f MiB/s\n", round + 1, pageRates.last(),
            curlRates.last());
    }

    const bench::Spread pageRate = bench::spreadOf(pageRates);
    const bench::Spread curlRate = bench::spreadOf(curlRates);
    std::printf("file: %lld MiB, %d rounds, to the development service (min / median)\n", mebibytes, rounds);
    std::printf("page upload: %5.0f / %5.0f MiB/s\n", pageRate.min, pageRate.median);
    std::printf("curl -F:     %5.0f / %5.0f MiB/s\n", curlRate.min, curlRate.median);
    std::printf("resident before the uploads: %.1f MiB, peak during the page's: %.1f MiB (+%.1f MiB)\n",
        before / 1024.0, peak / 1024.0, (peak - before) / 1024.0);

    const bool withinBudget = peak - before <= memoryBudgetKiB;
    const double ratio = pageRate.median / curlRate.median;
    const bool fastEnough = ratio >= throughputGoal;
    std::printf("%s: memory growth %.1f MiB, goal at most %lld MiB\n", withinBudget ? "PASS" : "FAIL",
        (peak - before) / 1024.0, memoryBudgetKiB / 1024);
    std::printf("%s: throughput %.0f%% of curl's (medians), goal at least %.0f%%\n",
        fastEnough ? "PASS" : "FAIL", 100 * ratio, 100 * throughputGoal);
    return withinBudget && fastEnough ? 0 : 1;
}
