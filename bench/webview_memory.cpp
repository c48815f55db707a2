// The memory that SoundCloud's card costs: the resident (RSS) and proportional
// (PSS) memory of this process and of every process below it (the program a
// page runs in, the web engine's helper processes), before a card exists,
// while a card shows a player page (a stand-in page served on loopback), and
// 30 s after the card is destroyed (goal: at most 20 MiB more in all than
// before the card).
//
// It runs on a private X server, as the web view needs a real display. As root
// set QTWEBENGINE_DISABLE_SANDBOX=1 (Chromium starts no sandbox for root).

#include "FakeAudioEngine.h"
#include "FakeService.h"
#include "ProcessTree.h"
#include "QmlHarness.h"
#include "SampleTracks.h"
#include "TaskRunner.h"
#include "VirtualDisplay.h"
#include "config/SoundCloudSettings.h"
#include "platform/WebViewRuntime.h"
#include "player/VorPlayer.h"
#include "ui/ScreenContext.h"
#include "ui/track/SoundCloudLaunchCardState.h"

#include <QGuiApplication>
#include <QTest>
#include <cstdio>
#include <unistd.h>

namespace {

const QByteArray playerPage = R"(<!doctype html><html><body style="background:#223;color:#fff">
<h1>Stand-in player</h1><canvas id="c" width="600" height="200"></canvas>
<script>const g = document.getElementById("c").getContext("2d");
for (let i = 0; i < 600; i += 4) { g.fillStyle = "#99c2ff"; g.fillRect(i, 100 - (i % 80), 3, 2 * (i % 80)); }</script>
</body></html>)";

const QByteArray cardQml = R"(
import QtQuick
import Vorsai

Item {
    required property var inputs

    SoundCloudLaunchCard {
        objectName: "soundCloudCard"
        width: 720
        track: parent.inputs.track
    }
}
)";

constexpr double growthGoalMiB = 20;

/// Prints the memory of this process and those below it; their total PSS in MiB.
double report(const char *moment)
{
    const pid_t self = ::getpid();
    const processes::Memory own = processes::memoryOf(self);
    qint64 helpersRss = 0;
    qint64 helpersPss = 0;
    int helpers = 0;
    int others = 0;
    const int renderers = int(processes::webRenderers(self).size());
    for (const processes::Process &process : processes::descendants(self)) {
        const processes::Memory memory = processes::memoryOf(process.pid);
        helpersRss += memory.rssKiB;
        helpersPss += memory.pssKiB;
        helpers += process.commandLine.contains("QtWebEngineProcess") ? 1 : 0;
        ++others;
    }
    const double total = (own.pssKiB + helpersPss) / 1024.0;
    std::printf("%-22s application RSS %7.1f MiB PSS %7.1f MiB | %d processes below (%d web engine, %d page) "
                "RSS %7.1f MiB PSS %7.1f MiB | total PSS %7.1f MiB\n",
        moment, own.rssKiB / 1024.0, own.pssKiB / 1024.0, others, helpers, renderers, helpersRss / 1024.0,
        helpersPss / 1024.0, total);
    std::fflush(stdout);
    return total;
}

} // namespace

int main(int argc, char *argv[])
{
    VirtualDisplay display;
    if (!display.start()) {
        std::fprintf(stderr, "No virtual display: %s\n", qPrintable(display.error()));
        return 1;
    }
    webview::prepare();
    QGuiApplication application(argc, argv);
    if (!webview::runtimeVersion()) {
        std::fprintf(stderr, "%s\n", qPrintable(webview::unavailableReason()));
        return 1;
    }

    FakeService service;
    service.on(QStringLiteral("/player/"), ScriptedAnswer::raw(200, "text/html", playerPage));
    VorPlayer player(new FakeAudioEngine);
    SoundCloudSettings places;
    places.setPlayerUrl(service.baseUrl());
    ScreenContext services;
    services.setPlayer(&player);
    services.setSoundCloud(&places);
    const Track track = Track::fromJson(samples::track(
        1, { { "external_source", "soundcloud" }, { "external_url", "https://soundcloud.com/dj/set" } }));

    // A window of the same size with the same module loaded, so that only the
    // card makes the difference.
    auto qml = std::make_unique<QmlHarness>();
    qml->create("import QtQuick\nItem {}");
    QTest::qWait(1000);
    const double before = report("before the card");

    qml->create(cardQml,
        { { QStringLiteral("context"), QVariant::fromValue(&services) },
            { QStringLiteral("inputs"),
                QVariantMap { { QStringLiteral("track"), QVariant::fromValue(track) } } } });
    if (!service.waitForRequests(1, 20000)) {
        std::fprintf(stderr, "The player page was not requested.\n");
        return 1;
    }
    QTest::qWait(3000); // the page drawn, the page process settled
    report("while the card shows");

    qml.reset();
    qml = std::make_unique<QmlHarness>();
    qml->create("import QtQuick\nItem {}");
    testing::spinUntil([] { return processes::webRenderers(::getpid()).isEmpty(); }, 15000);
    QTest::qWait(30000);
    const double growth = report("30 s after the card") - before;
    const bool held = growth <= growthGoalMiB;
    std::printf("%s: total PSS %+.1f MiB after the card, goal at most %+.0f MiB\n", held ? "PASS" : "FAIL",
        growth, growthGoalMiB);
    return held ? 0 : 1;
}
