// The application itself, started the way users start it, with a driver that
// soaks it once the shell shows (the soak benchmark runs it; see soak.cpp):
//
//   1. seeds VORSAI_SOAK_COMMENTS comments on a short track of the catalogue
//      through the service's API, and starts the audio engine on a track for
//      a moment, so that libmpv's threads and files are there from the start;
//   2. opens and closes VORSAI_SOAK_PAGES pushed pages in turn through the
//      window's navigator (the track page of that track, profiles, playlists,
//      message threads, and every tenth a SoundCloud track with its web
//      player), each closed once it has loaded; after page
//      VORSAI_SOAK_SETTLED_PAGE it also samples with freed memory given back;
//   3. plays a queue (the short tracks, then the mixes) for
//      VORSAI_SOAK_MINUTES minutes, stops, and lets the application settle.
//
// It prints a line "soak sample <moment> <resident KiB> <of it pages of files,
// KiB> <open files> <threads> <decoded pictures kept, KiB>" every ten pages and every minute of
// playback, "soak failed <why>" when a step does not come about, and "soak
// done" at the end, then quits (1 on a failure).

#include "ItemSearch.h"
#include "ProcessStatus.h"
#include "RawApi.h"
#include "api/Answers.h"
#include "api/Api.h"
#include "api/Endpoints.h"
#include "app/AppState.h"
#include "app/Application.h"
#include "app/HeapTrimmer.h"
#include "core/Tasks.h"
#include "models/Track.h"
#include "platform/FreedMemory.h"
#include "player/VorPlayer.h"
#include "ui/Navigator.h"
#include "ui/ScreenContext.h"
#include "ui/widgets/PictureMemory.h"

#include <QCoroTask>
#include <QCoroTimer>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>
#include <functional>
#include <stdexcept>

Q_IMPORT_QML_PLUGIN(VorsaiPlugin)

namespace {

using namespace std::chrono_literals;

/// A step of the soak that did not come about in time.
struct Stalled : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

void say(const QString &line)
{
    std::printf("soak %s\n", qPrintable(line));
    std::fflush(stdout);
}

/// Resident memory (and the part of it that is pages of files), open files
/// and threads of this process, and the decoded pictures kept (a cache that
/// fills up to its budget), after a garbage collection of the views' script
/// engine (it collects when it likes, which would blur one sample against
/// the next). `held` says whether memory the allocator holds after it was
/// freed counts too, or goes back to the system first.
enum class Freed { Held, GivenBack };
void sample(QQmlApplicationEngine &qml, const QString &moment, Freed held = Freed::Held)
{
    qml.collectGarbage();
    if (held == Freed::GivenBack)
        freedmemory::giveBack();
    say(QStringLiteral("sample %1 %2 %3 %4 %5 %6")
            .arg(moment)
            .arg(ownprocess::statusKiB("VmRSS"))
            .arg(ownprocess::statusKiB("RssFile"))
            .arg(ownprocess::openFileCount())
            .arg(ownprocess::threadCount())
            .arg(PictureMemory::shared().usedBytes() / 1024));
}

/// Resumes once `done` holds; throws Stalled, saying `what`, after `timeout`.
QCoro::Task<> until(std::function<bool()> done, QString what, std::chrono::milliseconds timeout = 30s)
{
    const QDeadlineTimer deadline(timeout);
    while (!done()) {
        if (deadline.hasExpired())
            throw Stalled(what.toStdString());
        co_await QCoro::sleepFor(20ms);
    }
}

/// What the soak opens and plays, found through the service's API.
struct Catalogue
{
    /// The short track whose page carries the seeded comments.
    Track commented;
    QList<Track> soundCloud;
    QList<qint64> profiles;
    QList<qint64> playlists;
    QList<VorConversation> conversations;
    /// What plays: the short tracks, then the mixes.
    QList<Track> queue;
};

QCoro::Task<Catalogue> findCatalogue(Api &api)
{
    constexpr double mixSeconds = 600;
    Catalogue found;
    QList<Track> mixes;
    // The feed as sent: a track's length is in it, not in the record.
    const QueryItems discover { { QStringLiteral("limit"), QStringLiteral("50") } };
    const Json feed = co_await RawApi(api).get(QStringLiteral("feed.php"), discover);
    for (const Json &element : json::member(feed, "tracks")) {
        const Track track = Track::fromJson(element);
        const Json &seconds = json::member(element, "duration");
        if (track.isSoundCloud())
            found.soundCloud << track;
        else if (track.audioUrl() && seconds.is_number() && seconds.get<double>() >= mixSeconds)
            mixes << track;
        else if (track.audioUrl())
            found.queue << track;
        if (!found.profiles.contains(track.artist().id()))
            found.profiles << track.artist().id();
    }
    found.queue << mixes;
    for (const VorPlaylist &playlist : (co_await endpoints::library(&api)).playlists)
        found.playlists << playlist.id();
    found.conversations = (co_await endpoints::conversations(&api)).conversations;
    if (found.queue.isEmpty() || found.soundCloud.isEmpty() || found.playlists.isEmpty()
        || found.conversations.isEmpty())
        throw Stalled("the demo catalogue lacks tracks, SoundCloud tracks, playlists or conversations");
    found.commented = found.queue.first();
    co_return found;
}

/// The window's page stack and the way to it.
class Pages
{
public:
    Pages(QQuickWindow *window, Navigator *navigator)
        : m_stack(itemsearch::named(window, QStringLiteral("pages")))
        , m_navigator(navigator)
    {
        if (!m_stack)
            throw Stalled("the window has no page stack");
    }

