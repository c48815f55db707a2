/*
 * Keeps the section number, badge counts and signed-in user, and looks for newer releases. A
 * header load, asked for directly or by the schedule, awaits three requests, takes the answers
 * over together, then signals the change and only after that shows desktop notices. The counts one
 * load stores are what the next is compared with. Coroutines watch the shell through a QPointer,
 * as it may be destroyed while they wait. start() needs the context set: it connects clicks on
 * notices and starts the update timer.
 */
#include "ui/shell/ShellState.h"

#include "api/ApiException.h"
#include "api/Endpoints.h"
#include "config/Settings.h"
#include "core/Tasks.h"
#include "models/Decoding.h"
#include "models/QmlValues.h"
#include "ui/shell/UpdateCheck.h"
#include "ui/widgets/WebLink.h"

#include <QCoroTimer>
#include <algorithm>
#include <limits>

namespace {

/// The placeholder while a refresh has discarded the page and not yet made the new one.
constexpr int noSection = -1;

} // namespace

ShellState::ShellState(QObject *parent)
    : ScreenState(parent)
    , m_headerReload(new AsyncCallback([this] { return loadHeaderAsync(); }, this))
    , m_schedule(new HeaderSchedule(this))
{
    connect(m_schedule, &HeaderSchedule::due, this, &ShellState::loadHeader);
    // Only the period is set here; the timer runs from start() on.
    m_updateTimer.setInterval(defaultUpdatePeriod);
    connect(&m_updateTimer, &QTimer::timeout, this, [this] { checkForUpdates(true); });
}

QString ShellState::website() const
{
    return api() ? api()->baseUrl().toString() : QString();
}

QString ShellState::currentVersion()
{
    return QString::fromLatin1(settings::applicationVersion);
}

std::chrono::milliseconds ShellState::updatePeriod() const
{
    return m_updateTimer.intervalAsDuration();
}

void ShellState::setUpdatePeriod(std::chrono::milliseconds period)
{
    m_updateTimer.setInterval(period); // a running timer starts over with the new period
}

void ShellState::start()
{
    // The notices are looked up this once: without any in the context now, clicks on later ones
    // are not connected.
    if (DesktopNotifications *notices = context() ? context()->notices() : nullptr)
        connect(notices, &DesktopNotifications::activated, this, &ShellState::openNotice);
    loadHeader();
    m_updateTimer.start();
}

void ShellState::setWindowActive(bool active)
{
    m_schedule->setWindowActive(active);
}

void ShellState::setCurrentSection(int section)
{
    if (section == m_currentSection)
        return;
    m_currentSection = section;
    Q_EMIT changed();
}

void ShellState::go(int section)
{
    setCurrentSection(section);
}

void ShellState::refreshCurrent()
{
    tasks::start(refreshCurrentAsync(), "Refreshing the section");
}

QCoro::Task<> ShellState::refreshCurrentAsync()
{
    QPointer self(this);
    // A refresh started while another one has the page down (F5 held) brings
    // back the same section, not the placeholder.
    if (m_currentSection != noSection)
        m_refreshedSection = m_currentSection;
    setCurrentSection(noSection);
    // The old page is gone in this turn of the event loop, the new one is
    // made in the next: the view never sees the same page twice.
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    if (!self)
        co_return;
    setCurrentSection(m_refreshedSection);
    co_await loadHeaderAsync();
}

void ShellState::loadHeader()
{
    tasks::start(loadHeaderAsync(), "Loading the header");
}

