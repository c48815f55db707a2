// How soon a seek is heard: the two-hour demo mix "Tidewater Sessions (2h)"
// plays from the development service through the application's player stack
// (VorPlayer over MpvAudioEngine, null audio output, no window), and seeks to
// targets spread over the mix, forwards and back, as a click on the slider or
// on a chapter does. Each seek counts from VorPlayer::seek() to the audio
// playing at the new place: a position reported while playing, within a
// second of the target, other than the target itself (which mpv says as soon
// as it takes the seek, before any audio from there). libmpv alone
// (mpv_alone) makes the same seeks on the same address, by the same rule;
// the two take turns. A seek follows a second after the one before arrived.
// Usage: seek_latency [rounds]   (default 3)

#include "BenchSetup.h"
#include "DemoCatalogue.h"
#include "TaskRunner.h"
#include "player/MpvAudioEngine.h"
#include "player/VorPlayer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>

using namespace std::chrono_literals;

namespace {

constexpr int seekCount = 15;

/// Targets in whole milliseconds, spread over the mix (away from its ends)
/// at random but the same on every run, each a minute or more from the one
/// before, so that every seek jumps.
QList<qint64> seekTargets(double mixSeconds)
{
    std::mt19937 random(2020);
    const qint64 first = 30'000, last = qint64(mixSeconds * 1000) - 60'000;
    std::uniform_int_distribution<qint64> anywhere(first, last);
    QList<qint64> targets;
    qint64 previous = 0;
    while (targets.size() < seekCount) {
        const qint64 target = anywhere(random);
        if (std::abs(target - previous) < 60'000)
            continue;
        targets << target;
        previous = target;
    }
    return targets;
}

/// Runs the event loop until `arrived` holds after a change of the player's
/// position or playing state, or `timeout` has passed; says whether it held.
bool runUntil(VorPlayer &player, const std::function<bool()> &arrived, std::chrono::milliseconds timeout)
{
    QEventLoop loop;
    const auto check = [&] {
        if (arrived())
            loop.quit();
    };
    const auto moved = QObject::connect(&player, &VorPlayer::positionChanged, &loop, check);
    const auto started = QObject::connect(&player, &VorPlayer::playingChanged, &loop, check);
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    if (!arrived())
        loop.exec();
    QObject::disconnect(moved);
    QObject::disconnect(started);
    return arrived();
}

/// Lets the player play on for `time`.
void playOn(std::chrono::milliseconds time)
{
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

/// The seeks through the application's player, in milliseconds each.
QList<double> seekWithThePlayer(const bench::DemoTrack &mix, const QList<qint64> &targets)
{
    VorPlayer player(testing::wait(MpvAudioEngine::startInBackground()));
    const Track track = Track::fromJson(Json {
        { "id", 1 }, { "title", mix.title.toStdString() }, { "audio_url", mix.audioUrl.toStdString() } });
    player.playTrack(track, { track });
    if (!runUntil(
            player, [&] { return player.playing() && player.position() > 0us; }, 30s)) {
        std::fprintf(stderr, "The player did not play the mix.\n");
        return {};
    }
    QList<double> took;
    for (const qint64 target : targets) {
        playOn(1s);
        const AudioEngine::Duration at = std::chrono::milliseconds(target);
        QElapsedTimer clock;
        clock.start();
        player.seek(double(target));
        const bool arrived = runUntil(
            player,
            [&] {
                const auto off = player.position() - at;
                return player.playing() && off != 0us && off > -1s && off < 1s;
            },
            10s);
        if (!arrived) {
            std::fprintf(stderr, "The player did not arrive at %lld ms.\n", static_cast<long long>(target));
            return {};
        }
        took << double(clock.nsecsElapsed()) / 1e6;
    }
    return took;
}

/// The same seeks by libmpv alone.
QList<double> seekWithMpvAlone(const bench::DemoTrack &mix, const QList<qint64> &targets)
{
    QStringList arguments { mix.audioUrl };
    for (const qint64 target : targets)
        arguments << QString::number(double(target) / 1000, 'f', 3);
    bench::Child alone(QCoreApplication::applicationDirPath() + QStringLiteral("/mpv_alone"), arguments,
        QProcessEnvironment::systemEnvironment());
    QList<double> took;
    for (qsizetype i = 0; i < targets.size(); ++i) {
        const auto line = alone.waitFor("seek ", 30000);
        if (!line) {
            std::fprintf(
                stderr, "libmpv alone did not arrive at %lld ms.\n", static_cast<long long>(targets[i]));
            return {};
        }
        took << line->text.mid(5).toDouble();
    }
    return took;
}

double maxOf(const QList<double> &values)
{
    return values.isEmpty() ? 0 : *std::max_element(values.cbegin(), values.cend());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 3;
    qputenv("VORSAI_AUDIO_OUTPUT", "null");
    const auto service = bench::startDemoService();
    if (!service)
        return 1;
    const auto mix = bench::titled(bench::demoTracks(service->baseUrl().toString(QUrl::StripTrailingSlash)),
        QStringLiteral("Tidewater Sessions (2h)"));
    if (!mix)
        return 1;
    const QList<qint64> targets = seekTargets(mix->seconds);

    QList<double> player, mpvAlone;
    for (int round = 0; round < rounds; ++round) {
        const QList<double> byPlayer = seekWithThePlayer(*mix, targets);
        const QList<double> byMpv = seekWithMpvAlone(*mix, targets);
        if (byPlayer.isEmpty() || byMpv.isEmpty())
            return 1;
        player << byPlayer;
        mpvAlone << byMpv;
        std::fprintf(stderr, "round %d: the player %.1f ms, libmpv alone %.1f ms (medians)\n", round,
            bench::spreadOf(byPlayer).median, bench::spreadOf(byMpv).median);
    }

    int forwards = 0;
    for (qsizetype i = 1; i < targets.size(); ++i)
        forwards += targets[i] > targets[i - 1];
    std::printf("Seeks in “%s” (%d targets, %d forwards and %d back after the first, %d interleaved runs):\n"
                "time from the seek to audio at the new place, ms (median / max)\n",
        qPrintable(mix->title), int(targets.size()), forwards, int(targets.size()) - 1 - forwards, rounds);
    std::printf("  %-24s %6.1f / %6.1f\n", "libmpv alone", bench::spreadOf(mpvAlone).median, maxOf(mpvAlone));
    std::printf("  %-24s %6.1f / %6.1f   (goal: median at most 300 ms on loopback)\n", "application's player",
        bench::spreadOf(player).median, maxOf(player));
    return 0;
}
