// The application itself, started the way users start it, with a watcher
// that prints a line on stdout the first time the window shows what the
// benchmarks wait for. VORSAI_PROBE chooses which:
//   signin  the sign-in screen is on screen ("signin")
//   home    the shell shows cards of the Home feed ("home")
//   play    as home; then it plays a track, the player bar showing: the one
//           titled VORSAI_PROBE_TRACK (found by the service's search), else
//           the first card that plays here, by its play button. It prints
//           "playing <audio address>" once the track plays, and "redraws <per
//           second>" over ten seconds from a second later
//
// `app_probe --sign-in <base address> <identity> <password>` signs in and
// stores the session the way the sign-in screen does, so that the next
// start restores it and opens the shell.

#include "api/Answers.h"
#include "api/Api.h"
#include "api/Endpoints.h"
#include "app/AppState.h"
#include "app/Application.h"
#include "core/Tasks.h"
#include "models/SessionTokens.h"
#include "player/VorPlayer.h"
#include "session/SessionStore.h"
#include "ui/shell/FirstFrame.h"

#include <QCoroTask>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>
#include <functional>
#include <optional>

Q_IMPORT_QML_PLUGIN(VorsaiPlugin)

namespace {

void say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

/// The first visible item below `item` named `name` that `accept` takes.
QQuickItem *findVisible(
    QQuickItem *item, const QString &name, const std::function<bool(QQuickItem *)> &accept = {})
{
    if (!item || !item->isVisible())
        return nullptr;
    if (item->objectName() == name && item->width() > 0 && (!accept || accept(item)))
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findVisible(child, name, accept))
            return found;
    }
    return nullptr;
}

/// Waits for an item to appear in the window and says so once the frame
/// that draws it has been shown. It looks only when the window draws a frame.
class Watcher : public QObject
{
public:
    Watcher(QQuickWindow *window, QString itemName, const char *line, std::function<void()> then)
        : QObject(window)
        , m_window(window)
        , m_itemName(std::move(itemName))
        , m_line(line)
        , m_then(std::move(then))
    {
        m_looking = connect(window, &QQuickWindow::afterAnimating, this, &Watcher::look);
        window->update();
    }

private:
    void look()
    {
        if (!findVisible(m_window->contentItem(), m_itemName))
            return;
        disconnect(m_looking);
        // This frame draws the item: the next swap shows it.
        auto *frame = new FirstFrame(this);
        connect(frame, &FirstFrame::shown, this, [this] {
            say(m_line);
            if (m_then)
                m_then();
        });
        frame->setWindow(m_window);
    }

    QQuickWindow *m_window;
    QString m_itemName;
    const char *m_line;
    std::function<void()> m_then;
    QMetaObject::Connection m_looking;
};

/// From a second after the track started, for ten seconds: how many frames
/// the window drew, which a playing track should keep to a few a second.
void countRedraws(QQuickWindow *window)
{
    auto *frames = new int(0);
    QTimer::singleShot(1000, window, [window, frames] {
        const auto counting
            = QObject::connect(window, &QQuickWindow::frameSwapped, window, [frames] { ++*frames; });
        QTimer::singleShot(10000, window, [frames, counting] {
            QObject::disconnect(counting);
            std::printf("redraws %.1f\n", *frames / 10.0);
            std::fflush(stdout);
            delete frames;
        });
    });
}

/// Says "playing <audio address>" once the player first plays, and counts redraws from then.
void reportPlayback(QQuickWindow *window, VorPlayer *player)
{
    QObject::connect(player, &VorPlayer::playingChanged, player, [window, player] {
        static bool said = false;
        if (!player->playing() || std::exchange(said, true))
            return;
        std::printf("playing %s\n", qPrintable(player->currentTrack()->audioUrl().value_or(QString())));
        std::fflush(stdout);
        countRedraws(window);
    });
}

void pressFirstPlayableCard(QQuickWindow *window)
{
    QQuickItem *card = findVisible(window->contentItem(), QStringLiteral("trackCard"),
        [](QQuickItem *item) { return !item->property("isSoundCloud").toBool(); });
    QQuickItem *button = card ? findVisible(card, QStringLiteral("playButton")) : nullptr;
    if (!button || !QMetaObject::invokeMethod(button, "clicked"))
        say("no card to play");
}

/// The track titled `title` among those the service found, if any.
std::optional<Track> titled(const SearchAnswer &found, const QString &title)
{
    for (const Track &track : found.tracks) {
        if (track.title() == title)
            return track;
    }
    say("no track of that title");
    return std::nullopt;
}

/// Plays the track titled `title` alone, as a click on it in a list of search results would.
QCoro::Task<> playTitled(AppState *app, QString title)
{
    const auto track = titled(co_await endpoints::search(app->api(), title), title);
    // (A braced list in a co_await trips GCC 12.)
    if (track)
        co_await app->player()->playTrackAsync(*track, QList<Track>(1, *track));
}

void watch(QQmlApplicationEngine &qml)
{
    auto *window = qobject_cast<QQuickWindow *>(qml.rootObjects().value(0));
    if (!window)
        return;
    const QByteArray moment = qgetenv("VORSAI_PROBE");
    if (moment == "signin") {
        new Watcher(window, QStringLiteral("loginPage"), "signin", {});
    } else if (moment == "home" || moment == "play") {
        std::function<void()> then;
        if (moment == "play") {
            auto *app = window->property("app").value<AppState *>();
            then = [window, app, title = qEnvironmentVariable("VORSAI_PROBE_TRACK")] {
                reportPlayback(window, app->player());
                if (title.isEmpty())
                    pressFirstPlayableCard(window);
                else
                    tasks::start(playTitled(app, title), "Playing the chosen track");
            };
        }
        new Watcher(window, QStringLiteral("trackCard"), "home", then);
    }
}

QCoro::Task<> signIn(QUrl baseUrl, QString identity, QString password)
{
    Api api(baseUrl);
    const SessionTokens tokens = co_await endpoints::signIn(&api, identity, password, QString());
    SessionStore *store = SessionStore::forCurrentUser(&api);
    co_await store->save(tokens.accessToken, tokens.refreshToken);
}

int storeSession(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    // The session goes where the application looks for it.
    QGuiApplication::setApplicationName(QStringLiteral("Vorsai"));
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 5) {
        std::fprintf(stderr, "Usage: app_probe --sign-in <base address> <identity> <password>\n");
        return 2;
    }
    int status = 1;
    auto run = [&]() -> QCoro::Task<> {
        try {
            co_await signIn(QUrl(arguments.at(2)), arguments.at(3), arguments.at(4));
            status = 0;
        } catch (const std::exception &error) {
            std::fprintf(stderr, "Signing in failed: %s\n", error.what());
        }
        QGuiApplication::quit();
    };
    QTimer::singleShot(0, &application, [&] { tasks::start(run(), "Signing in"); });
    QGuiApplication::exec();
    return status;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--sign-in") == 0)
        return storeSession(argc, argv);
    return application::run(argc, argv, watch);
}
