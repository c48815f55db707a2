/*
 * Shows the user's notifications, keeps the unread count in step with them, and turns the
 * service's values into the texts and icons of the items. Loads and updates both end in take(),
 * which sets the rows and then the count; marking one notification read instead adjusts the count
 * and its row in place, without a reload. Marking all read changes nothing locally and relies on
 * the load that follows. The count is reported by signal at each of these changes, separately from
 * changed(), which the page's own properties use.
 */
#include "ui/notifications/NotificationsPageState.h"

#include "api/Endpoints.h"
#include "core/Lists.h"
#include "core/Tasks.h"
#include "models/Decoding.h"
#include "models/ServiceTime.h"

#include <QPointer>
#include <algorithm>
#include <limits>

namespace {

int countOfUnread(const QList<VorNotification> &notifications)
{
    return int(std::count_if(notifications.cbegin(), notifications.cend(),
        [](const VorNotification &notification) { return !notification.read(); }));
}

} // namespace

NotificationsPageState::NotificationsPageState(QObject *parent)
    : ScreenState(parent, true)
    , m_notifications(new NotificationListModel(this))
{ }

QString NotificationsPageState::summary() const
{
    return m_unreadCount == 0 ? tr("You’re all caught up") : tr("%1 unread").arg(m_unreadCount);
}

QString NotificationsPageState::iconFor(const QString &type)
{
    if (type == u"like")
        return QStringLiteral("favorite");
    if (type == u"repost")
        return QStringLiteral("repeat");
    if (type == u"follow")
        return QStringLiteral("person_add");
    if (type == u"comment")
        return QStringLiteral("chat_bubble");
    if (type == u"message")
        return QStringLiteral("mail");
    return QStringLiteral("notifications");
}

QString NotificationsPageState::relative(const QString &createdAt, const QDateTime &now)
{
    const QDateTime time = models::serviceTime(createdAt);
    if (!time.isValid())
        return createdAt;
    // Whole units, cut toward zero; a time ahead of `now` is "Just now".
    const qint64 minutes = time.msecsTo(now) / 60'000;
    // At 1,500 minutes hours is 25 and days is 1, which gives "1d ago". At 10,079 minutes days is
    // still 6; one minute more makes it 7 and the date is shown.
    const qint64 hours = minutes / 60;
    const qint64 days = hours / 24;
    // The tests must run from the smallest unit up: each relies on the earlier ones having
    // returned, so "0h ago" and "0d ago" cannot appear.
    if (minutes < 1)
        return tr("Just now");
    if (hours < 1)
        return tr("%1m ago").arg(minutes);
    if (days < 1)
        return tr("%1h ago").arg(hours);
    if (days < 7)
        return tr("%1d ago").arg(days);
    // The date as the service wrote it, in its own zone.
    return time.date().toString(QStringLiteral("dd/MM/yyyy"));
}

QString NotificationsPageState::headline(const QString &message, const QString &trackTitle)
{
    if (!message.isEmpty())
        return message;
    if (!trackTitle.isEmpty())
        return tr("Activity on %1").arg(trackTitle);
    return tr("New activity");
}

QString NotificationsPageState::timeText(const QString &createdAt) const
{
    return relative(createdAt, QDateTime::currentDateTime());
}

void NotificationsPageState::load()
{
    tasks::start(loadAsync(), "Loading notifications");
}

QCoro::Task<> NotificationsPageState::loadAsync()
{
    if (!api())
        return nothingToDo();
    return ScreenState::load(
        endpoints::notifications(api()), [this](NotificationsAnswer answer) { take(std::move(answer)); });
}

void NotificationsPageState::update()
{
    tasks::start(updateAsync(), "Updating notifications");
}

QCoro::Task<> NotificationsPageState::updateAsync()
{
    if (!api() || loading())
        co_return;
    QPointer self(this);
    try {
        auto request = endpoints::notifications(api());
        NotificationsAnswer answer = co_await std::move(request);
        if (!self)
            co_return;
        // Can throw on a count that is not a number; the catch below then also skips clearing the
        // error and the signal.
        take(std::move(answer));
        setError({});
        // take() reports the count but does not emit changed(), which the unreadCount and summary
        // properties need to refresh.
        Q_EMIT changed();
    } catch (const std::exception &) {
        // What the page shows stays; the next load tries again.
    }
}

void NotificationsPageState::take(NotificationsAnswer answer)
{
    m_notifications->setRecords(std::move(answer.notifications));
    const std::optional<qint64> sent = answer.unreadCount.value();
    // The service's count wins even when it exceeds the rows: 40 with three rows stays 40. Without
    // one, the unread rows are counted, and from the model, since the answer's list has been moved
    // away.
    m_unreadCount = sent ? models::clampedToInt(*sent) : countOfUnread(m_notifications->records());
    Q_EMIT countReported(m_unreadCount);
}

void NotificationsPageState::markAll()
{
    tasks::start(markAllAsync(), "Marking all notifications read");
}

QCoro::Task<> NotificationsPageState::markAllAsync()
{
    if (m_markingAll || m_unreadCount == 0 || !api())
        co_return;
    QPointer self(this);
    setMarkingAll(true);
    // The reply is ignored; the new read markers and count come from the reload.
    auto marked = attempt(endpoints::markAllNotificationsRead(api()), [](ActionReply) {});
    if (co_await std::move(marked)) {
        auto reloaded = loadAsync();
        co_await std::move(reloaded);
    }
    // Cleared after the reload, not just after the request, so a second call during either does
    // nothing.
    if (self)
        setMarkingAll(false);
}

void NotificationsPageState::open(int row)
{
    if (row < 0 || row >= m_notifications->count())
        return;
    // The coroutine gets its own copy of the notification, as a reload may replace the list while
    // it waits.
    tasks::start(openAsync(m_notifications->records().at(row)), "Opening a notification");
}

QCoro::Task<> NotificationsPageState::openAsync(VorNotification notification)
{
    QPointer self(this);
    // One already read skips the request, and so does not lower the count again.
    if (!notification.read() && api()) {
        const qint64 id = notification.id();
        auto marked
            = attempt(endpoints::markNotificationRead(api(), id), [this, id](ActionReply) { takeRead(id); });
        co_await std::move(marked);
    }
    // A failed mark still opens what the notification is about.
    if (self)
        openSubject(notification);
}

void NotificationsPageState::takeRead(qint64 id)
{
    // The lower bound matters when a reload has already brought the count to 0 while the request
    // ran: it stays 0 instead of becoming -1.
    m_unreadCount = std::clamp(m_unreadCount - 1, 0, maximumCount);
    Q_EMIT countReported(m_unreadCount);
    // Looked up by id because the rows may have changed since the click. If the notification is no
    // longer listed, only the count changes.
    const int row = m_notifications->indexWhere(lists::idIs(id));
    if (row >= 0)
        m_notifications->replace(row, m_notifications->records().at(row).withRead(true));
    Q_EMIT changed();
}

// A track is opened with an empty queue. A notification with neither track nor actor opens
// nothing.
void NotificationsPageState::openSubject(const VorNotification &notification) const
{
    Navigator *to = navigator();
    if (!to)
        return;
    // What opens follows what the notification carries, never its type: a
    // message notification opens its sender's profile.
    if (const auto trackId = notification.trackId())
        to->openTrack(*trackId, QList<Track>());
    else if (const auto actor = notification.actor())
        to->openProfile(actor->id());
}

void NotificationsPageState::setMarkingAll(bool markingAll)
{
    if (markingAll == m_markingAll)
        return;
    m_markingAll = markingAll;
    Q_EMIT changed();
}