    /// Pushes a page with `open`, waits until the object named `state` on it
    /// has loaded (and `ready`, when given, holds of the page), then closes
    /// it and waits until it has gone.
    QCoro::Task<> visit(QString what, std::function<void(Navigator &)> open, QString state,
        std::function<bool(QQuickItem *)> ready = {})
    {
        open(*m_navigator);
        QQuickItem *page = nullptr;
        co_await until(
            [&] {
                page = depth() == 2 ? m_stack->property("currentItem").value<QQuickItem *>() : nullptr;
                QObject *loading = page ? itemsearch::named<QObject>(page, state) : nullptr;
                return loading && !loading->property("loading").toBool();
            },
            what + QStringLiteral(" did not load"));
        if (const QString error = itemsearch::named<QObject>(page, state)->property("error").toString();
            !error.isEmpty())
            throw Stalled(QStringLiteral("%1 failed to load: %2").arg(what, error).toStdString());
        if (ready)
            co_await until([&] { return ready(page); }, what + QStringLiteral(" did not get ready"));
        m_navigator->back();
        co_await until([this] { return depth() == 1 && !m_stack->property("busy").toBool(); },
            what + QStringLiteral(" did not close"));
    }

private:
    [[nodiscard]] int depth() const { return m_stack->property("depth").toInt(); }

