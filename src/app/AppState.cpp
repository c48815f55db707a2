/*
 * Owns the long-lived parts of the application and decides whether a user counts as signed in,
 * offline or signed out. The constructor wires client, session, player and screens; remember,
 * keepOffline and setTray add optional parts, which other methods check for before use. start runs
 * boot once, which resumes the stored session, goes on offline with the last user, or leaves
 * nobody signed in. Later changes come through loggedIn, logout and reconnect. Coroutines here
 * hold a QPointer to this object and test it after a wait before they touch members.
 */
#include "app/AppState.h"

#include "api/ApiException.h"
#include "api/Endpoints.h"
#include "app/AppLog.h"
#include "core/Tasks.h"
#include "ui/Playback.h"

#include <QPointer>

// The session is built from m_api, so the class must declare m_api before m_session: members are
// initialized in declaration order.
AppState::AppState(const QUrl &baseUrl, SessionStore *store, VorPlayer *player, QObject *parent)
    : QObject(parent)
    , m_api(new Api(baseUrl, this))
    , m_store(store)
    , m_session(new Session(m_api, store, this))
    , m_screens(new ScreenContext(this))
    , m_player(player)
    , m_languages(new Languages(Languages::embedded, this))
{
    // Ownership of the store and the player passes to this object, so both must be created with
    // new and have no other owner.
    m_store->setParent(this);
    m_player->setParent(this);
    m_player->setApi(m_api);
    m_screens->setApi(m_api);
    m_screens->setPlayer(m_player);
    m_screens->setSession(m_session);
    m_screens->setNavigator(new Navigator(m_screens));
    m_screens->setMessages(new MessageQueue(m_screens));
    m_screens->setLauncher(new DesktopUrlLauncher(m_screens));
    m_screens->setClipboard(new SystemClipboard(m_screens));
    connect(m_screens->connection(), &ServiceConnection::checkDue, this,
        [this] { tasks::start(reconnect(), "Checking whether the service answers again"); });
}

// Call before start: boot looks up the last user here when the service cannot be reached.
void AppState::remember(RememberedState *state)
{
    // The first state stays; a later one is ignored and remains its caller's.
    if (m_remembered)
        return;
    m_remembered = state;
    m_remembered->setParent(this);
    m_screens->setRemembered(m_remembered);
    m_playbackMemory = new PlaybackMemory(m_player, m_remembered, this);
    m_playbackMemory->setKeptTracks([this](qint64 trackId) { return keptTrack(trackId); });
    m_preferences = new Preferences(m_remembered, this);
    m_sound = new Sound(m_preferences, m_player->engine(), this);
    connect(m_sound->outputDevices(), &OutputDevices::message, this, &AppState::showMessage);
    connect(m_preferences, &Preferences::languageChanged, m_languages,
        [this] { m_languages->use(m_preferences->language()); });
    // The stored choice is applied before the connections exist, so start-up does not write it
    // back as a change. Afterwards a change on either side reaches the other.
    if (DesktopNotifications *notices = m_screens->notices()) {
        notices->setEnabled(m_preferences->desktopNotices());
        connect(notices, &DesktopNotifications::enabledChanged, m_preferences,
            [notices, preferences = m_preferences] { preferences->setDesktopNotices(notices->enabled()); });
        connect(m_preferences, &Preferences::desktopNoticesChanged, notices,
            [notices, preferences = m_preferences] { notices->setEnabled(preferences->desktopNotices()); });
    }
    Q_EMIT changed();
}

void AppState::setTray(SystemTray *tray)
{
    m_tray = tray;
    m_tray->setParent(this);
    connect(m_languages, &Languages::changed, m_tray, &SystemTray::retranslate);
    emit changed();
}

void AppState::saveState()
{
    // remember sets m_remembered and m_playbackMemory together, so one check covers both. saveNow
    // has to come before sync, or the latest playback would miss this write.
    if (!m_remembered)
        return;
    m_playbackMemory->saveNow();
    m_remembered->sync();
}

// No account is chosen here; openAccount or openOffline does that once the user is known.
void AppState::keepOffline(OfflineStore *store)
{
    if (m_offline)
        return;
    m_offline = store;
    m_offline->setParent(this);
    m_player->setLocalCopies(m_offline);
    m_screens->setOffline(m_offline);
}

QCoro::Task<> AppState::openAccount()
{
    if (!m_playbackMemory && !m_offline)
        co_return;
    QPointer self(this);
    try {
        const SignedInUser me = co_await endpoints::me(m_api);
        // The user may have signed out during the request. Without the m_signedIn test, that
        // account's copies would open again after setSignedIn had closed them.
        if (!self || !me.user || !m_signedIn)
            co_return;
        // Stored per service address; this id is what lets a later boot go on offline.
        if (m_remembered)
            m_remembered->setLastUser(m_api->baseUrl(), me.user->id());
        if (m_offline) {
            m_offline->setAccount(me.user->id());
            m_screens->playback()->sendPendingListens();
        }
        if (!m_playbackMemory)
            co_return;
        co_await m_playbackMemory->restoreQueue(m_api, accountName(me.user->id()));
    } catch (const std::exception &error) {
        // The queue stays empty, as on a first run; the copies wait for the next sign-in.
        qCInfo(lcApp) << "The signed-in account could not be opened:" << error.what();
    }
}

