// The playback benchmark's yardstick: libmpv alone, audio only, playing one
// address with the null audio output and nothing watching it. It prints
// "playing" once the file plays and then waits until it is ended.

#include <clocale>
#include <cstdio>
#include <cstring>
#include <mpv/client.h>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "Usage: mpv_alone <address>\n");
        return 2;
    }
    std::setlocale(LC_NUMERIC, "C");
    mpv_handle *mpv = mpv_create();
    if (!mpv)
        return 1;
    mpv_set_option_string(mpv, "ao", "null");
    mpv_set_option_string(mpv, "vo", "null");
    mpv_set_option_string(mpv, "video", "no");
    mpv_set_option_string(mpv, "loop-file", "inf");
    if (mpv_initialize(mpv) < 0)
        return 1;
    const char *load[] = { "loadfile", argv[1], nullptr };
    mpv_command(mpv, load);
    for (;;) {
        const mpv_event *event = mpv_wait_event(mpv, -1);
        if (event->event_id == MPV_EVENT_PLAYBACK_RESTART) {
            std::printf("playing\n");
            std::fflush(stdout);
        } else if (event->event_id == MPV_EVENT_SHUTDOWN) {
            break;
        }
    }
    mpv_terminate_destroy(mpv);
    return 0;
}
