#include "FakeAudioEngine.h"
#include "LogLines.h"
#include "MemoryTokenBackend.h"
#include "PrivateSessionBus.h"
#include "Requirements.h"
#include "SampleTracks.h"
#include "app/AppState.h"
#include "app/MediaSession.h"
#include "platform/MprisAdaptors.h"
#include "platform/MprisMediaControls.h"
#include "player/VorPlayer.h"
#include "session/SessionStore.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>
#include <functional>
#include <limits>
#include <memory>

using namespace std::chrono_literals;

namespace {

const QString playerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString applicationInterface = QStringLiteral("org.mpris.MediaPlayer2");

/// Track `id` by Artist <id + 100>, with a cover and a slug that needs escaping in a link.
Track track(qint64 id, const QString &title = {})
{
    // Everything follows from `id`, and an empty title falls back to it as well: track 2 is "Track
    // 2" with the slug "track 2/live".
    return Track::fromJson(samples::track(id,
        { { "title", (title.isEmpty() ? QStringLiteral("Track %1").arg(id) : title).toStdString() },
            { "slug", QStringLiteral("track %1/live").arg(id).toStdString() },
            { "cover_url", QStringLiteral("http://media.test/%1.jpg").arg(id).toStdString() } }));
}

/// The application's player and session (signed out, nothing playing) with
/// the system's media controls over them, as the application wires them.
struct MediaWorld
{
    // Kept as a pointer so that tests can report durations and positions and read the engine's
    // calls after the player has been given it. It must be declared before `app`, whose
    // initialiser uses it.
    FakeAudioEngine *engine = new FakeAudioEngine;
    // This base address returns in the share link that describesWhatPlays_data() expects, so the
    // two have to change together.
    AppState app { QUrl(QStringLiteral("http://127.0.0.1:9")),
        new SessionStore(nullptr, std::make_unique<MemoryTokenBackend>()), new VorPlayer(engine) };
    QWindow window;
    // Takes the addresses of `app` and `window`, so it is declared after both and destroyed before
    // them.
    MediaSession session { &app, MediaControls::forSystem(), &window };
    QList<Track> queue { track(1, QStringLiteral("Night Drive")), track(2), track(3) };

    [[nodiscard]] VorPlayer &player() const { return *app.player(); }
    // Finds the controls among the session's children, which works because the session takes those
    // it is given as its own.
    [[nodiscard]] MediaControls *controls() const { return session.findChild<MediaControls *>(); }

    /// Plays track `id` of the queue, five minutes long, from 20 s.
    void play(qint64 id = 1)
    {
        player().playTrack(queue.at(int(id - 1)), queue);
        QTRY_COMPARE(player().currentTrackId(), id);
        engine->reportDuration(5min);
        engine->reportPosition(20s);
    }
    /// Plays track 1, then a SoundCloud track, which plays on its own page:
    /// nothing is current, and the queue stays.
    void leaveNothingCurrent()
    {
        play();
        player().playTrack(Track::fromJson(samples::track(9, { { "is_soundcloud", true } })), queue);
        QTRY_COMPARE(player().currentTrackId(), -1);
    }
    /// Signs in and brings the player to `state` ("playing", "paused" or
    /// "stopped") on track `id`.
    void bringTo(const QString &state, qint64 id = 1)
    {
        app.loggedIn();
        play(id);
        if (state == u"paused")
            player().toggle();
        if (state == u"stopped")
            player().stop();
        QTRY_COMPARE(describe(),
            QStringLiteral("track %1 %2 at %3 s, volume 100")
                .arg(id)
                .arg(state)
                .arg(state == u"stopped" ? 0 : 20));
    }

    /// Signs out, as the side panel does; the player goes on as it was.
    void signOut()
    {
        app.logout();
        QTRY_VERIFY(!app.signedIn());
    }

    /// The player in a line: track, state, position, volume.
    [[nodiscard]] QString describe() const
    {
        const auto state = player().playing() ? u"playing"
            : player().duration() > 0us       ? u"paused"
                                              : u"stopped";
        return QStringLiteral("track %1 %2 at %3 s, volume %4")
            .arg(player().currentTrackId())
            .arg(state)
            .arg(double(player().position().count()) / 1e3)
            .arg(player().volume());
    }
};

/// A client of the session bus of its own, as another program is.
QDBusConnection client()
{
    // Opened on first use and then kept for the whole run, so nothing connects before main() has
    // seen to the private bus. The name of its own makes it a connection separate from the one the
    // player uses.
    static const QDBusConnection bus
        = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("client"));
    return bus;
}

