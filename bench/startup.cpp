// How quickly the application shows its first screens, and what it holds
// once at rest, against a bare Qt Quick window with the same style, size and
// colours (bare_window). Every run is a new process, timed from its start
// until it says the frame is on screen; the programs take turns, so a busy
// machine weighs on all of them alike.
//   sign-in screen           the first frame of the sign-in screen (no session stored)
//   shell with Home cards    the first frame with cards of the Home feed (session stored)
//   idle PSS                 proportional memory 10 s after that frame
// Usage: startup [rounds]   (default 7, after one round that warms the caches)

#include "BenchSetup.h"
#include "ProcessTree.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>

namespace {

struct Run
{
    double frameMs = -1;
    double pssMiB = -1;
};

/// Starts `program`, waits for `line`, then (when `settle`) ten seconds more
/// and reads its PSS.
Run runOnce(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
    const QByteArray &line, bool settle)
{
    bench::Child child(program, arguments, environment);
    const auto seen = child.waitFor(line);
    if (!seen)
        return {};
    Run run { seen->at, -1 };
    if (settle) {
        QThread::sleep(10);
        run.pssMiB = double(processes::memoryOf(pid_t(child.pid())).pssKiB) / 1024.0;
    }
    return run;
}

void printTimes(const char *what, const QList<double> &times, const bench::Spread &bare, double goal)
{
    const bench::Spread spread = bench::spreadOf(times);
    std::printf("  %-24s %6.0f / %6.0f", what, spread.min, spread.median);
    if (goal > 0)
        std::printf("   %4.2fx the bare window (goal: at most %.1fx)", spread.median / bare.median, goal);
    std::printf("\n");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 7;
    auto world = bench::AppWorld::start();
    if (!world)
        return 1;

    QList<double> bareTimes, signInTimes, homeTimes, barePss, homePss;
    for (int round = 0; round <= rounds; ++round) {
        const bool counted = round > 0; // the first round warms the disk and picture caches
        const Run bare
            = runOnce(world->program("bare_window"), {}, world->environment(false), "frame", counted);
        QProcessEnvironment signInEnvironment = world->environment(false);
        signInEnvironment.insert(QStringLiteral("VORSAI_PROBE"), QStringLiteral("signin"));
        const Run signIn
            = runOnce(world->program("app_probe"), world->appArguments(), signInEnvironment, "signin", false);
        QProcessEnvironment homeEnvironment = world->environment(true);
        homeEnvironment.insert(QStringLiteral("VORSAI_PROBE"), QStringLiteral("home"));
        const Run home
            = runOnce(world->program("app_probe"), world->appArguments(), homeEnvironment, "home", counted);
        if (bare.frameMs < 0 || signIn.frameMs < 0 || home.frameMs < 0) {
            std::fprintf(stderr, "A run did not reach its first frame.\n");
            return 1;
        }
        std::fprintf(stderr, "round %d: bare %.0f ms, sign-in %.0f ms, Home %.0f ms\n", round, bare.frameMs,
            signIn.frameMs, home.frameMs);
        if (!counted)
            continue;
        bareTimes << bare.frameMs;
        signInTimes << signIn.frameMs;
        homeTimes << home.frameMs;
        barePss << bare.pssMiB;
        homePss << home.pssMiB;
    }

    const bench::Spread bare = bench::spreadOf(bareTimes);
    std::printf(
        "First frame, ms from the start of the process (min / median of %d interleaved runs)\n", rounds);
    printTimes("bare window", bareTimes, bare, 0);
    printTimes("sign-in screen", signInTimes, bare, 1.5);
    printTimes("shell with Home cards", homeTimes, bare, 2.0);
    const bench::Spread bareMemory = bench::spreadOf(barePss);
    const bench::Spread homeMemory = bench::spreadOf(homePss);
    std::printf("Idle proportional memory (PSS) 10 s after that frame, MiB (min / median)\n");
    std::printf("  %-24s %6.1f / %6.1f\n", "bare window", bareMemory.min, bareMemory.median);
    std::printf("  %-24s %6.1f / %6.1f   %4.2fx the bare window (goal: at most 1.6x)\n", "Home",
        homeMemory.min, homeMemory.median, homeMemory.median / bareMemory.median);
    return 0;
}
