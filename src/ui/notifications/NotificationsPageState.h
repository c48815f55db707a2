#pragma once

#include "api/Answers.h"
#include "models/VorNotification.h"
#include "ui/RecordListModel.h"
#include "ui/RecordLists.h"
#include "ui/ScreenState.h"

#include <QCoroTask>
#include <QDateTime>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// @brief The signed-in user's notifications in the order the service sends
/// them, how many are unread, marking them read, and opening what one is
/// about: its track, or else the person who caused it.
///
/// Every change of the unread count is announced with countReported(), which
/// the shell shows on the bell's badge.
class NotificationsPageState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RecordListModel *notifications READ notifications CONSTANT)
    Q_PROPERTY(int unreadCount READ unreadCount NOTIFY changed)
    /// "Mark all read" is on its way.
    Q_PROPERTY(bool markingAll READ markingAll NOTIFY changed)
    /// "You’re all caught up", or how many are unread.
    Q_PROPERTY(QString summary READ summary NOTIFY changed)

public:
    /// The highest unread count the page keeps when it counts down by itself.
    static constexpr int maximumCount = 999999;

    explicit NotificationsPageState(QObject *parent = nullptr);

    [[nodiscard]] NotificationListModel *notifications() const { return m_notifications; }
    [[nodiscard]] int unreadCount() const { return m_unreadCount; }
    [[nodiscard]] bool markingAll() const { return m_markingAll; }
    [[nodiscard]] QString summary() const;

    /// The Material icon of a notification's `type`; the comparison is exact,
    /// so "Like" gets the bell like any unknown type.
    [[nodiscard]] static QString iconFor(const QString &type);
    /// The time of an item, as the service's `createdAt` seen at `now`:
    /// "Just now", "5m ago", "3h ago", "2d ago", then the date as written
    /// ("03/11/2024"). Text that is not a time comes back as it is.
    [[nodiscard]] static QString relative(const QString &createdAt, const QDateTime &now);
    /// The first line of an item: the service's sentence, else what the
    /// notification is about.
    [[nodiscard]] static QString headline(const QString &message, const QString &trackTitle);

    /// iconFor(), relative() at the current time and headline(), for the items.
    Q_INVOKABLE QString icon(const QString &type) const { return iconFor(type); }
    Q_INVOKABLE QString timeText(const QString &createdAt) const;
    Q_INVOKABLE QString firstLine(const QString &message, const QString &trackTitle) const
    {
        return headline(message, trackTitle);
    }

    /// Loads the list; a failure ends in `error`, and the count is reported
    /// only after a load that succeeded.
    Q_INVOKABLE void load();
    /// Loads the list again while the page keeps showing what it has; a
    /// failure changes nothing.
    Q_INVOKABLE void update();
    /// Marks every notification read and loads the list again.
    Q_INVOKABLE void markAll();
    /// Marks the notification of `row` read when it is unread, then opens its
    /// track or its actor's profile.
    Q_INVOKABLE void open(int row);

    QCoro::Task<> loadAsync();
    QCoro::Task<> updateAsync();
    QCoro::Task<> markAllAsync();
    QCoro::Task<> openAsync(VorNotification notification);

Q_SIGNALS:
    /// The unread count changed, for the shell's badge.
    void countReported(int count);

private:
    /// Takes a list answer: the list first, then its count, so an answer with
    /// a count that is not a number leaves its list shown with the old count.
    void take(NotificationsAnswer answer);
    /// The service marked notification `id` read: one fewer unread, and its row read.
    void takeRead(qint64 id);
    void openSubject(const VorNotification &notification) const;
    void setMarkingAll(bool markingAll);

    NotificationListModel *m_notifications;
    int m_unreadCount = 0;
    bool m_markingAll = false;
};
