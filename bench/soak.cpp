// A long soak of the application (soak_app) against the development service
// with a data folder of its own: 300 comments seeded on a track, then 300
// pushed pages opened and closed in turn (that track's page, profiles,
// playlists, message threads, and every tenth a SoundCloud track with its web
// player), then a queue played for 30 minutes with the null audio output.
// The application samples its own resident memory, open files and threads
// along the way; this prints them after page 50 (a second time with what the
// pages freed given back to the system), at the last page and at the end of
// the playback, beside the goals:
//   - resident memory grows by at most 15 MiB from page 50 to the end;
//   - open files and threads do not grow without bound: at the last page and
//     at the end within a small margin of page 50;
//   - nothing crashed (the application and the service are still alive at
//     the end, and the application quits cleanly).
// Exits with 1 when a goal is missed.
// Usage: soak [minutes of playback, default 30] [pages, default 300]

#include "BenchSetup.h"

#include <QCoreApplication>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr qint64 growthBudgetKiB = 15 * 1024;
/// Files and threads come and go with the work of the moment (a connection
/// to the service, a picture loading, a worker of the pool); more than this
/// many over page 50 is growth.
constexpr qint64 fileMargin = 10;
constexpr qint64 threadMargin = 6;
constexpr int baselinePage = 50;

/// One sample the application printed.
struct Sample
{
    qint64 residentKiB = -1;
    /// Of it, pages of files: libraries' code as it runs, fonts, mapped
    /// files; the system takes them back when it needs the memory.
    qint64 fileBackedKiB = -1;
    qint64 files = -1;
    qint64 threads = -1;
    qint64 picturesKiB = -1;
};

/// What the application printed: its samples by moment ("page-50",
/// "minute-3", "end"), how it ended, and its other reports.
struct Run
{
    QMap<QString, Sample> samples;
    QStringList reports;
    QString failure;
    bool done = false;
};

/// Reads the application's lines until it says it is done or failed, or
/// goes silent for longer than a step may take.
Run follow(bench::Child &app)
{
    constexpr int quietMs = 5 * 60 * 1000;
    Run run;
    while (const auto line = app.waitFor("soak ", quietMs)) {
        const QList<QByteArray> words = line->text.split(' ');
        const QByteArray kind = words.value(1);
        if (kind == "sample" && words.size() == 8) {
            const Sample sample { words[3].toLongLong(), words[4].toLongLong(), words[5].toLongLong(),
                words[6].toLongLong(), words[7].toLongLong() };
            run.samples.insert(QString::fromUtf8(words[2]), sample);
            std::fprintf(stderr,
                "%-10s %7.1f MiB (%5.1f of files)  %3lld files  %3lld threads  %5.1f MiB of pictures\n",
                words[2].constData(), sample.residentKiB / 1024.0, sample.fileBackedKiB / 1024.0,
                sample.files, sample.threads, sample.picturesKiB / 1024.0);
        } else if (kind == "done") {
            run.done = true;
            return run;
        } else if (kind == "failed") {
            run.failure = QString::fromUtf8(line->text.mid(12));
            return run;
        } else {
            run.reports << QString::fromUtf8(line->text.mid(5));
            std::fprintf(stderr, "%s\n", line->text.mid(5).constData());
        }
    }
    run.failure = QStringLiteral("the application ended or went silent without finishing");
    return run;
}

