// The CPU a playing track costs: the application (signed in, Home shown, the
// first card's play button pressed) against libmpv alone (mpv_alone) playing
// the same address, both with the null audio output. Each is measured over
// ten seconds from one second after its playback began; the two take turns.
// Where Mesa's software rasterizer draws the window (no GPU, as under Xvfb),
// the application's figure is also given without its rasterizer threads: what
// the application itself costs where a GPU draws.
// Usage: playback_cpu [rounds]   (default 3)

#include "BenchSetup.h"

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

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 3;
    auto world = bench::AppWorld::start();
    if (!world)
        return 1;

    QList<double> appCpu, appDrawnElsewhere, mpvCpu, redraws;
    for (int round = 0; round < rounds; ++round) {
        QProcessEnvironment environment = world->environment(true);
        environment.insert(QStringLiteral("VORSAI_PROBE"), QStringLiteral("play"));
        bench::Child app(world->program("app_probe"), world->appArguments(), environment);
        const auto playing = app.waitFor("playing ");
        if (!playing) {
            std::fprintf(stderr, "The application did not play a track.\n");
            return 1;
        }
        const QString audio = QString::fromUtf8(playing->text.mid(8));
        const Cpu used = cpuPercent(app);
        appCpu << used.total;
        appDrawnElsewhere << used.total - used.rasterizer;
        if (const auto frames = app.waitFor("redraws ", 5000))
            redraws << frames->text.mid(8).toDouble();

        bench::Child alone(world->program("mpv_alone"), { audio }, world->environment(true));
        if (!alone.waitFor("playing")) {
            std::fprintf(stderr, "libmpv alone did not play %s.\n", qPrintable(audio));
            return 1;
        }
        mpvCpu << cpuPercent(alone).total;
        std::fprintf(stderr, "round %d: application %.1f %%, libmpv alone %.1f %%\n", round, appCpu.last(),
            mpvCpu.last());
    }

    const bench::Spread app = bench::spreadOf(appCpu);
    const bench::Spread alone = bench::spreadOf(mpvCpu);
    std::printf(
        "CPU while a track plays, %% of one core over 10 s (min / median of %d interleaved runs)\n", rounds);
    std::printf("  %-24s %5.1f / %5.1f\n", "libmpv alone", alone.min, alone.median);
    std::printf("  %-24s %5.1f / %5.1f   %4.1fx libmpv alone (goal: at most 4x)\n", "application", app.min,
        app.median, app.median / alone.median);
    const bench::Spread elsewhere = bench::spreadOf(appDrawnElsewhere);
    std::printf("  %-24s %5.1f / %5.1f   %4.1fx libmpv alone (where a GPU draws the window)\n",
        "without the rasterizer", elsewhere.min, elsewhere.median, elsewhere.median / alone.median);
    std::printf("  window redraws a second while playing (median): %.1f\n", bench::spreadOf(redraws).median);
    return 0;
}
