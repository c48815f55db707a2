// The application ended the way a desktop ends it at log-out or shutdown
// (SIGTERM), a terminal when it closes (SIGHUP) or a user with Ctrl+C
// (SIGINT): it must quit as from its window, writing down where the player
// was. The whole case runs the application's own start in a process of its
// own (this program again, told so by the environment), against the
// FakeService here, and sends it the signal; the others try QuitSignals here.

#include "ApplicationProcess.h"
#include "FakeService.h"
#include "SampleTracks.h"
#include "TaskRunner.h"
#include "app/AppState.h"
#include "app/Application.h"
#include "config/RememberedState.h"
#include "platform/QuitSignals.h"
#include "player/VorPlayer.h"
#include "session/FileTokenBackend.h"

#include <QCoreApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <chrono>
#include <csignal>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(VorsaiPlugin)

using namespace std::chrono_literals;

namespace {

constexpr qint64 trackId = 3;
constexpr qint64 userId = 7;
constexpr std::chrono::milliseconds leftAt = 30s;
constexpr std::chrono::milliseconds length = 3min;
/// Where the listener jumps just before the session ends: neither a pause nor
/// the clock writes it down, only the save on the way out.
constexpr std::chrono::milliseconds jumpedTo = 100s;

using Handler = void (*)(int);
using SignalAction = struct sigaction;

/// What `signal` does now: a handler, SIG_DFL or SIG_IGN.
Handler dispositionOf(int signal)
{
    SignalAction current {};
    ::sigaction(signal, nullptr, &current);
    return current.sa_handler;
}

/// The application's side: once the remembered track is back, it jumps and
/// says "ready" on its output.
int runApplication(int argc, char *argv[])
{
    return application::run(argc, argv, [](QQmlApplicationEngine &qml) {
        auto *app = qml.rootObjects().value(0)->property("app").value<AppState *>();
        VorPlayer *player = app->player();
        QObject::connect(player, &VorPlayer::currentTrackChanged, player, [player] {
            if (!player->currentTrack())
                return;
            player->seek(double(jumpedTo.count()));
            std::printf("ready\n");
            std::fflush(stdout);
        });
    });
}

/// The session in the owner-only file (there is no credential store to
/// find), and the queue account 7 left.
void prepare(const testing::ApplicationHome &home, const QUrl &service)
{
    testing::wait(FileTokenBackend(home.configFile(QStringLiteral("session.json")))
                      .write({ QStringLiteral("a-1"), QStringLiteral("r-1") }));
    RememberedState state(home.configFile(QStringLiteral("state.conf")));
    state.setQueue({ QString::fromUtf8(service.toEncoded()) + QStringLiteral("#%1").arg(userId), { trackId },
        trackId, leftAt, length });
    state.sync();
}

} // namespace

class TestQuitSignals : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void signalQuitsTheEventLoop_data() { signals_data(); }
    void signalQuitsTheEventLoop()
    {
        QFETCH(int, signal);
        const QuitSignals quitSignals;
        QSignalSpy received(&quitSignals, &QuitSignals::received);
        QTimer::singleShot(0, &quitSignals, [signal] { ::raise(signal); });
        // Left by the quit, or much later by this exit, which says it did not come.
        QTimer::singleShot(30'000, &quitSignals, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.first().first().toInt(), signal);
        // A second one would end the process at once.
        QVERIFY(dispositionOf(signal) == SIG_DFL);
    }

    // Started under nohup, or told to ignore Ctrl+C: that choice stays; and
    // what was there before comes back when the object goes.
    void previousDispositionsAreKept()
    {
        const Handler hangUp = std::signal(SIGHUP, SIG_IGN);
        const auto restore = qScopeGuard([hangUp] { std::signal(SIGHUP, hangUp); });
        const Handler terminate = dispositionOf(SIGTERM);
        {
            const QuitSignals quitSignals;
            QVERIFY(dispositionOf(SIGHUP) == SIG_IGN);
            QVERIFY(dispositionOf(SIGTERM) != terminate);
        }
        QVERIFY(dispositionOf(SIGHUP) == SIG_IGN);
        QVERIFY(dispositionOf(SIGTERM) == terminate);
    }

    void quitsAndRemembers_data() { signals_data(); }

    void quitsAndRemembers()
    {
        QFETCH(int, signal);
        FakeService service;
        service.onApi(
            "me.php", ScriptedAnswer::json(200, { { "user", { { "id", userId }, { "username", "dj" } } } }));
        service.onApi("track.php", ScriptedAnswer::json(200, { { "track", samples::track(trackId) } }));
        const testing::ApplicationHome home;
        prepare(home, service.baseUrl());

        QProcess app;
        testing::startApplication(app, home.environment(service.baseUrl()));
        QVERIFY(app.waitForStarted());
        QByteArray output;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         output += app.readAllStandardOutput();
                         return output.contains("ready\n") || app.state() == QProcess::NotRunning;
                     },
                     60'000),
            "the application did not bring the remembered track back");
        QVERIFY2(output.contains("ready\n"), app.readAllStandardError().constData());

        QCOMPARE(::kill(pid_t(app.processId()), signal), 0);
        QVERIFY(QTest::qWaitFor([&] { return app.state() == QProcess::NotRunning; }, 30'000));
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 0);
        const std::optional<RememberedState::Queue> queue
            = RememberedState(home.configFile(QStringLiteral("state.conf"))).queue();
        QVERIFY(queue);
        QCOMPARE(queue->currentId, trackId);
        QCOMPARE(queue->position.count(), jumpedTo.count());
    }

private:
    static void signals_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
        QTest::newRow("SIGINT") << SIGINT;
    }
};

int main(int argc, char *argv[])
{
    if (testing::runsTheApplicationHere())
        return runApplication(argc, argv);
    QCoreApplication application(argc, argv);
    TestQuitSignals test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_quit_signals.moc"
