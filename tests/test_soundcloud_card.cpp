// The SoundCloud card: which outside addresses count as SoundCloud's, that the
// built-in player is stopped before anything else, the address of the
// embedded player, the fallback and its button, and the real web view on a
// private X server: a stand-in player page served by the FakeService loads,
// may open no window and no page on another host, and leaves no page process
// behind when the card goes.
#include "FakeAudioEngine.h"
#include "FakeBrowser.h"
#include "FakeService.h"
#include "ProcessTree.h"
#include "QmlHarness.h"
#include "Requirements.h"
#include "SampleTracks.h"
#include "TaskRunner.h"
#include "VirtualDisplay.h"
#include "config/SoundCloudSettings.h"
#include "platform/WebPageProcess.h"
#include "platform/WebViewRuntime.h"
#include "player/VorPlayer.h"
#include "ui/ScreenContext.h"
#include "ui/track/SoundCloudLaunchCardState.h"

#include <QCoroTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTest>
#include <QTimer>
#include <unistd.h>

namespace {

/// Whether this run has the X server that the real web view needs.
bool haveDisplay = false;

const QString notSoundCloud = QStringLiteral("This SoundCloud track has no valid external URL.");

Track soundCloudTrack(const std::optional<QString> &externalUrl)
{
    Json extra = { { "external_source", "soundcloud" }, { "audio_url", nullptr } };
    if (externalUrl)
        extra["external_url"] = externalUrl->toStdString();
    return Track::fromJson(samples::track(7, extra));
}

/// An engine whose stop takes a while, as libmpv's does, so a caller that
/// does not wait for it is caught.
class SlowStopEngine : public FakeAudioEngine
{
public:
    QCoro::Task<> stop() override
    {
        calls << QStringLiteral("stop begun");
        QTimer timer;
        timer.setSingleShot(true);
        timer.start(60);
        co_await timer;
        co_await FakeAudioEngine::stop();
    }
};

/// A web view that records what the card asks of it, in order, next to what
/// the audio engine had been asked by then, and fails where it is told to.
class FakeWebView : public WebView
{
public:
    explicit FakeWebView(const FakeAudioEngine *engine)
        : m_engine(engine)
    { }

    QStringList calls;
    /// The engine's calls when the card first asked the web view anything.
    QStringList engineCallsAtFirstCall;
    /// The operation that fails ("runtime", "initialise", "popups", "load")
    /// and the text it fails with.
    QString failAt;
    QString failure;
    QUrl loaded;

    std::optional<QString> runtimeVersion() const override
    {
        record(QStringLiteral("runtime"));
        if (failAt == u"runtime")
            return std::nullopt;
        return QStringLiteral("108.0");
    }
    QString unavailableReason() const override { return failure; }
    QCoro::Task<> initialise() override
    {
        step(QStringLiteral("initialise"));
        co_return;
    }
    QCoro::Task<> denyPopups() override
    {
        step(QStringLiteral("popups"));
        co_return;
    }
    QCoro::Task<> load(QUrl address) override
    {
        step(QStringLiteral("load"));
        loaded = address;
        co_return;
    }
    void dispose() override { record(QStringLiteral("dispose")); }

private:
    void record(const QString &call) const
    {
        auto *self = const_cast<FakeWebView *>(this);
        if (self->calls.isEmpty())
            self->engineCallsAtFirstCall = m_engine->calls;
        self->calls << call;
    }
    void step(const QString &call)
    {
        record(call);
        if (failAt == call)
            throw std::runtime_error(failure.toStdString());
    }

    const FakeAudioEngine *m_engine;
};

/// A card's state with its dependencies: a player over a slow engine that
/// plays a track, a browser stand-in and the fake web view.
struct CardWorld
{
    SlowStopEngine *engine = new SlowStopEngine;
    VorPlayer player { engine };
    FakeBrowser browser;
    SoundCloudSettings places;
    ScreenContext services;
    FakeWebView webView { engine };
    std::unique_ptr<SoundCloudLaunchCardState> card = std::make_unique<SoundCloudLaunchCardState>();