    QQuickItem *m_stack;
    Navigator *m_navigator;
};

/// The SoundCloud card of a track page has its web player, or has said why not.
bool soundCloudSettled(QQuickItem *page)
{
    auto *card = itemsearch::named<QObject>(page, QStringLiteral("soundCloudCardState"));
    if (card && card->property("failed").toBool())
        throw Stalled("the SoundCloud card failed: " + card->property("failure").toString().toStdString());
    return card && card->property("ready").toBool();
}

QCoro::Task<> openPages(
    QQmlApplicationEngine &qml, AppState &app, const Catalogue &catalogue, int count, int settledPage)
{
    Pages pages(qobject_cast<QQuickWindow *>(qml.rootObjects().value(0)), app.screens()->navigator());
    const QList<Track> commentedQueue { catalogue.commented };
    for (int page = 1; page <= count; ++page) {
        const int turn = page / 4;
        if (page % 10 == 0) {
            const Track &track = catalogue.soundCloud.at((page / 10) % catalogue.soundCloud.size());
            co_await pages.visit(
                QStringLiteral("the SoundCloud track page %1").arg(track.id()),
                [&](Navigator &to) { to.openTrack(track.id(), QList<Track>(1, track)); },
                QStringLiteral("trackState"), soundCloudSettled);
        } else if (page % 4 == 1) {
            co_await pages.visit(
                QStringLiteral("the track page %1").arg(catalogue.commented.id()),
                [&](Navigator &to) { to.openTrack(catalogue.commented.id(), commentedQueue); },
                QStringLiteral("trackState"));
        } else if (page % 4 == 2) {
            const qint64 user = catalogue.profiles.at(turn % catalogue.profiles.size());
            co_await pages.visit(
                QStringLiteral("the profile %1").arg(user), [&](Navigator &to) { to.openProfile(user); },
                QStringLiteral("profileState"));
        } else if (page % 4 == 3) {
            const qint64 playlist = catalogue.playlists.at(turn % catalogue.playlists.size());
            co_await pages.visit(
                QStringLiteral("the playlist %1").arg(playlist),
                [&](Navigator &to) { to.openPlaylist(playlist, []() -> QCoro::Task<> { co_return; }); },
                QStringLiteral("playlistState"));
        } else {
            const VorConversation &thread = catalogue.conversations.at(turn % catalogue.conversations.size());
            co_await pages.visit(
                QStringLiteral("the conversation %1").arg(thread.id()),
                [&](Navigator &to) { to.openConversation(thread.user(), thread.id()); },
                QStringLiteral("threadState"));
        }
        if (page % 10 == 0)
            sample(qml, QStringLiteral("page-%1").arg(page));
        // Measured a second time as low as it goes, with what the pages freed
        // given back to the system: growth from there on is memory the
        // application keeps, not memory the allocator holds for later.
        if (page == settledPage)
            sample(qml, QStringLiteral("page-%1-settled").arg(page), Freed::GivenBack);
    }
}

/// Plays the queue for `minutes`, sampling each minute; the player moves on
/// by itself at the end of each track.
QCoro::Task<> play(QQmlApplicationEngine &qml, VorPlayer &player, const QList<Track> &queue, int minutes)
{
    co_await player.playTrackAsync(queue.first(), queue);
    co_await until([&] { return player.playing(); }, QStringLiteral("the queue did not start"));
    qint64 track = player.currentTrackId();
    int changes = 0;
    for (int minute = 1; minute <= minutes; ++minute) {
        for (int second = 0; second < 60; ++second) {
            co_await QCoro::sleepFor(1s);
            if (player.currentTrackId() != track) {
                track = player.currentTrackId();
                ++changes;
            }
        }
        // Between two tracks the player may not play for a moment.
        co_await until([&] { return player.playing(); },
            QStringLiteral("the queue stopped playing in minute %1").arg(minute), 10s);
        sample(qml, QStringLiteral("minute-%1").arg(minute));
    }
    say(QStringLiteral("played %1 minutes, %2 track changes, at place %3 of %4")
            .arg(minutes)
            .arg(changes)
            .arg(player.queueIndex() + 1)
            .arg(queue.size()));
    co_await player.stopAsync();
    // What playback freed goes back to the system a few seconds after the
    // stop; the end is measured once that has happened.
    co_await QCoro::sleepFor(HeapTrimmer::defaultDelay + 5s);
}

QCoro::Task<> soak(QQmlApplicationEngine &qml)
{
    auto *window = qobject_cast<QQuickWindow *>(qml.rootObjects().value(0));
    AppState &app = *window->property("app").value<AppState *>();
    const int pages = qEnvironmentVariableIntValue("VORSAI_SOAK_PAGES");
    const int minutes = qEnvironmentVariableIntValue("VORSAI_SOAK_MINUTES");
    const int comments = qEnvironmentVariableIntValue("VORSAI_SOAK_COMMENTS");
    int status = 1;
    try {
        co_await until(
            [&] {
                auto *screen = itemsearch::named(window, QStringLiteral("screen"));
                auto *shown = screen ? screen->property("item").value<QQuickItem *>() : nullptr;
                return shown && shown->objectName() == u"shell";
            },
            QStringLiteral("the shell did not show (is the session stored?)"), 60s);
        const Catalogue catalogue = co_await findCatalogue(*app.api());
        for (int i = 1; i <= comments; ++i)
            co_await endpoints::comment(app.api(), catalogue.commented.id(),
                QStringLiteral("Soak comment %1: the pads and the bass line sit together.").arg(i));
        say(QStringLiteral("seeded %1 comments on track %2").arg(comments).arg(catalogue.commented.id()));

        // libmpv starts with the first track played; started now, its threads
        // and files count from the first sample on, not as growth. It loads
        // the code that opens and decodes a file (some 6 MiB of it resident)
        // only once it does, a moment after it says it plays, so the track
        // plays a second.
        VorPlayer &player = *app.player();
        co_await player.playTrackAsync(catalogue.commented, QList<Track>(1, catalogue.commented));
        co_await until([&] { return player.playing() && player.position() >= 1s; },
            QStringLiteral("the audio engine did not start"));
        co_await player.stopAsync();
        sample(qml, QStringLiteral("start"));

        co_await openPages(
            qml, app, catalogue, pages, qEnvironmentVariableIntValue("VORSAI_SOAK_SETTLED_PAGE"));
        co_await play(qml, player, catalogue.queue, minutes);
        sample(qml, QStringLiteral("end"));
        say(QStringLiteral("done"));
        status = 0;
    } catch (const std::exception &error) {
        say(QStringLiteral("failed %1").arg(QString::fromStdString(error.what())));
    }
    QCoreApplication::exit(status);
}

} // namespace

int main(int argc, char *argv[])
{
    return application::run(
        argc, argv, [](QQmlApplicationEngine &qml) { tasks::start(soak(qml), "Soaking"); });
}