QString AppState::accountName(qint64 userId) const
{
    // The address keeps equal ids at two services apart; user 42 gets the address followed by
    // "#42".
    return QString::fromUtf8(m_api->baseUrl().toEncoded()) + QStringLiteral("#") + QString::number(userId);
}

std::optional<qint64> AppState::lastUser() const
{
    return m_remembered ? m_remembered->lastUser(m_api->baseUrl()) : std::nullopt;
}

std::optional<Track> AppState::keptTrack(qint64 trackId) const
{
    // The copy is dereferenced below without another test, so completeCopy has to be asked first.
    // Partly fetched tracks count as not kept.
    if (!m_offline || !m_offline->completeCopy(trackId))
        return std::nullopt;
    return OfflineStore::trackOf(*m_offline->copy(trackId));
}

void AppState::openOffline(qint64 userId)
{
    // The id comes from an earlier sign-in, as the service cannot be asked. The same accountName
    // as in openAccount finds the same queue.
    if (m_offline)
        m_offline->setAccount(userId);
    if (m_playbackMemory)
        tasks::start(m_playbackMemory->restoreQueue(m_api, accountName(userId), false),
            "Bringing back the kept tracks of the queue");
}

QCoro::Task<> AppState::reconnect()
{
    // A check can fall due while an earlier one still waits; the flag keeps two from resuming the
    // session at once.
    if (m_reconnecting)
        co_return;
    m_reconnecting = true;
    QPointer self(this);
    const Session::Restored restored = co_await m_session->resumeStored();
    if (!self)
        co_return;
    m_reconnecting = false;
    ServiceConnection *connection = m_screens->connection();
    // Still unreachable means waiting for the next check. If the offline state ended during the
    // wait, by a sign-out for example, there is nothing left to do.
    if (restored == Session::Restored::Unreachable || !connection->offline())
        co_return;
    connection->setOffline(false);
    // Offline users already count as signed in, so setSignedIn(true) would return early; the
    // account is opened directly instead.
    if (restored == Session::Restored::Resumed)
        tasks::start(openAccount(), "Opening the signed-in account");
    else
        setSignedIn(false);
}

void AppState::start()
{
    if (m_started)
        return;
    m_started = true;
    tasks::start(boot(), "Bringing back the session");
}

void AppState::loggedIn()
{
    setSignedIn(true);
}

void AppState::logout()
{
    // The menu and the side panel may both ask before the first has ended.
    if (m_session->signingOut())
        return;
    tasks::start(signOut(), "Signing out");
}

void AppState::setSignedIn(bool signedIn)
{
    if (signedIn == m_signedIn)
        return;
    // Set before openAccount starts, since that task tests it after its request.
    m_signedIn = signedIn;
    // Signing out closes the account's copies; they wait for its next sign-in.
    if (!signedIn && m_offline)
        m_offline->setAccount(std::nullopt);
    if (!signedIn)
        m_screens->connection()->setOffline(false);
    Q_EMIT changed();
    if (signedIn)
        tasks::start(openAccount(), "Opening the signed-in account");
}

QCoro::Task<> AppState::boot()
{
    QPointer self(this);
    const Session::Restored restored = co_await m_session->resumeStored();
    if (!self)
        co_return;
    const bool resumed = restored == Session::Restored::Resumed;
    // Nobody has refused the session: its user goes on with what works here.
    const std::optional<qint64> offlineUser
        = restored == Session::Restored::Unreachable ? lastUser() : std::nullopt;
    // Set directly, not through setSignedIn, which would start openAccount even when offline.
    // Unreachable with last user 42 gives signed in and offline; unreachable with no last user
    // gives signed out. One changed() then announces this and the end of booting.
    m_signedIn = resumed || offlineUser;
    m_booting = false;
    if (offlineUser)
        m_screens->connection()->setOffline(true);
    Q_EMIT changed();
    if (resumed)
        tasks::start(openAccount(), "Opening the signed-in account");
    else if (offlineUser)
        openOffline(*offlineUser);
}

QCoro::Task<> AppState::signOut()
{
    QPointer self(this);
    try {
        // Comes first because it can throw; the timer and the signed-in state are then left as
        // they were.
        co_await m_session->clear();
        if (!self)
            co_return;
        // A timer set for one listener does not stop the next one's music.
        m_player->sleepTimer()->cancel();
        setSignedIn(false);
    } catch (const std::exception &error) {
        // The session is still stored: stay signed in and say why.
        if (self)
            Q_EMIT showMessage(errorText(error));
    }
}