bool printGoal(bool met, const QString &text)
{
    std::printf("%s: %s\n", met ? "PASS" : "FAIL", qPrintable(text));
    return met;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int minutes = argc > 1 ? QByteArray(argv[1]).toInt() : 30;
    const int pages = argc > 2 ? QByteArray(argv[2]).toInt() : 300;
    if (minutes < 1 || pages < baselinePage) {
        std::fprintf(stderr, "Usage: soak [minutes, at least 1] [pages, at least %d]\n", baselinePage);
        return 2;
    }

    // The service's data of this run: seeded comments do not pile up.
    QTemporaryDir serviceData;
    auto world = bench::AppWorld::start(serviceData.path());
    if (!world)
        return 1;
    QProcessEnvironment environment = world->environment(true);
    environment.insert(QStringLiteral("VORSAI_SOAK_PAGES"), QString::number(pages));
    environment.insert(QStringLiteral("VORSAI_SOAK_MINUTES"), QString::number(minutes));
    environment.insert(QStringLiteral("VORSAI_SOAK_COMMENTS"), QStringLiteral("300"));
    environment.insert(QStringLiteral("VORSAI_SOAK_SETTLED_PAGE"), QString::number(baselinePage));
    // Chromium will not start its sandbox for root; the SoundCloud card's web
    // view loads only the service's stand-in player page here.
    if (::geteuid() == 0)
        environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    const QStringList arguments
        = world->appArguments() + QStringList { QStringLiteral("--soundcloud-player-url"), world->baseUrl() };

    std::printf("soak: %d pages, then %d minutes of playback\n", pages, minutes);
    std::fflush(stdout);
    // VORSAI_SOAK_UNDER runs the application under a tool, e.g. "heaptrack -o
    // /tmp/soak" to see where the memory goes.
    QStringList command = QProcess::splitCommand(qEnvironmentVariable("VORSAI_SOAK_UNDER"));
    command << world->program("soak_app") << arguments;
    bench::Child app(command.takeFirst(), command, environment);
    const Run run = follow(app);
    const bool serviceAlive = world->serviceRunning();
    const bool appQuit = app.waitForExit(60000) == 0;

    const QString baselineKey = QStringLiteral("page-%1").arg(baselinePage);
    const QString settledKey = baselineKey + QStringLiteral("-settled");
    const QString lastPageKey = QStringLiteral("page-%1").arg(pages);
    for (const QString &report : run.reports)
        std::printf("%s\n", qPrintable(report));
    const auto row = [&](const char *moment, const QString &key) {
        const Sample sample = run.samples.value(key);
        std::printf("  %-22s %7.1f MiB (%5.1f MiB of it pages of files)  %3lld open files  %3lld threads  "
                    "%5.1f MiB of decoded pictures kept\n",
            moment, sample.residentKiB / 1024.0, sample.fileBackedKiB / 1024.0, sample.files, sample.threads,
            sample.picturesKiB / 1024.0);
    };
    row("at the start", QStringLiteral("start"));
    row(qPrintable(QStringLiteral("after page %1").arg(baselinePage)), baselineKey);
    row("  freed memory given back", settledKey);
    if (pages != baselinePage)
        row(qPrintable(QStringLiteral("after page %1").arg(pages)), lastPageKey);
    row(qPrintable(QStringLiteral("after %1 min playback").arg(minutes)), QStringLiteral("end"));

    bool met = printGoal(run.done && serviceAlive && appQuit,
        run.done && serviceAlive && appQuit
            ? QStringLiteral("nothing crashed; the application quit cleanly")
            : QStringLiteral("the run did not finish: %1")
                  .arg(!run.failure.isEmpty() ? run.failure
                          : !serviceAlive     ? QStringLiteral("the service stopped")
                                              : QStringLiteral("the application did not quit cleanly")));
    if (!run.samples.contains(baselineKey) || !run.samples.contains(settledKey)
        || !run.samples.contains(QStringLiteral("end")))
        return 1;
    const Sample baseline = run.samples.value(baselineKey);
    const Sample lastPage = run.samples.value(lastPageKey);
    const Sample end = run.samples.value(QStringLiteral("end"));
    const Sample settled = run.samples.value(settledKey);
    const qint64 growth = end.residentKiB - baseline.residentKiB;
    met &= printGoal(growth <= growthBudgetKiB,
        QStringLiteral(
            "resident memory grew %1 MiB from page %2 to the end (page %3: %4 MiB), goal at most %5 MiB")
            .arg(growth / 1024.0, 0, 'f', 1)
            .arg(baselinePage)
            .arg(pages)
            .arg((lastPage.residentKiB - baseline.residentKiB) / 1024.0, 0, 'f', 1)
            .arg(growthBudgetKiB / 1024));
    // Not a goal: the same growth from page 50 once what the allocator held
    // for later had gone back to the system, which the application does only
    // when playback lets a track go, not while pages come and go.
    std::printf("NOTE: from page %d with freed memory given back (%.1f MiB less), resident memory grew %.1f "
                "MiB to the end\n",
        baselinePage, (baseline.residentKiB - settled.residentKiB) / 1024.0,
        (end.residentKiB - settled.residentKiB) / 1024.0);
    met &= printGoal(std::max(lastPage.files, end.files) <= baseline.files + fileMargin,
        QStringLiteral("open files %1 at page %2, %3 at page %4, %5 at the end; goal at most %6 over page %2")
            .arg(baseline.files)
            .arg(baselinePage)
            .arg(lastPage.files)
            .arg(pages)
            .arg(end.files)
            .arg(fileMargin));
    met &= printGoal(std::max(lastPage.threads, end.threads) <= baseline.threads + threadMargin,
        QStringLiteral("threads %1 at page %2, %3 at page %4, %5 at the end; goal at most %6 over page %2")
            .arg(baseline.threads)
            .arg(baselinePage)
            .arg(lastPage.threads)
            .arg(pages)
            .arg(end.threads)
            .arg(threadMargin));
    return met ? 0 : 1;
}
