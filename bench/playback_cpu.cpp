// The CPU a playing track costs: the application (signed in, Home shown, the
// track playing with the player bar showing) against libmpv alone (mpv_alone)
// playing the same address, both with the null audio output. Two tracks: the
// hour-long demo mix "Night Shift Mix 014", whose bar changes about once a
// second, and the longest of the demo catalogue's short tracks (the catalogue
// has none of a few minutes), whose slider moves by a pixel several times a
// second. Each is measured over ten seconds from one second after its
// playback began; the application and libmpv alone take turns, and so do the
// two tracks. Where Mesa's software rasterizer draws the window (no GPU, as
// under Xvfb), the application's figure is also given without its rasterizer
// threads: what the application itself costs where a GPU draws.
// Usage: playback_cpu [rounds]   (default 3); VORSAI_BENCH_BEFORE=<the app_probe
// of an earlier build> measures it too, in turns with this build's.

#include "BenchSetup.h"
#include "DemoCatalogue.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>

namespace {

struct Cpu
{
    double total = -1;
    /// The part of Mesa's software rasterizer threads, which draw the window
    /// where no GPU does.
    double rasterizer = 0;
};

/// Percent of one core that `child` uses over ten seconds, from one second on.
Cpu cpuPercent(const bench::Child &child)
{
    constexpr char rasterizer[] = "llvmpipe";
    QThread::sleep(1);
    const double before = bench::cpuSeconds(child.pid());
    const double rasterBefore = bench::threadCpuSeconds(child.pid(), rasterizer);
    QThread::sleep(10);
    const double after = bench::cpuSeconds(child.pid());
    const double rasterAfter = bench::threadCpuSeconds(child.pid(), rasterizer);
    if (before < 0 || after < 0)
        return {};
    return { (after - before) * 10.0, (rasterAfter - rasterBefore) * 10.0 };
}

/// A track to measure and the goals it has.
struct Case
{
    QString kind;
    bench::DemoTrack track;
    /// Why this track, when its kind does not say.
    QString note;
    double maxRatio;
    /// No goal for the redraws when not set.
    std::optional<double> maxRedraws;
};

/// What the rounds measured of a case.
struct Measured
{
    QList<double> app, appDrawnElsewhere, alone, redraws;
};

/// One turn of the application (`program`, an app_probe) and one of libmpv
/// alone on the case's track.
bool measureRound(bench::AppWorld &world, const QString &program, const Case &measuring, Measured &measured)
{
    QProcessEnvironment environment = world.environment(true);
    environment.insert(QStringLiteral("VORSAI_PROBE"), QStringLiteral("play"));
    environment.insert(QStringLiteral("VORSAI_PROBE_TRACK"), measuring.track.title);
    {
        bench::Child app(program, world.appArguments(), environment);
        if (!app.waitFor("playing ")) {
            std::fprintf(stderr, "The application did not play “%s”.\n", qPrintable(measuring.track.title));
            return false;
        }
        const Cpu used = cpuPercent(app);
        measured.app << used.total;
        measured.appDrawnElsewhere << used.total - used.rasterizer;
        if (const auto frames = app.waitFor("redraws ", 5000))
            measured.redraws << frames->text.mid(8).toDouble();
    }
    bench::Child alone(world.program("mpv_alone"), { measuring.track.audioUrl }, world.environment(false));
    if (!alone.waitFor("playing")) {
        std::fprintf(stderr, "libmpv alone did not play %s.\n", qPrintable(measuring.track.audioUrl));
        return false;
    }
    measured.alone << cpuPercent(alone).total;
    std::fprintf(stderr, "%s: application %.1f %%, libmpv alone %.1f %%, %.1f redraws a second\n",
        qPrintable(measuring.kind), measured.app.last(), measured.alone.last(),
        measured.redraws.isEmpty() ? -1.0 : measured.redraws.last());
    return true;
}

QString minutesOf(double seconds)
{
    const int whole = int(seconds + 0.5);
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

void print(const Case &measuring, const Measured &measured)
{
    const bench::Spread app = bench::spreadOf(measured.app);
    const bench::Spread alone = bench::spreadOf(measured.alone);
    const bench::Spread elsewhere = bench::spreadOf(measured.appDrawnElsewhere);
    const double redraws = bench::spreadOf(measured.redraws).median;
    std::printf("%s “%s” (%s)%s\n", qPrintable(measuring.kind), qPrintable(measuring.track.title),
        qPrintable(minutesOf(measuring.track.seconds)), qPrintable(measuring.note));
    std::printf("  %-24s %5.1f / %5.1f\n", "libmpv alone", alone.min, alone.median);
    std::printf("  %-24s %5.1f / %5.1f   %4.1fx libmpv alone (goal: at most %gx)\n", "application", app.min,
        app.median, app.median / alone.median, measuring.maxRatio);
    std::printf("  %-24s %5.1f / %5.1f   %4.1fx libmpv alone (where a GPU draws the window)\n",
        "without the rasterizer", elsewhere.min, elsewhere.median, elsewhere.median / alone.median);
    if (measuring.maxRedraws)
        std::printf(
            "  %-24s %5.1f (goal: at most %g)\n", "window redraws a second", redraws, *measuring.maxRedraws);
    else
        std::printf("  %-24s %5.1f\n", "window redraws a second", redraws);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 3;
    auto world = bench::AppWorld::start();
    if (!world)
        return 1;
    const QList<bench::DemoTrack> catalogue = bench::demoTracks(world->baseUrl());
    const auto mix = bench::titled(catalogue, QStringLiteral("Night Shift Mix 014"));
    const auto shortTrack = bench::longestShortTrack(catalogue);
    if (!mix || !shortTrack)
        return 1;

    const QList<Case> cases { { QStringLiteral("Mix"), *mix, {}, 4, 1.5 },
        { QStringLiteral("Short track"), *shortTrack,
            QStringLiteral(", the catalogue's longest below ten minutes"), 6, {} } };
    // VORSAI_BENCH_BEFORE may name the app_probe of an earlier build: it then
    // takes its turn in every round too, so a change is measured against
    // what it replaced under the same load.
    QStringList programs { world->program("app_probe") };
    if (const QString before = qEnvironmentVariable("VORSAI_BENCH_BEFORE"); !before.isEmpty())
        programs.prepend(before);
    QList<QList<Measured>> measured(programs.size(), QList<Measured>(cases.size()));
    for (int round = 0; round < rounds; ++round) {
        for (qsizetype i = 0; i < cases.size(); ++i) {
            for (qsizetype p = 0; p < programs.size(); ++p) {
                if (!measureRound(*world, programs[p], cases[i], measured[p][i]))
                    return 1;
            }
        }
    }

    for (qsizetype p = 0; p < programs.size(); ++p) {
        std::printf("%s\n", qPrintable(programs[p]));
        std::printf(
            "CPU while a track plays, %% of one core over 10 s (min / median of %d interleaved runs)\n",
            rounds);
        for (qsizetype i = 0; i < cases.size(); ++i)
            print(cases[i], measured[p][i]);
    }
    return 0;
}