QCoro::Task<> ShellState::loadHeaderAsync()
{
    if (!api())
        co_return;
    QPointer self(this);
    m_schedule->loading();
    // The requests go out at once.
    QCoro::Task<SignedInUser> userRequest = endpoints::me(api());
    QCoro::Task<NotificationCount> notificationsRequest = endpoints::notificationCount(api());
    QCoro::Task<ConversationsAnswer> conversationsRequest = endpoints::conversations(api());
    SignedInUser me;
    NotificationCount notifications;
    // Both answers or neither: when one of the two fails, the load ends before the user or a badge
    // is changed, even if the conversations came.
    try {
        me = co_await std::move(userRequest);
        notifications = co_await std::move(notificationsRequest);
    } catch (const std::exception &) {
        co_return; // the header keeps what it shows
    }
    std::optional<ConversationsAnswer> conversations;
    try {
        conversations = co_await std::move(conversationsRequest);
    } catch (const std::exception &) {
        // The messages badge keeps its count; the rest still shows.
    }
    if (!self)
        co_return;
    if (me.user)
        m_signedInUser = std::move(me.user);
    // A count that is not a number keeps its badge as it was; the user taken
    // over above still shows.
    std::optional<unreadnotices::Notice> newNotifications;
    std::optional<unreadnotices::Notice> newMessages;
    QStringList rose;
    // Notes a rise only for a badge that had a count: none to 5 is no rise, 5 to 7 is.
    const auto replace = [&](const char *key, qint64 unread) {
        const auto before = replaceCount(QString::fromLatin1(key), unread);
        if (before && unread > *before)
            rose << QString::fromLatin1(key);
        return before;
    };
    // Each badge has its own try: an unreadable notifications count must not hold back the
    // messages count.
    try {
        const qint64 unread = notifications.unread.value().value_or(0);
        replace(notificationsBadge, unread);
        // The badge counts all notifications, the notice only those not about messages. From 5
        // unread with 2 about messages to 7 with 4, the badge rises but 3 stays 3, so no
        // notifications notice is made.
        const qint64 beside = unreadnotices::besideMessages(unread, notifications.unreadListed);
        if (m_unreadBesideMessages)
            newNotifications = unreadnotices::forNotifications(
                *m_unreadBesideMessages, beside, notifications.unreadListed);
        m_unreadBesideMessages = beside;
    } catch (const models::DecodeError &) { }
    try {
        if (conversations) {
            const qint64 unread = conversations->unreadTotal();
            // The badge itself is the base here, so a count set through setBadge() decides what is
            // new: after a stored 0, a load with 2 unread counts 2 new messages.
            if (const auto before = replace(messagesBadge, unread))
                newMessages = unreadnotices::forMessages(*before, unread, conversations->conversations);
        }
    } catch (const models::DecodeError &) { }
    Q_EMIT changed();
    for (const QString &badge : std::as_const(rose))
        Q_EMIT unreadRose(badge);
    announce(QString::fromLatin1(messagesBadge), newMessages);
    announce(QString::fromLatin1(notificationsBadge), newNotifications);
}

std::optional<qint64> ShellState::replaceCount(const QString &key, qint64 unread)
{
    // Read before the insert overwrites it. A missing key gives nothing, not 0, so that callers
    // can tell a first count from a rise.
    const auto before = m_badges.contains(key) ? std::optional<qint64>(badge(key)) : std::nullopt;
    m_badges.insert(key, models::clampedToInt(unread));
    return before;
}

void ShellState::announce(const QString &badge, const std::optional<unreadnotices::Notice> &notice)
{
    DesktopNotifications *notices = context() ? context()->notices() : nullptr;
    // A notice dropped here is not shown later, since the counts it was made from have already
    // become the new base.
    if (!notice || !notices || !notices->enabled() || m_schedule->windowActive())
        return;
    // The new notice of a tag replaces the one shown: a click is about this one.
    if (badge == QLatin1StringView(messagesBadge))
        m_noticedConversation = notice->conversation;
    notices->show(notice->summary, notice->body, badge);
}

void ShellState::openNotice(const QString &tag)
{
    // A notice about several threads has no conversation, so its click falls through and asks for
    // the section, as it does without a navigator.
    if (tag == QLatin1StringView(messagesBadge) && m_noticedConversation && navigator()) {
        navigator()->openConversation(m_noticedConversation->user(), m_noticedConversation->id());
        return;
    }
    Q_EMIT noticeOpened(tag);
}

void ShellState::setBadge(const QString &key, int count)
{
    // A missing key reads as 0, so setting 0 on it stores nothing and the next load still takes
    // its count as the first.
    if (badge(key) == count)
        return;
    m_badges.insert(key, count);
    Q_EMIT changed();
}

QVariant ShellState::qmlSignedInUser() const
{
    return models::variantOf(m_signedInUser);
}

void ShellState::checkForUpdates(bool silent)
{
    tasks::start(checkForUpdatesAsync(silent), "Checking for updates");
}

QCoro::Task<> ShellState::checkForUpdatesAsync(bool silent)
{
    if (!api())
        co_return;
    QPointer self(this);
    try {
        auto request = endpoints::latestRelease(api());
        const UpdateRelease release = co_await std::move(request);
        if (gone(self))
            co_return;
        const QString latest = release.latestVersion().trimmed();
        if (!latest.isEmpty() && updates::isNewer(latest)) {
            // A manual check leaves m_lastAnnouncedVersion alone, so a silent one may still
            // announce the same version.
            if (!silent) {
                Q_EMIT updateDialogRequested(release);
                co_return;
            }
            // The texts are compared: 1.5.0 is announced once however often the timer finds it,
            // and 1.6.0 after it once more.
            if (latest == m_lastAnnouncedVersion)
                co_return;
            m_lastAnnouncedVersion = latest;
            Q_EMIT changed();
            Q_EMIT updateAnnounced(tr("New Vorsai update available: v%1").arg(latest), release);
            co_return;
        }
        if (!silent)
            showMessage(tr("Vorsai is up to date."));
    } catch (const std::exception &error) {
        // The shell may have gone during the request; a silent failure shows nothing.
        if (self && !silent)
            showMessage(tr("Could not check for updates: %1").arg(errorText(error)));
    }
}

bool ShellState::openDownload(const UpdateRelease &release)
{
    return links::openWebAddress(context() ? context()->launcher() : nullptr, release.downloadUrl());
}