    explicit CardWorld(const std::optional<QString> &externalUrl)
    {
        const auto playing = Track::fromJson(samples::track(1));
        const QList<Track> queue { playing };
        testing::wait(player.playTrackAsync(playing, queue));
        engine->calls.clear();
        services.setLauncher(&browser);
        services.setSoundCloud(&places);
        services.setPlayer(&player);
        card->setContext(&services);
        card->setWebView(&webView);
        card->setTrack(soundCloudTrack(externalUrl));
    }
};

const QByteArray cardQml = R"(
import QtQuick
import Vorsai

Item {
    id: root

    required property var inputs

    SoundCloudLaunchCard {
        objectName: "soundCloudCard"
        width: 720
        track: root.inputs.track
    }
}
)";

/// Shows a card for a SoundCloud track at `externalUrl` in `qml`; its state,
/// or null when the card could not be made.
SoundCloudLaunchCardState *showCard(QmlHarness &qml, ScreenContext &services, const QString &externalUrl)
{
    const QVariantMap inputs { { QStringLiteral("track"),
        QVariant::fromValue(soundCloudTrack(externalUrl)) } };
    if (!qml.create(cardQml,
            { { QStringLiteral("context"), QVariant::fromValue(&services) },
                { QStringLiteral("inputs"), inputs } }))
        return nullptr;
    return qml.root()->findChild<SoundCloudLaunchCardState *>(QStringLiteral("soundCloudCardState"));
}

/// The stand-in player page: it tries to open a window by script, frames a
/// page of the other host (frames may load what they like) and then sends the
/// whole page to that other host, which the card must refuse.
QByteArray standInPlayerPage(const QString &otherHost)
{
    return QStringLiteral(R"(<!doctype html><html><head><title>Stand-in player</title></head><body>
<p id="track">stand-in</p>
<iframe src="%1/frame"></iframe>
<script>
const opened = window.open("/popup-by-script");
fetch("/report?windowOpened=" + (opened !== null)).then(() => {
    setTimeout(() => { location.href = "%1/elsewhere"; }, 200);
});
</script></body></html>)")
        .arg(otherHost)
        .toUtf8();
}

} // namespace

class SoundCloudCardTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The page is a window of its own, over everything of ours: what an
    // open pop-up covers is cut out of it, or the pop-up would show behind.
    void popUpsAreCutOutOfThePage_data()
    {
        QTest::addColumn<QByteArray>("popup"); // QML of a pop-up over the page, if any
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QRect>("left"); // what stays of the page at (100, 100) 400×200
        const QByteArray menu = "Menu { objectName: \"popup\"; x: 300; y: 0; width: 300; height: 300; "
                                "MenuItem { text: \"Play\" } }";
        QTest::newRow("nothing") << QByteArray() << false << QRect(0, 0, 400, 200);
        QTest::newRow("a menu over its right") << menu << true << QRect(0, 0, 200, 200);
        QTest::newRow("a modal dialog's shade")
            << QByteArray("Dialog { objectName: \"popup\"; modal: true; width: 100; height: 100 }") << true
            << QRect();
        QTest::newRow("a closed menu") << menu << false << QRect(0, 0, 400, 200);
    }
    void popUpsAreCutOutOfThePage()
    {
        QFETCH(QByteArray, popup);
        QFETCH(bool, opened);
        QFETCH(QRect, left);
        QmlHarness qml;
        QVERIFY(qml.create("import QtQuick\nimport QtQuick.Controls\nItem {\n" + popup + "\n}\n"));
        const QRect shown(100, 100, 400, 200);
        if (opened) {
            QObject *shownPopup = qml.root()->findChild<QObject *>(QStringLiteral("popup"));
            QVERIFY(shownPopup);
            QMetaObject::invokeMethod(shownPopup, "open");
        }
        const QRegion expected = left.isEmpty() ? QRegion() : QRegion(left);
        QTRY_COMPARE(webpage::uncovered(*qml.window(), shown), expected);
    }

    // SoundCloud's address: its domain or a sub-domain of it, whatever the
    // case, trimmed; nothing else, and nothing that does not parse.
    void soundCloudAddresses_data()
    {
        QTest::addColumn<std::optional<QString>>("externalUrl");
        QTest::addColumn<bool>("accepted");
        using Url = std::optional<QString>;
        QTest::newRow("the domain") << Url("https://soundcloud.com/artist/track") << true;
        QTest::newRow("a sub-domain") << Url("https://on.soundcloud.com/AbC12") << true;
        QTest::newRow("a deeper sub-domain") << Url("https://a.b.soundcloud.com/x") << true;
        QTest::newRow("upper case") << Url("HTTPS://M.SoundCloud.COM/artist/track") << true;
        QTest::newRow("blanks around") << Url("  \thttps://soundcloud.com/artist/track \n") << true;
        QTest::newRow("with a port") << Url("https://soundcloud.com:443/artist") << true;
        // The host alone decides; the player page is SoundCloud's either way.
        QTest::newRow("another scheme") << Url("ftp://soundcloud.com/artist/track") << true;
        QTest::newRow("look-alike") << Url("https://notsoundcloud.com/artist/track") << false;
        QTest::newRow("domain as a prefix") << Url("https://soundcloud.com.example.test/x") << false;
        QTest::newRow("domain in the path") << Url("https://example.test/soundcloud.com") << false;
        QTest::newRow("domain in the user") << Url("https://soundcloud.com@example.test/x") << false;
        QTest::newRow("no scheme, no host") << Url("soundcloud.com/artist/track") << false;
        QTest::newRow("path only") << Url("/artist/track") << false;
        QTest::newRow("no host") << Url("https:///artist") << false;
        QTest::newRow("unparsable") << Url("https://sound cloud.com/x") << false;
        QTest::newRow("unparsable bracket") << Url("https://[soundcloud.com/x") << false;
        QTest::newRow("blank") << Url("   ") << false;
        QTest::newRow("empty") << Url("") << false;
        QTest::newRow("absent") << Url() << false;
    }
    void soundCloudAddresses()
    {
        QFETCH(std::optional<QString>, externalUrl);
        QFETCH(bool, accepted);
        CardWorld world(externalUrl);
        testing::wait(world.card->startAsync());
        QCOMPARE(world.card->ready(), accepted);
        QCOMPARE(world.card->failed(), !accepted);
        if (accepted) {
            QCOMPARE(world.webView.calls, QStringList({ "runtime", "initialise", "popups", "load" }));
        } else {
            QCOMPARE(world.card->failure(), notSoundCloud);
            QVERIFY(world.webView.calls.isEmpty());
        }
    }

    // The domain is a setting of the window's services.
    void domainFromSettings()
    {
        CardWorld world(QStringLiteral("https://soundcloud.com/artist/track"));
        world.places.setDomain(QStringLiteral("Stand-In.Test"));
        testing::wait(world.card->startAsync());
        QCOMPARE(world.card->failure(), notSoundCloud);

        CardWorld other(QStringLiteral("https://player.stand-in.test/artist/track"));
        other.places.setDomain(QStringLiteral("stand-in.test"));
        testing::wait(other.card->startAsync());
        QVERIFY(other.card->ready());
    }

    // The built-in player stops, and the card waits for it, before anything
    // else, also when the card then shows its fallback.
    void stopsThePlayerFirst_data()
    {
        QTest::addColumn<QString>("externalUrl");
        QTest::addColumn<QString>("failAt");
        QTest::addColumn<bool>("webViewAsked");
        QTest::newRow("shown") << "https://soundcloud.com/a/b" << QString() << true;
        QTest::newRow("not SoundCloud") << "https://example.test/a/b" << QString() << false;
        QTest::newRow("no runtime") << "https://soundcloud.com/a/b"
                                    << "runtime" << true;
        QTest::newRow("load fails") << "https://soundcloud.com/a/b"
                                    << "load" << true;
    }
    void stopsThePlayerFirst()
    {
        QFETCH(QString, externalUrl);
        QFETCH(QString, failAt);
        QFETCH(bool, webViewAsked);
        CardWorld world(externalUrl);
        world.webView.failAt = failAt;
        world.webView.failure = QStringLiteral("It failed.");
        QVERIFY(world.player.playing());
        world.card->start();
        QVERIFY(!world.card->ready() && !world.card->failed()); // waiting for the engine
        QTRY_VERIFY(world.card->ready() || world.card->failed());
        QCOMPARE(world.engine->calls, QStringList({ "stop begun", "stop" }));
        QVERIFY(!world.player.playing());
        QCOMPARE(!world.webView.calls.isEmpty(), webViewAsked);
        if (webViewAsked)
            QCOMPARE(world.webView.engineCallsAtFirstCall, QStringList({ "stop begun", "stop" }));
    }

    // The card starts once; a second start (a rebuilt page) changes nothing.
    void startsOnce()
    {
        CardWorld world(QStringLiteral("https://soundcloud.com/a/b"));
        world.card->start();
        world.card->start();
        QTRY_VERIFY(world.card->ready());
        testing::wait(world.card->startAsync());
        QCOMPARE(world.engine->calls, QStringList({ "stop begun", "stop" }));
        QCOMPARE(world.webView.calls.count(QStringLiteral("load")), 1);
    }

    // A card closed while it waits for the player finds itself gone and
    // touches nothing.
    void closedWhileStarting()
    {
        CardWorld world(QStringLiteral("https://soundcloud.com/a/b"));
        QPointer<SoundCloudLaunchCardState> card = world.card.get();
        world.card->start();
        world.card.reset();
        QTRY_COMPARE(world.engine->calls, QStringList({ "stop begun", "stop" }));
        QTest::qWait(50);
        QVERIFY(!card);
        QVERIFY(world.webView.calls.isEmpty());
    }

    // A failing step ends the start with its text, without a leading
    // "Bad state: ", and the steps after it never run.
    void failures_data()
    {
        QTest::addColumn<QString>("failAt");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("calls");
        const QStringList all { "runtime", "initialise", "popups", "load" };
        QTest::newRow("no runtime")
            << "runtime"
            << "Qt WebEngine is not installed: its page process (QtWebEngineProcess) is missing."
            << "Qt WebEngine is not installed: its page process (QtWebEngineProcess) is missing."
            << all.mid(0, 1);
        QTest::newRow("initialise, state error") << "initialise"
                                                 << "Bad state: The view could not start."
                                                 << "The view could not start." << all.mid(0, 2);
        QTest::newRow("pop-ups") << "popups"
                                 << "Pop-ups stay on."
                                 << "Pop-ups stay on." << all.mid(0, 3);
        QTest::newRow("load, state error inside") << "load"
                                                  << "Load failed: Bad state: closed"
                                                  << "Load failed: closed" << all;
        QTest::newRow("only the first is removed") << "load"
                                                   << "Bad state: Bad state: twice"
                                                   << "Bad state: twice" << all;
    }
    void failures()
    {
        QFETCH(QString, failAt);
        QFETCH(QString, failure);
        QFETCH(QString, shown);
        QFETCH(QStringList, calls);
        CardWorld world(QStringLiteral("https://soundcloud.com/a/b"));
        world.webView.failAt = failAt;
        world.webView.failure = failure;
        testing::wait(world.card->startAsync());
        QVERIFY(world.card->failed());
        QVERIFY(!world.card->ready());
        QCOMPARE(world.card->failure(), shown);
        QCOMPARE(world.webView.calls, calls);
    }

    void playerAddress_data()
    {
        QTest::addColumn<QString>("playerUrl");
        QTest::addColumn<QString>("externalUrl");
        QTest::addColumn<QString>("address");
        const QString options
            = QStringLiteral("&color=%2399c2ff&auto_play=false&hide_related=true"
                             "&show_comments=false&show_user=true&show_reposts=false&visual=true");
        QTest::newRow("plain")
            << "https://w.soundcloud.com"
            << "https://soundcloud.com/artist/track"
            << "https://w.soundcloud.com/player/?url=https%3A%2F%2Fsoundcloud.com%2Fartist%2Ftrack" + options;
        QTest::newRow("blanks trimmed")
            << "https://w.soundcloud.com"
            << "  https://soundcloud.com/a b \t"
            << "https://w.soundcloud.com/player/?url=https%3A%2F%2Fsoundcloud.com%2Fa%20b" + options;
        QTest::newRow("non-ASCII as UTF-8")
            << "https://w.soundcloud.com"
            << "https://soundcloud.com/dj/café-ü€"
            << "https://w.soundcloud.com/player/?url=https%3A%2F%2Fsoundcloud.com%2Fdj%2"
               "Fcaf%C3%A9-%C3%BC%E2%82%AC"
                + options;
        QTest::newRow("query characters")
            << "https://w.soundcloud.com"
            << "https://soundcloud.com/a?x=1&y=2+3#top;$,"
            << "https://w.soundcloud.com/player/?url=https%3A%2F%2Fsoundcloud.com%2Fa%3Fx%"
               "3D1%26y%3D2%2B3%23top%3B%24%2C"
                + options;
        QTest::newRow("unreserved marks stay")
            << "https://w.soundcloud.com"
            << "https://soundcloud.com/-_.!~*'()"
            << "https://w.soundcloud.com/player/?url=https%3A%2F%2Fsoundcloud.com%2F-_.!~*'()" + options;
        QTest::newRow("percent itself")
            << "https://w.soundcloud.com"
            << "https://soundcloud.com/100%25"
            << "https://w.soundcloud.com/player/?url=https%3A%2F%2Fsoundcloud.com%2F100%2525" + options;
        QTest::newRow("stand-in with a port")
            << "http://127.0.0.1:8642/"
            << "https://soundcloud.com/a"
            << "http://127.0.0.1:8642/player/?url=https%3A%2F%2Fsoundcloud.com%2Fa" + options;
    }
    void playerAddress()
    {
        QFETCH(QString, playerUrl);
        QFETCH(QString, externalUrl);
        QFETCH(QString, address);
        QCOMPARE(soundcloud::playerAddress(QUrl(playerUrl), externalUrl), address);

        // The card hands exactly that address to its web view.
        CardWorld world(externalUrl);
        world.places.setPlayerUrl(QUrl(playerUrl));
        world.places.setDomain(QStringLiteral("soundcloud.com"));
        testing::wait(world.card->startAsync());
        QVERIFY(world.card->ready());
        QCOMPARE(QString::fromLatin1(world.webView.loaded.toEncoded()), address);
    }

    // "Open on SoundCloud" opens the trimmed address, SoundCloud's or not; the
    // launcher still refuses what is not a web address.
    void openExternal_data()
    {
        QTest::addColumn<std::optional<QString>>("externalUrl");
        QTest::addColumn<QString>("opened"); // empty: nothing opened
        using Url = std::optional<QString>;
        QTest::newRow("SoundCloud") << Url(" https://soundcloud.com/a/b ") << "https://soundcloud.com/a/b";
        QTest::newRow("elsewhere") << Url("https://example.test/a") << "https://example.test/a";
        QTest::newRow("a file") << Url("file:///etc/passwd") << QString();
        QTest::newRow("a script") << Url("javascript:alert(1)") << QString();
        QTest::newRow("unparsable") << Url("https://sound cloud.com/x") << QString();
        QTest::newRow("absent") << Url() << QString();
    }
    void openExternal()
    {
        QFETCH(std::optional<QString>, externalUrl);
        QFETCH(QString, opened);
        CardWorld world(externalUrl);
        world.card->openExternal();
        QCOMPARE(world.browser.opened.size(), opened.isEmpty() ? 0 : 1);
        if (!opened.isEmpty())
            QCOMPARE(world.browser.opened.first().toString(), opened);
    }

    // The fallback face: its texts, its button, a height of its own.
    void fallbackFace()
    {
        FakeAudioEngine *engine = new FakeAudioEngine;
        VorPlayer player(engine);
        FakeBrowser browser;
        ScreenContext services;
        services.setPlayer(&player);
        services.setLauncher(&browser);
        QmlHarness qml;
        QVERIFY(qml.create(cardQml,
            { { QStringLiteral("context"), QVariant::fromValue(&services) },
                { QStringLiteral("inputs"),
                    QVariantMap { { QStringLiteral("track"),
                        QVariant::fromValue(
                            soundCloudTrack(QStringLiteral("https://example.test/x"))) } } } }));
        auto *card = qml.find("soundCloudCard");
        QTRY_VERIFY(qml.find("soundCloudFallback")->isVisible());
        QCOMPARE(engine->calls, QStringList({ "stop" }));
        QVERIFY(!qml.find("soundCloudPlayerBox")->isVisible());
        QCOMPARE(qml.find("soundCloudUnavailable")->property("text").toString(),
            QStringLiteral("SoundCloud player unavailable"));
        QCOMPARE(qml.find("soundCloudFailure")->property("text").toString(), notSoundCloud);
        QCOMPARE(card->implicitHeight(), qml.find("soundCloudFallback")->implicitHeight());
        QVERIFY(card->implicitHeight() < 300);
        QVERIFY(card->implicitHeight() >= 40 + 2 * 18);
        qml.click(qml.find("openOnSoundCloud"));
        QCOMPARE(browser.opened, QList<QUrl>({ QUrl(QStringLiteral("https://example.test/x")) }));
    }

    // Where no web view can start, the card says what is missing.
    void runtimeMissing()
    {
        qputenv("QTWEBENGINEPROCESS_PATH", "/nonexistent/QtWebEngineProcess");
        const auto restore = qScopeGuard([] { qunsetenv("QTWEBENGINEPROCESS_PATH"); });
        QVERIFY(!webview::runtimeVersion());
        FakeAudioEngine *engine = new FakeAudioEngine;
        VorPlayer player(engine);
        ScreenContext services;
        services.setPlayer(&player);
        QmlHarness qml;
        QVERIFY(qml.create(cardQml,
            { { QStringLiteral("context"), QVariant::fromValue(&services) },
                { QStringLiteral("inputs"),
                    QVariantMap { { QStringLiteral("track"),
                        QVariant::fromValue(
                            soundCloudTrack(QStringLiteral("https://soundcloud.com/a/b"))) } } } }));
        QTRY_VERIFY(qml.find("soundCloudFallback")->isVisible());
        QCOMPARE(qml.find("soundCloudFailure")->property("text").toString(),
            QStringLiteral(
                "Qt WebEngine is not installed: its page process (QtWebEngineProcess) is missing."));
        QVERIFY(qml.find("openOnSoundCloud")->isVisible());
    }

    // The real web view: the engine is loaded only now; the stand-in player page loads from the address the
    // card builds, cannot open a window, cannot take the card to another host,
    // and the card's end takes the page process with it.
    void realWebView()
    {
        if (!haveDisplay)
            VORSAI_SKIP_WITHOUT("an X server for the web view (scripts/install-deps installs Xvfb)");
        // The engine is loaded for the first view, not with the program.
        QVERIFY(!processes::libraryMapped("libQt6WebEngineCore.so"));
        QVERIFY2(webview::runtimeVersion(), qPrintable(webview::unavailableReason()));
        QVERIFY(processes::libraryMapped("libQt6WebEngineCore.so"));
        FakeService service;
        const QString otherHost = QStringLiteral("http://127.0.0.1:%1").arg(service.port());
        service.on(QStringLiteral("/player/"),
            ScriptedAnswer::raw(200, "text/html; charset=utf-8", standInPlayerPage(otherHost)));
        service.on(QStringLiteral("/report"), ScriptedAnswer::raw(200, "text/plain", "ok"));
        service.on(QStringLiteral("/frame"), ScriptedAnswer::raw(200, "text/html", "<p>frame</p>"));

        FakeAudioEngine *engine = new FakeAudioEngine;
        VorPlayer player(engine);
        // The player is on another name of the same loopback service, so that
        // a page of the other host is reachable and its absence means refusal.
        SoundCloudSettings places;
        places.setPlayerUrl(QUrl(QStringLiteral("http://localhost:%1").arg(service.port())));
        ScreenContext services;
        services.setPlayer(&player);
        services.setSoundCloud(&places);
        const pid_t self = ::getpid();
        QVERIFY(processes::webRenderers(self).isEmpty());

        auto qml = std::make_unique<QmlHarness>();
        auto *state = showCard(*qml, services, QStringLiteral(" https://soundcloud.com/dj/set 1 "));
        QVERIFY(state);
        QTRY_VERIFY_WITH_TIMEOUT(state->ready() || state->failed(), 15000);
        QVERIFY2(state->ready(), qPrintable(state->failure()));
        QVERIFY(qml->find("soundCloudSurface")->isVisible());
        QCOMPARE(qml->find("soundCloudCard")->implicitHeight(), 300.0);

        QTRY_VERIFY_WITH_TIMEOUT(service.count(QStringLiteral("/report")) == 1, 20000);
        const RecordedRequest page = service.requestsTo(QStringLiteral("/player/")).first();
        QCOMPARE(page.queryValue(QStringLiteral("url")), QStringLiteral("https://soundcloud.com/dj/set 1"));
        QVERIFY(page.rawTarget.startsWith(
            "/player/?url=https%3A%2F%2Fsoundcloud.com%2Fdj%2Fset%201&color=%2399c2ff"));
        QCOMPARE(
            service.requestsTo(QStringLiteral("/report")).first().queryValue(QStringLiteral("windowOpened")),
            QStringLiteral("false"));
        // The frame of the other host loaded, so that host is reachable; the
        // page itself must not go there.
        QTRY_VERIFY_WITH_TIMEOUT(service.count(QStringLiteral("/frame")) == 1, 10000);
        QTest::qWait(1500);
        QCOMPARE(service.count(QStringLiteral("/elsewhere")), 0);
        QCOMPARE(service.count(QStringLiteral("/popup-by-script")), 0);
        QCOMPARE(service.count(QStringLiteral("/player/")), 1);
        QVERIFY(!processes::webRenderers(self).isEmpty());

        QPointer<QObject> webView = qml->root()->findChild<QObject *>(QStringLiteral("soundCloudWebView"));
        QVERIFY(webView);
        qml.reset();
        QVERIFY(!webView);
        QVERIFY(testing::spinUntil([&] { return processes::webRenderers(self).isEmpty(); }, 15000));
    }

    // Once the last card has closed, the web engine is gone with all its
    // processes, and a card after it starts the engine again and loads.
    void webEngineEndsWithTheLastCard()
    {
        if (!haveDisplay)
            QSKIP("No X server for the web view (Xvfb is installed by scripts/install-deps).");
        FakeService service;
        service.on(QStringLiteral("/player/"), ScriptedAnswer::raw(200, "text/html", "<p>player</p>"));
        FakeAudioEngine *engine = new FakeAudioEngine;
        VorPlayer player(engine);
        SoundCloudSettings places;
        places.setPlayerUrl(service.baseUrl());
        ScreenContext services;
        services.setPlayer(&player);
        services.setSoundCloud(&places);
        const auto engineProcesses = [] {
            const QList<processes::Process> below = processes::descendants(::getpid());
            return std::count_if(below.begin(), below.end(), [](const processes::Process &process) {
                return process.commandLine.contains("QtWebEngineProcess");
            });
        };

        for (int card = 1; card <= 2; ++card) {
            auto qml = std::make_unique<QmlHarness>();
            auto *state = showCard(*qml, services, QStringLiteral("https://soundcloud.com/dj/set"));
            QVERIFY(state);
            QTRY_VERIFY_WITH_TIMEOUT(state->ready() || state->failed(), 30000);
            QVERIFY2(state->ready(), qPrintable(state->failure()));
            QTRY_COMPARE_WITH_TIMEOUT(service.count(QStringLiteral("/player/")), card, 30000);
            QVERIFY(engineProcesses() > 0);

            qml.reset();
            QVERIFY2(testing::spinUntil([&] { return engineProcesses() == 0; }, 30000),
                qPrintable(QStringLiteral("%1 web engine processes stay").arg(engineProcesses())));
        }
    }
};

int main(int argc, char *argv[])
{
    // The web view renders through OpenGL, which the offscreen platform of the
    // other tests does not offer: this test brings its own X server.
    VirtualDisplay display;
    haveDisplay = display.start();
    if (!haveDisplay)
        qWarning("No virtual display (%s); the real web view is not tried.", qPrintable(display.error()));
    webview::prepare();
    QGuiApplication application(argc, argv);
    SoundCloudCardTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return vorsai::test::run(test, argc, argv);
}

#include "test_soundcloud_card.moc"
