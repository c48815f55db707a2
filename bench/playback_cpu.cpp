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
//
// A third case weighs the sound's filters: the short track played by the
// application with the same loudness for every track and the equaliser
// (preset Club) on, and with both off, in turns with libmpv alone; what the
// filters add should be at most half of what libmpv alone costs.
// Usage: playback_cpu [rounds]   (default 3)

#include "BenchSetup.h"
#include "DemoCatalogue.h"

#include <QCoreApplication>
#include <QSettings>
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

/// The sound's preferences an application run starts with.
struct SoundChoice
{
    bool evenLoudness;
    bool equalizer;
};

/// The application playing `track` from its start, signed in, with `sound`
/// in its state file; what it cost, or nothing when it did not play.
std::optional<Cpu> applicationCpu(bench::AppWorld &world, const bench::DemoTrack &track,
    std::optional<SoundChoice> sound, std::optional<double> *redraws = nullptr)
{
    QProcessEnvironment environment = world.environment(true);
    environment.insert(QStringLiteral("VORSAI_PROBE"), QStringLiteral("play"));
    environment.insert(QStringLiteral("VORSAI_PROBE_TRACK"), track.title);
    if (sound) {
        // Where the application keeps its state: the configuration folder's Vorsai/state.conf.
        QSettings state(
            environment.value(QStringLiteral("XDG_CONFIG_HOME")) + QStringLiteral("/Vorsai/state.conf"),
            QSettings::IniFormat);
        state.setValue(QStringLiteral("sound/evenLoudness"), sound->evenLoudness);
        state.setValue(QStringLiteral("sound/equalizer"), sound->equalizer);
        state.setValue(QStringLiteral("sound/equalizerPreset"), QStringLiteral("club"));
    }
    bench::Child app(world.program("app_probe"), world.appArguments(), environment);
    if (!app.waitFor("playing ")) {
        std::fprintf(stderr, "The application did not play “%s”.\n", qPrintable(track.title));
        return std::nullopt;
    }
    const Cpu used = cpuPercent(app);
    if (redraws) {
        if (const auto frames = app.waitFor("redraws ", 5000))
            *redraws = frames->text.mid(8).toDouble();
    }
    return used;
}

/// libmpv alone playing `track`; nothing when it did not play.
std::optional<double> aloneCpu(bench::AppWorld &world, const bench::DemoTrack &track)
{
    bench::Child alone(world.program("mpv_alone"), { track.audioUrl }, world.environment(false));
    if (!alone.waitFor("playing")) {
        std::fprintf(stderr, "libmpv alone did not play %s.\n", qPrintable(track.audioUrl));
        return std::nullopt;
    }
    return cpuPercent(alone).total;
}

/// One turn of the application and one of libmpv alone on the case's track.
bool measureRound(bench::AppWorld &world, const Case &measuring, Measured &measured)
{
    std::optional<double> redraws;
    const auto used = applicationCpu(world, measuring.track, std::nullopt, &redraws);
    if (!used)
        return false;
    measured.app << used->total;
    measured.appDrawnElsewhere << used->total - used->rasterizer;
    if (redraws)
        measured.redraws << *redraws;
    const auto alone = aloneCpu(world, measuring.track);
    if (!alone)
        return false;
    measured.alone << *alone;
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

/// What the rounds of the sound's case measured.
struct Shaping
{
    QList<double> plain, shaped, alone;
};

/// The application with the sound plain, then shaped, then libmpv alone.
bool measureShaping(bench::AppWorld &world, const bench::DemoTrack &track, Shaping &measured)
{
    const auto plain = applicationCpu(world, track, SoundChoice { false, false });
    const auto shaped = applicationCpu(world, track, SoundChoice { true, true });
    const auto alone = aloneCpu(world, track);
    if (!plain || !shaped || !alone)
        return false;
    measured.plain << plain->total;
    measured.shaped << shaped->total;
    measured.alone << *alone;
    std::fprintf(stderr, "Sound: plain %.1f %%, shaped %.1f %%, libmpv alone %.1f %%\n", plain->total,
        shaped->total, *alone);
    return true;
}

void print(const bench::DemoTrack &track, const Shaping &measured)
{
    const bench::Spread plain = bench::spreadOf(measured.plain);
    const bench::Spread shaped = bench::spreadOf(measured.shaped);
    const bench::Spread alone = bench::spreadOf(measured.alone);
    constexpr double maxShare = 0.5;
    std::printf("Sound's filters on “%s” (the same loudness and the equaliser on, against both off)\n",
        qPrintable(track.title));
    std::printf("  %-24s %5.1f / %5.1f\n", "libmpv alone", alone.min, alone.median);
    std::printf("  %-24s %5.1f / %5.1f\n", "application, plain", plain.min, plain.median);
    std::printf("  %-24s %5.1f / %5.1f\n", "application, shaped", shaped.min, shaped.median);
    std::printf("  %-24s %+5.1f         %+4.0f %% of libmpv alone (goal: at most %+g %%)\n",
        "the filters add", shaped.median - plain.median, 100 * (shaped.median - plain.median) / alone.median,
        100 * maxShare);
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
    QList<Measured> measured(cases.size());
    for (int round = 0; round < rounds; ++round) {
        for (qsizetype i = 0; i < cases.size(); ++i) {
            if (!measureRound(*world, cases[i], measured[i]))
                return 1;
        }
    }

    Shaping shaping;
    for (int round = 0; round < rounds; ++round) {
        if (!measureShaping(*world, *shortTrack, shaping))
            return 1;
    }

    std::printf(
        "CPU while a track plays, %% of one core over 10 s (min / median of %d interleaved runs)\n", rounds);
    for (qsizetype i = 0; i < cases.size(); ++i)
        print(cases[i], measured[i]);
    print(*shortTrack, shaping);
    return 0;
}
