// The benchmarks' yardstick: libmpv alone, audio only, playing one address
// with the null audio output and nothing else watching it. It prints
// "playing" once the file plays and then waits until it is ended.
//
// Given seek targets (seconds), it then seeks to each in turn, a second after
// the audio arrived at the one before, and prints "seek <milliseconds>" for
// each: from the request to the audio playing at the new place (the rule of
// bench/seek_latency.cpp), and "done" after the last.

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mpv/client.h>
#include <optional>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

/// Seeks to the targets one after another and says how long each took.
class Seeks
{
public:
    explicit Seeks(std::vector<double> targets)
        : m_targets(std::move(targets))
    { }

    [[nodiscard]] bool any() const { return !m_targets.empty(); }

    /// Seconds until the next seek is due; negative while none is (one runs, or none is left).
    [[nodiscard]] double wait() const
    {
        if (!m_nextAt)
            return -1;
        return std::max(0.0, std::chrono::duration<double>(*m_nextAt - Clock::now()).count());
    }

    /// Starts the next seek a second after the file began playing or the last seek arrived.
    void playing()
    {
        if (any())
            m_nextAt = Clock::now() + std::chrono::seconds(1);
    }

    /// Starts the next seek when it is due; false once all have been made.
    bool seekWhenDue(mpv_handle *mpv)
    {
        if (!m_nextAt || Clock::now() < *m_nextAt)
            return true;
        if (m_next == m_targets.size())
            return false;
        double target = m_targets[m_next];
        m_nextAt.reset();
        m_seeking = true;
        m_requested = Clock::now();
        mpv_set_property_async(mpv, 0, "time-pos", MPV_FORMAT_DOUBLE, &target);
        return true;
    }

    /// A position mpv reported while playing.
    void position(double seconds)
    {
        if (!m_seeking)
            return;
        // mpv says the target itself as soon as it takes the seek, before any
        // audio from there; a position near it that differs is audio playing there.
        const double target = m_targets[m_next];
        if (std::abs(seconds - target) >= 1 || std::llround(seconds * 1e6) == std::llround(target * 1e6))
            return;
        const auto took = std::chrono::duration<double, std::milli>(Clock::now() - m_requested);
        std::printf("seek %.1f\n", took.count());
        std::fflush(stdout);
        m_seeking = false;
        ++m_next;
        playing();
    }

private:
    std::vector<double> m_targets;
    std::size_t m_next = 0;
    bool m_seeking = false;
    Clock::time_point m_requested;
    std::optional<Clock::time_point> m_nextAt;
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "Usage: mpv_alone <address> [seek target in seconds]...\n");
        return 2;
    }
    std::setlocale(LC_NUMERIC, "C");
    std::vector<double> targets;
    for (int i = 2; i < argc; ++i)
        targets.push_back(std::strtod(argv[i], nullptr));
    Seeks seeks(std::move(targets));

    mpv_handle *mpv = mpv_create();
    if (!mpv)
        return 1;
    mpv_set_option_string(mpv, "ao", "null");
    mpv_set_option_string(mpv, "vo", "null");
    mpv_set_option_string(mpv, "video", "no");
    mpv_set_option_string(mpv, "loop-file", "inf");
    if (mpv_initialize(mpv) < 0)
        return 1;
    if (seeks.any()) {
        mpv_observe_property(mpv, 1, "time-pos", MPV_FORMAT_DOUBLE);
        mpv_observe_property(mpv, 2, "pause", MPV_FORMAT_FLAG);
    }
    const char *load[] = { "loadfile", argv[1], nullptr };
    mpv_command(mpv, load);
    bool started = false;
    bool paused = false;
    for (;;) {
        const mpv_event *event = mpv_wait_event(mpv, seeks.wait());
        if (event->event_id == MPV_EVENT_PLAYBACK_RESTART && !std::exchange(started, true)) {
            std::printf("playing\n");
            std::fflush(stdout);
            seeks.playing();
        } else if (event->event_id == MPV_EVENT_PROPERTY_CHANGE) {
            const auto *property = static_cast<const mpv_event_property *>(event->data);
            if (property->format == MPV_FORMAT_FLAG)
                paused = *static_cast<const int *>(property->data) != 0;
            else if (property->format == MPV_FORMAT_DOUBLE && !paused)
                seeks.position(*static_cast<const double *>(property->data));
        } else if (event->event_id == MPV_EVENT_SHUTDOWN) {
            break;
        }
        if (started && !seeks.seekWhenDue(mpv)) {
            std::printf("done\n");
            std::fflush(stdout);
            break;
        }
    }
    mpv_terminate_destroy(mpv);
    return 0;
}
