// How quickly the application shows its first screens, and what it holds
// once at rest, against a bare Qt Quick window with the same style, size and
// colours (bare_window). Every run is a new process, timed from its start
// until it says the frame is on screen; the programs take turns, so a busy
// machine weighs on all of them alike.
//   sign-in screen           the first frame of the sign-in screen (no session stored)
//   shell with Home cards    the first frame with cards of the Home feed (session stored)
//   idle PSS, USS            proportional and private memory 10 s after that frame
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
    double ussMiB = -1;
};

/// Starts `program`, waits for `line`, then (when `settle`) ten seconds more
/// and reads its PSS and USS.
Run runOnce(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
    const QByteArray &line, bool settle)
{
    bench::Child child(program, arguments, environment);
    const auto seen = child.waitFor(line);
    if (!seen)
        return {};
    Run run { seen->at, -1, -1 };
    if (settle) {
        QThread::sleep(10);
        const processes::Memory memory = processes::memoryOf(pid_t(child.pid()));
        run.pssMiB = double(memory.pssKiB) / 1024.0;
        run.ussMiB = double(memory.ussKiB) / 1024.0;
    }
    return run;
}

/// One figure's min / median and, against the bare window's, its ratio and goal.
void printFigure(
    const char *what, const char *format, const QList<double> &values, const bench::Spread &bare, double goal)
{
    const bench::Spread spread = bench::spreadOf(values);
    std::printf("  %-24s ", what);
    std::printf(format, spread.min);
    std::printf(" / ");
    std::printf(format, spread.median);
    if (goal > 0)
        std::printf("   %4.2fx the bare window (goal: at most %.1fx)", spread.median / bare.median, goal);
    std::printf("\n");
}

/// The figures of one build of the application over the counted rounds.
struct AppFigures
{
    QString program;
    QList<double> signInTimes, homeTimes, homePss, homeUss;
};

/// One round of `app`: its sign-in screen and its Home; false when a run did
/// not reach its first frame.
bool runApp(bench::AppWorld &world, AppFigures &app, bool counted)
{
    QProcessEnvironment signInEnvironment = world.environment(false);
    signInEnvironment.insert(QStringLiteral("VORSAI_PROBE"), QStringLiteral("signin"));
    const Run signIn = runOnce(app.program, world.appArguments(), signInEnvironment, "signin", false);
    QProcessEnvironment homeEnvironment = world.environment(true);
    homeEnvironment.insert(QStringLiteral("VORSAI_PROBE"), QStringLiteral("home"));
    const Run home = runOnce(app.program, world.appArguments(), homeEnvironment, "home", counted);
    if (signIn.frameMs < 0 || home.frameMs < 0)
        return false;
    std::fprintf(stderr, "  %s: sign-in %.0f ms, Home %.0f ms\n", qPrintable(app.program), signIn.frameMs,
        home.frameMs);
    if (counted) {
        app.signInTimes << signIn.frameMs;
        app.homeTimes << home.frameMs;
        app.homePss << home.pssMiB;
        app.homeUss << home.ussMiB;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 7;
    auto world = bench::AppWorld::start();
    if (!world)
        return 1;

    // VORSAI_BENCH_BEFORE may name the app_probe of an earlier build: it then
    // takes its turn in every round too, so a change is measured against
    // what it replaced under the same load.
    QList<AppFigures> apps { { world->program("app_probe"), {}, {}, {}, {} } };
    if (const QString before = qEnvironmentVariable("VORSAI_BENCH_BEFORE"); !before.isEmpty())
        apps.prepend({ before, {}, {}, {}, {} });
    QList<double> bareTimes, barePss, bareUss;
    for (int round = 0; round <= rounds; ++round) {
        const bool counted = round > 0; // the first round warms the disk and picture caches
        const Run bare
            = runOnce(world->program("bare_window"), {}, world->environment(false), "frame", counted);
        if (bare.frameMs < 0) {
            std::fprintf(stderr, "The bare window did not reach its first frame.\n");
            return 1;
        }
        std::fprintf(stderr, "round %d: bare %.0f ms\n", round, bare.frameMs);
        for (AppFigures &app : apps) {
            if (!runApp(*world, app, counted)) {
                std::fprintf(stderr, "A run did not reach its first frame.\n");
                return 1;
            }
        }
        if (!counted)
            continue;
        bareTimes << bare.frameMs;
        barePss << bare.pssMiB;
        bareUss << bare.ussMiB;
    }

    const bench::Spread bare = bench::spreadOf(bareTimes);
    const bench::Spread barePssSpread = bench::spreadOf(barePss);
    const bench::Spread bareUssSpread = bench::spreadOf(bareUss);
    for (const AppFigures &app : apps) {
        std::printf("%s\n", qPrintable(app.program));
        std::printf(
            "First frame, ms from the start of the process (min / median of %d interleaved runs)\n", rounds);
        printFigure("bare window", "%6.0f", bareTimes, bare, 0);
        printFigure("sign-in screen", "%6.0f", app.signInTimes, bare, 1.2);
        printFigure("shell with Home cards", "%6.0f", app.homeTimes, bare, 1.5);
        std::printf("Idle proportional memory (PSS) 10 s after that frame, MiB (min / median)\n");
        printFigure("bare window", "%6.1f", barePss, barePssSpread, 0);
        printFigure("Home", "%6.1f", app.homePss, barePssSpread, 1.4);
        std::printf("Idle private memory (USS) 10 s after that frame, MiB (min / median)\n");
        printFigure("bare window", "%6.1f", bareUss, bareUssSpread, 0);
        printFigure("Home", "%6.1f", app.homeUss, bareUssSpread, 1.6);
    }
    return 0;
}