/// Calls `method` of the player's object from client(), answering the call
/// meanwhile (it lands on this thread), and returns the reply.
QDBusMessage call(const QString &interface, const QString &method, const QVariantList &arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(
        MprisMediaControls::serviceName, MprisMediaControls::objectPath, interface, method);
    message.setArguments(arguments);
    // A blocking call would hold up the very thread that has to answer it and would end only by
    // timing out.
    QDBusPendingCall pending = client().asyncCall(message);
    // After ten seconds the caller gets an error reply named test.Timeout, so a missing answer
    // shows up in its comparison instead of hanging the test.
    if (!QTest::qWaitFor([&] { return pending.isFinished(); }, 10000))
        return QDBusMessage::createError(QStringLiteral("test.Timeout"), method);
    return pending.reply();
}

// Get wraps the value in a D-Bus variant, which is unpacked here. An error reply has no such
// variant and gives an invalid QVariant, which then fails the caller's comparison.
QVariant busProperty(const QString &interface, const QString &name)
{
    const QDBusMessage reply
        = call(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"), { interface, name });
    return reply.arguments().value(0).value<QDBusVariant>().variant();
}

/// Runs `program` with `arguments` and returns what it printed, or its
/// errors when it failed. It waits on the player's answers, which this
/// thread gives, so the event loop turns until it has finished.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 10000)) {
        process.kill();
        process.waitForFinished();
        return program + QStringLiteral(" did not finish");
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + QStringLiteral(" failed: ")
            + QString::fromUtf8(process.readAllStandardError()).trimmed();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

/// Runs playerctl on the player with `arguments`, as run() does.
QString playerctl(const QStringList &arguments)
{
    return run(QStringLiteral("playerctl"), QStringList { QStringLiteral("--player=vorsai") } + arguments);
}

/// Calls `method` of the player's interface with dbus-send, each argument
/// typed as it types them ("int64:5"), and waits for the answer; what the
/// answer holds is not printed.
QString dbusSend(const QString &method, const QStringList &arguments)
{
    return run(QStringLiteral("dbus-send"),
        QStringList { QStringLiteral("--session"), QStringLiteral("--print-reply=literal"),
            QStringLiteral("--dest=") + MprisMediaControls::serviceName, MprisMediaControls::objectPath,
            playerInterface + u'.' + method }
            + arguments);
}

/// @brief What a client of the bus hears from the player: each property
/// announced ("PlaybackStatus=Paused", the metadata by its track id) and
/// each Seeked ("Seeked 30000000").
class BusListener : public QObject
{
    Q_OBJECT

public:
    // In order of arrival. announcesChanges() empties it before each step.
    QStringList heard;

    BusListener()
    {
        const QString service = MprisMediaControls::serviceName;
        const QString path = MprisMediaControls::objectPath;
        // These connections take slots by their string signature only, so the types named in
        // SLOT() must match the declarations below exactly.
        client().connect(service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("PropertiesChanged"), this,
            SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
        client().connect(
            service, path, playerInterface, QStringLiteral("Seeked"), this, SLOT(seeked(qlonglong)));
    }

private Q_SLOTS:
    void propertiesChanged(
        const QString &interface, const QVariantMap &changed, const QStringList &invalidated)
    {
        // A QVariantMap runs in the order of its keys, so properties announced together are always
        // noted alphabetically. The expected lists depend on that.
        for (auto property = changed.cbegin(); property != changed.cend(); ++property) {
            QString value = property.value().toString();
            // The metadata arrives as a still packed D-Bus argument. It has to be unpacked into a
            // map first, and only the track id is kept to make it comparable as text.
            if (property.key() == u"Metadata") {
                const auto metadata = qdbus_cast<QVariantMap>(property.value().value<QDBusArgument>());
                value = metadata.value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path();
            }
            // Properties of the player's interface are noted without a prefix, and those of
            // another interface with its name in front.
            heard << QStringLiteral("%1%2=%3").arg(
                interface == playerInterface ? QString() : interface + u' ', property.key(), value);
        }
        // A property announced without its new value is noted in a different form, so it cannot
        // pass for a proper announcement.
        for (const QString &name : invalidated)
            heard << name + QStringLiteral(" invalidated");
    }
    // The position is in microseconds: 10 s is noted as "Seeked 10000000".
    void seeked(qlonglong position) { heard << QStringLiteral("Seeked %1").arg(position); }
};

} // namespace

class TestMediaControls : public QObject
{
    Q_OBJECT

    enum class Signed { In, Out };

    /// The row of carriesOutRequests_data: its command from outside, with
    /// the player as the row says, signed in or out as `signedIn` says.
    void carryOutTheRequest(Signed signedIn)
    {
        QFETCH(QString, state);
        QFETCH(qint64, trackId);
        QFETCH(QStringList, command);
        QFETCH(QString, expected);
        MediaWorld world;
        world.bringTo(state, trackId);
        if (signedIn == Signed::Out)
            world.signOut();
        QCOMPARE(playerctl(command), QString());
        QTRY_COMPARE(world.describe(), expected);
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!sessionbus::withoutBus()
            && QStandardPaths::findExecutable(QStringLiteral("playerctl")).isEmpty())
            VORSAI_SKIP_WITHOUT("playerctl (scripts/install-deps installs it)");
    }

    void describesWhatPlays_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QString>("expected");
        // Track 1 of the world's queue, by Artist 101, five minutes long; playerctl
        // quotes an object path, which a plain string would not be.
        QTest::newRow("status") << QStringList { "status" } << "Playing";
        QTest::newRow("title") << QStringList { "metadata", "title" } << "Night Drive";
        QTest::newRow("artist") << QStringList { "metadata", "artist" } << "Artist 101";
        QTest::newRow("track id") << QStringList { "metadata", "mpris:trackid" } << "'/org/vorsai/track/1'";
        // The slug "track 1/live" must be escaped as a query value: the space becomes %20 and the
        // slash %2F.
        QTest::newRow("share link") << QStringList { "metadata", "xesam:url" }
                                    << "http://127.0.0.1:9/track.php?s=track%201%2Flive";
        QTest::newRow("cover") << QStringList { "metadata", "mpris:artUrl" } << "http://media.test/1.jpg";
        // In microseconds: five minutes are 300 s, or 300,000,000.
        QTest::newRow("length") << QStringList { "metadata", "mpris:length" } << "300000000";
        // playerctl moves a playing position on by the time since it read it.
        QTest::newRow("position") << QStringList { "position", "--format", "{{ duration(position) }}" }
                                  << "0:20";
        // The bus counts the volume from 0 to 1, so the player's 100 reads as 1.
        QTest::newRow("volume") << QStringList { "volume" } << "1.000000";
    }
    void describesWhatPlays()
    {
        QFETCH(QStringList, command);
        QFETCH(QString, expected);
        MediaWorld world;
        world.bringTo(QStringLiteral("playing"));
        QCOMPARE(playerctl(command), expected);
    }

    void describesTheRestingPlayer()
    {
        MediaWorld world;
        QCOMPARE(playerctl({ "status" }), QStringLiteral("Stopped"));
        // Read over the raw connection, because the type on the wire matters here too: even with
        // nothing playing the metadata must be a map of strings to variants.
        const auto reply = busProperty(playerInterface, QStringLiteral("Metadata")).value<QDBusArgument>();
        QCOMPARE(reply.currentSignature(), QStringLiteral("a{sv}"));
        const auto metadata = qdbus_cast<QVariantMap>(reply);
        // With no track the map holds only the track id, set to the path that MPRIS reserves for
        // "no track".
        QCOMPARE(metadata.keys(), QStringList { QStringLiteral("mpris:trackid") });
        QCOMPARE(metadata.value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path(),
            QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack"));
        // Muted reads as silent, whatever the volume behind it.
        world.player().setVolume(45);
        // 45 percent reads as 0.45.
        QCOMPARE(playerctl({ "volume" }), QStringLiteral("0.450000"));
        world.player().setMuted(true);
        QCOMPARE(playerctl({ "volume" }), QStringLiteral("0.000000"));
    }

    void carriesOutRequests_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<qint64>("trackId");
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QString>("expected");
        // Each starts at 20 s of the track (0 s when stopped) of a five-minute queue of three.
        QTest::newRow("play-pause pauses")
            << "playing" << 1LL << QStringList { "play-pause" } << "track 1 paused at 20 s, volume 100";
        QTest::newRow("play-pause plays")
            << "paused" << 1LL << QStringList { "play-pause" } << "track 1 playing at 20 s, volume 100";
        QTest::newRow("pause") << "playing" << 1LL << QStringList { "pause" }
                               << "track 1 paused at 20 s, volume 100";
        QTest::newRow("pause when paused")
            << "paused" << 1LL << QStringList { "pause" } << "track 1 paused at 20 s, volume 100";
        QTest::newRow("play") << "paused" << 1LL << QStringList { "play" }
                              << "track 1 playing at 20 s, volume 100";
        QTest::newRow("play when playing")
            << "playing" << 1LL << QStringList { "play" } << "track 1 playing at 20 s, volume 100";
        QTest::newRow("play after stop starts again")
            << "stopped" << 1LL << QStringList { "play" } << "track 1 playing at 0 s, volume 100";
        QTest::newRow("stop") << "playing" << 1LL << QStringList { "stop" }
                              << "track 1 stopped at 0 s, volume 100";
        QTest::newRow("next") << "playing" << 1LL << QStringList { "next" }
                              << "track 2 playing at 0 s, volume 100";
        QTest::newRow("previous") << "paused" << 2LL << QStringList { "previous" }
                                  << "track 1 playing at 0 s, volume 100";
        QTest::newRow("position") << "playing" << 1LL << QStringList { "position", "30" }
                                  << "track 1 playing at 30 s, volume 100";
        QTest::newRow("position forward")
            << "paused" << 1LL << QStringList { "position", "10+" } << "track 1 paused at 30 s, volume 100";
        QTest::newRow("position back before the start")
            << "playing" << 1LL << QStringList { "position", "100-" } << "track 1 playing at 0 s, volume 100";
        QTest::newRow("position forward past the end")
            << "playing" << 1LL << QStringList { "position", "600+" }
            << "track 1 playing at 300 s, volume 100";
        QTest::newRow("position past the end")
            << "playing" << 1LL << QStringList { "position", "301" } << "track 1 playing at 20 s, volume 100";
        QTest::newRow("volume") << "playing" << 1LL << QStringList { "volume", "0.3" }
                                << "track 1 playing at 20 s, volume 30";
        QTest::newRow("volume above full")
            << "playing" << 1LL << QStringList { "volume", "1.5" } << "track 1 playing at 20 s, volume 100";
    }
    void carriesOutRequests() { carryOutTheRequest(Signed::In); }

    void dropsWhatItMustNotDo_data()
    {
        QTest::addColumn<bool>("current"); // whether a track is current
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QString>("error");
        const auto position = [](const QString &track, qlonglong microseconds) {
            return QVariantList { QVariant::fromValue(QDBusObjectPath(track)), microseconds };
        };
        QTest::newRow("position in another track")
            << true << "SetPosition" << position(QStringLiteral("/org/vorsai/track/2"), 30'000'000) << "";
        QTest::newRow("position before the start")
            << true << "SetPosition" << position(QStringLiteral("/org/vorsai/track/1"), -1) << "";
        QTest::newRow("play-pause without a track") << false << "PlayPause" << QVariantList {} << "";
        QTest::newRow("next without a track") << false << "Next" << QVariantList {} << "";
        QTest::newRow("seek without a track")
            << false << "Seek" << QVariantList { qlonglong(10'000'000) } << "";
        QTest::newRow("open an address")
            << true << "OpenUri" << QVariantList { QStringLiteral("file:///etc/passwd") }
            << "org.freedesktop.DBus.Error.NotSupported";
    }
    void dropsWhatItMustNotDo()
    {
        QFETCH(bool, current);
        QFETCH(QString, method);
        QFETCH(QVariantList, arguments);
        QFETCH(QString, error);
        MediaWorld world;
        world.app.loggedIn();
        if (current)
            world.play();
        else
            world.leaveNothingCurrent();
        const QString before = world.describe();
        const qsizetype engineCalls = world.engine->calls.size();
        const QDBusMessage reply = call(playerInterface, method, arguments);
        QCOMPARE(reply.type() == QDBusMessage::ErrorMessage ? reply.errorName() : QString(), error);
        // Time for a fault to show: a refused call that acted anyway would show in the player now.
        QTest::qWait(100);
        QCOMPARE(world.describe(), before);
        QCOMPARE(world.engine->calls.mid(engineCalls), QStringList());
    }

    void announcesChanges()
    {
        MediaWorld world;
        BusListener listener;
        // The media controls tell progress from a jump on the wall clock, from
        // where playback started: the positions played on are of that clock,
        // however long the steps before took on a busy machine.
        QElapsedTimer played;
        const auto progress = [&world, &played] {
            const qint64 until = played.elapsed() + 1200;
            while (played.elapsed() < until) {
                // Playback as the engine reports it: a position every tenth of a second.
                QTest::qWait(100);
                world.engine->reportPosition(std::chrono::milliseconds { played.elapsed() });
            }
        };
        const struct
        {
            const char *what;
            std::function<void()> act;
            QStringList expected;
        } steps[] = {
            { "the first track",
                [&] {
                    played.start();
                    world.player().playTrack(world.queue.first(), world.queue);
                    world.engine->reportDuration(5min);
                },
                { "CanGoNext=true", "CanPause=true", "CanPlay=true", "CanSeek=true",
                    "Metadata=/org/vorsai/track/1", "PlaybackStatus=Playing" } },
            // The controls follow the player, not the session.
            { "signing in", [&] { world.app.loggedIn(); }, {} },
            { "playing on", progress, {} },
            { "pausing", [&] { world.player().toggle(); }, { "PlaybackStatus=Paused" } },
            { "playing again", [&] { world.player().toggle(); }, { "PlaybackStatus=Playing" } },
            { "the next track", [&] { world.player().next(); },
                { "CanGoPrevious=true", "Metadata=/org/vorsai/track/2" } },
            { "its length", [&] { world.engine->reportDuration(4min); }, { "Metadata=/org/vorsai/track/2" } },
            { "a seek from outside",
                [] {
                    playerctl({ "position", "10+" });
                },
                { "Seeked 10000000" } },
            { "a short seek from outside",
                [] {
                    playerctl({ "position", "1-" });
                },
                { "Seeked 9000000" } },
            { "a jump in the application", [&] { world.player().seek(120'000); }, { "Seeked 120000000" } },
            { "the volume", [&] { world.player().setVolume(40); }, { "Volume=0.4" } },
            { "muting", [&] { world.player().setMuted(true); }, { "Volume=0" } },
            { "shuffling", [&] { world.player().setShuffle(true); }, { "Shuffle=true" } },
            { "the last track", [&] { world.player().next(); },
                { "CanGoNext=false", "Metadata=/org/vorsai/track/3" } },
            { "repeating the queue", [&] { world.player().setRepeat(VorPlayer::RepeatAll); },
                { "CanGoNext=true", "LoopStatus=Playlist" } },
            { "repeating the track", [&] { world.player().setRepeat(VorPlayer::RepeatOne); },
                { "CanGoNext=false", "LoopStatus=Track" } },
            { "repeat asked from outside",
                [] {
                    playerctl({ "loop", "Playlist" });
                },
                { "CanGoNext=true", "LoopStatus=Playlist" } },
            { "shuffle asked from outside",
                [] {
                    playerctl({ "shuffle", "Off" });
                },
                { "Shuffle=false" } },
            { "signing out", [&] { world.signOut(); }, {} },
        };
        for (const auto &step : steps) {
            listener.heard.clear();
            step.act();
            if (step.expected.isEmpty())
                // Time for a fault to show: a step that should say nothing would have said it by now.
                QTest::qWait(300);
            QTRY_COMPARE_WITH_TIMEOUT(listener.heard, step.expected, 2000);
            // Time for a fault to show: a step that says more would have said it by now.
            QTest::qWait(50);
            QVERIFY2(listener.heard == step.expected, step.what);
        }
    }

    // The standard's microseconds and the controls' milliseconds, both
    // ways, at the limits of a 64-bit count: held there, never wrapped.
    void timesOnTheWire_data()
    {
        QTest::addColumn<qint64>("milliseconds");
        QTest::addColumn<qint64>("microseconds");
        constexpr qint64 largest = std::numeric_limits<qint64>::max();
        constexpr qint64 smallest = std::numeric_limits<qint64>::min();
        QTest::newRow("a minute") << 60'000LL << 60'000'000LL;
        QTest::newRow("the largest that fits") << largest / 1000 << largest / 1000 * 1000;
        QTest::newRow("the largest") << largest << largest;
        QTest::newRow("the smallest") << smallest << smallest;
    }
    void timesOnTheWire()
    {
        QFETCH(qint64, milliseconds);
        QFETCH(qint64, microseconds);
        QCOMPARE(mpris::wireTime(std::chrono::milliseconds(milliseconds)), microseconds);
    }

    void timesFromTheWire_data()
    {
        QTest::addColumn<qint64>("microseconds");
        QTest::addColumn<qint64>("milliseconds");
        constexpr qint64 largest = std::numeric_limits<qint64>::max();
        constexpr qint64 smallest = std::numeric_limits<qint64>::min();
        QTest::newRow("a minute") << 60'000'000LL << 60'000LL;
        QTest::newRow("below a half") << 1'499LL << 1LL;
        QTest::newRow("a half, away from zero") << 2'500LL << 3LL;
        QTest::newRow("a half back, away from zero") << -2'500LL << -3LL;
        QTest::newRow("the largest") << largest << largest / 1000 + 1;
        QTest::newRow("the smallest") << smallest << smallest / 1000 - 1;
    }
    void timesFromTheWire()
    {
        QFETCH(qint64, microseconds);
        QFETCH(qint64, milliseconds);
        QCOMPARE(mpris::timeOf(microseconds), std::chrono::milliseconds(milliseconds));
    }

    // Times from outside at the limits of their type (as dbus-send gives
    // them): a jump is held within the track, and refused while its length
    // is not known; the position read back stays within the track.
    void holdsJumpsWithinTheTrack_data()
    {
        QTest::addColumn<bool>("lengthKnown"); // five minutes, or not known
        QTest::addColumn<QStringList>("call"); // the method, then its arguments
        QTest::addColumn<int>("seconds"); // where the track is then, from 20 s
        const QString largest = QStringLiteral("int64:9223372036854775807");
        const QString smallest = QStringLiteral("int64:-9223372036854775808");
        const QString current = QStringLiteral("objpath:/org/vorsai/track/1");
        QTest::newRow("the largest jump") << true << QStringList { "Seek", largest } << 300;
        QTest::newRow("the largest jump back") << true << QStringList { "Seek", smallest } << 0;
        QTest::newRow("the farthest place") << true << QStringList { "SetPosition", current, largest } << 20;
        QTest::newRow("the largest jump, no length") << false << QStringList { "Seek", largest } << 20;
        QTest::newRow("the largest jump back, no length") << false << QStringList { "Seek", smallest } << 20;
        QTest::newRow("a jump, no length") << false << QStringList { "Seek", "int64:10000000" } << 20;
        QTest::newRow("the farthest place, no length")
            << false << QStringList { "SetPosition", current, largest } << 20;
        QTest::newRow("a place, no length")
            << false << QStringList { "SetPosition", current, "int64:30000000" } << 20;
    }
    void holdsJumpsWithinTheTrack()
    {
        QFETCH(bool, lengthKnown);
        QFETCH(QStringList, call);
        QFETCH(int, seconds);
        MediaWorld world;
        world.bringTo(QStringLiteral("playing"));
        if (!lengthKnown)
            world.engine->reportDuration(0ms);
        QCOMPARE(dbusSend(call.first(), call.mid(1)), QString());
        QCOMPARE(world.describe(), QStringLiteral("track 1 playing at %1 s, volume 100").arg(seconds));
        QCOMPARE(
            busProperty(playerInterface, QStringLiteral("Position")).toLongLong(), seconds * 1'000'000LL);
    }

    // While the sign-in screen shows, a track that goes on playing is still
    // the desktop's to pause, skip or stop: every request works as before.
    void carriesOutRequestsAfterSignOut_data() { carriesOutRequests_data(); }
    void carriesOutRequestsAfterSignOut() { carryOutTheRequest(Signed::Out); }

    // Shuffle and the loop read and written from outside, as the player has them.
    void shuffleAndLoop_data()
    {
        QTest::addColumn<bool>("shuffleBefore");
        QTest::addColumn<VorPlayer::Repeat>("repeatBefore");
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QString>("printed");
        QTest::addColumn<bool>("shuffle");
        QTest::addColumn<VorPlayer::Repeat>("repeat");
        using P = VorPlayer;
        QTest::newRow("shuffle read off")
            << false << P::RepeatOff << QStringList { "shuffle" } << "Off" << false << P::RepeatOff;
        QTest::newRow("shuffle read on")
            << true << P::RepeatOff << QStringList { "shuffle" } << "On" << true << P::RepeatOff;
        QTest::newRow("shuffle on") << false << P::RepeatAll << QStringList { "shuffle", "On" } << "" << true
                                    << P::RepeatAll;
        QTest::newRow("shuffle off") << true << P::RepeatOne << QStringList { "shuffle", "Off" } << ""
                                     << false << P::RepeatOne;
        QTest::newRow("shuffle toggled")
            << false << P::RepeatOff << QStringList { "shuffle", "Toggle" } << "" << true << P::RepeatOff;
        QTest::newRow("loop read none")
            << true << P::RepeatOff << QStringList { "loop" } << "None" << true << P::RepeatOff;
        QTest::newRow("loop read playlist")
            << false << P::RepeatAll << QStringList { "loop" } << "Playlist" << false << P::RepeatAll;
        QTest::newRow("loop read track")
            << false << P::RepeatOne << QStringList { "loop" } << "Track" << false << P::RepeatOne;
        QTest::newRow("loop playlist")
            << true << P::RepeatOff << QStringList { "loop", "Playlist" } << "" << true << P::RepeatAll;
        QTest::newRow("loop track") << false << P::RepeatAll << QStringList { "loop", "Track" } << "" << false
                                    << P::RepeatOne;
        QTest::newRow("loop none") << false << P::RepeatOne << QStringList { "loop", "None" } << "" << false
                                   << P::RepeatOff;
    }
    void shuffleAndLoop()
    {
        QFETCH(bool, shuffleBefore);
        QFETCH(VorPlayer::Repeat, repeatBefore);
        QFETCH(QStringList, command);
        QFETCH(QString, printed);
        QFETCH(bool, shuffle);
        QFETCH(VorPlayer::Repeat, repeat);
        MediaWorld world;
        world.bringTo(QStringLiteral("playing"));
        world.player().setShuffle(shuffleBefore);
        world.player().setRepeat(repeatBefore);
        QCOMPARE(playerctl(command), printed);
        QTRY_COMPARE(world.player().shuffle(), shuffle);
        QTRY_COMPARE(world.player().repeat(), repeat);
        QCOMPARE(world.describe(), QStringLiteral("track 1 playing at 20 s, volume 100"));
    }

    // A name the standard does not know changes nothing.
    void ignoresAnUnknownLoop()
    {
        MediaWorld world;
        world.bringTo(QStringLiteral("playing"));
        world.player().setRepeat(VorPlayer::RepeatAll);
        const QDBusMessage reply
            = call(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"),
                { playerInterface, QStringLiteral("LoopStatus"),
                    QVariant::fromValue(QDBusVariant(QStringLiteral("Forever"))) });
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QCOMPARE(playerctl({ "loop" }), QStringLiteral("Playlist"));
        QCOMPARE(world.player().repeat(), VorPlayer::RepeatAll);
    }

    // Next and Previous are offered where the queue has a track for them.
    void offersNextAndPrevious_data()
    {
        QTest::addColumn<qint64>("trackId"); // of the queue of three; -1: nothing current
        QTest::addColumn<VorPlayer::Repeat>("repeat");
        QTest::addColumn<bool>("canGoNext");
        QTest::addColumn<bool>("canGoPrevious");
        using P = VorPlayer;
        QTest::newRow("first") << 1LL << P::RepeatOff << true << false;
        QTest::newRow("middle") << 2LL << P::RepeatOff << true << true;
        QTest::newRow("last") << 3LL << P::RepeatOff << false << true;
        QTest::newRow("first, the queue repeating") << 1LL << P::RepeatAll << true << true;
        QTest::newRow("last, the queue repeating") << 3LL << P::RepeatAll << true << true;
        QTest::newRow("last, the track repeating") << 3LL << P::RepeatOne << false << true;
        QTest::newRow("first, the track repeating") << 1LL << P::RepeatOne << true << false;
        QTest::newRow("nothing current, the queue repeating") << -1LL << P::RepeatAll << false << false;
    }
    void offersNextAndPrevious()
    {
        QFETCH(qint64, trackId);
        QFETCH(VorPlayer::Repeat, repeat);
        QFETCH(bool, canGoNext);
        QFETCH(bool, canGoPrevious);
        MediaWorld world;
        if (trackId > 0)
            world.bringTo(QStringLiteral("playing"), trackId);
        else
            world.leaveNothingCurrent();
        world.player().setRepeat(repeat);
        QTRY_COMPARE(busProperty(playerInterface, QStringLiteral("CanGoNext")).toBool(), canGoNext);
        QCOMPARE(busProperty(playerInterface, QStringLiteral("CanGoPrevious")).toBool(), canGoPrevious);
    }

    void offersTheApplication()
    {
        // On the heap, so that the World can be destroyed before the test ends and its name on the
        // bus be seen to go.
        auto world = std::make_unique<MediaWorld>();
        QCOMPARE(busProperty(applicationInterface, QStringLiteral("Identity")).toString(),
            QStringLiteral("Vorsai"));
        QCOMPARE(busProperty(applicationInterface, QStringLiteral("DesktopEntry")).toString(),
            QStringLiteral("vorsai"));
        QCOMPARE(busProperty(applicationInterface, QStringLiteral("CanRaise")).toBool(), true);
        QCOMPARE(busProperty(applicationInterface, QStringLiteral("CanQuit")).toBool(), true);
        QCOMPARE(busProperty(applicationInterface, QStringLiteral("HasTrackList")).toBool(), false);
        QCOMPARE(busProperty(applicationInterface, QStringLiteral("SupportedUriSchemes")).toStringList(),
            QStringList());

        // Nothing has shown the window so far, so it can only become visible through Raise.
        QVERIFY(!world->window.isVisible());
        QCOMPARE(call(applicationInterface, QStringLiteral("Raise")).type(), QDBusMessage::ReplyMessage);
        QTRY_VERIFY(world->window.isVisible());

        // Quit arrives as a signal of the controls, which the spy counts. No waiting is needed
        // afterwards, because call() turns the event loop until the reply is there.
        QSignalSpy quit(world->controls(), &MediaControls::quitRequested);
        QCOMPARE(call(applicationInterface, QStringLiteral("Quit")).type(), QDBusMessage::ReplyMessage);
        QCOMPARE(quit.count(), 1);

        // A second instance of the application, on a connection of its own.
        const auto second = std::unique_ptr<MediaControls>(MprisMediaControls::onBus(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("second instance"))));
        // The plain name is already taken by the World's controls, so the second instance
        // registers with its process id added. Both live in this process, which makes that id the
        // test's own.
        const QString instanceName = QStringLiteral("org.mpris.MediaPlayer2.vorsai.instance%1")
                                         .arg(QCoreApplication::applicationPid());
        QVERIFY(client().interface()->isServiceRegistered(instanceName));

        world.reset();
        // Once the first instance has gone the plain name is free, and the second keeps the name
        // it has instead of moving over.
        QVERIFY(!client().interface()->isServiceRegistered(QString(MprisMediaControls::serviceName)));
        QVERIFY(client().interface()->isServiceRegistered(instanceName));
    }

    void withoutASessionBus()
    {
        if (!sessionbus::withoutBus())
            QSKIP("Runs as test_media_controls_nobus, where no session bus can be found.");
        // Set up before the World, so that it already listens when the controls are chosen.
        LogLines log("vorsai.mediacontrols");
        MediaWorld world;
        // Without a bus the session still gets an object to talk to, not null.
        QVERIFY(qobject_cast<NoMediaControls *>(world.controls()));
        world.bringTo(QStringLiteral("paused"));
        world.player().seek(120'000);
        QCOMPARE(world.describe(), QStringLiteral("track 1 paused at 120 s, volume 100"));
        // One line for the whole run: the missing bus is reported once and not again with every
        // change of the player.
        QCOMPARE(log.lines().size(), 1);
        QVERIFY2(
            log.lines().first().contains(QStringLiteral("No session bus")), qPrintable(log.lines().first()));
    }
};

int main(int argc, char *argv[])
{
    // Never on the bus of whoever runs the test, where playerctl would find
    // their players and they ours: start again inside a private session.
    if (!sessionbus::runPrivately(argc, argv))
        return 1;
    QGuiApplication application(argc, argv);
    // As the application names itself.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Vorsai"));
    QGuiApplication::setDesktopFileName(QStringLiteral("vorsai"));
    TestMediaControls test;
    return vorsai::test::run(test, argc, argv);
}

#include "test_media_controls.moc"
