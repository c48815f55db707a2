#pragma once

#include "models/VorConversation.h"
#include "models/VorNotification.h"

#include <QList>
#include <QString>
#include <optional>

/// What a desktop notice says when unread messages or notifications went up
/// while the window was behind others. A notice always has a body: one with
/// nothing to say beyond its summary is not shown.
namespace unreadnotices {

struct Notice
{
    QString summary;
    QString body;
    /// The one conversation the notice is about, which a click on it opens.
    std::optional<VorConversation> conversation;

    friend bool operator==(const Notice &, const Notice &) = default;
};

/// "New message from Rowan Hale" with the first line of the newest message
/// ("3 new messages from Rowan Hale" when they are all in that thread, else
/// "3 new messages" from whom); nothing unless the total went up from
/// `before` to `now` and a thread has unread messages. `conversations` are
/// the threads newest first, as the service lists them.
[[nodiscard]] std::optional<Notice> forMessages(
    qint64 before, qint64 now, const QList<VorConversation> &conversations);

/// How many of `unread` notifications are not about a message: the service
/// makes a notification of every message, which is the same news as the
/// message, and the messages' notice says it. `unreadListed` are those the
/// service listed.
[[nodiscard]] qint64 besideMessages(qint64 unread, const QList<VorNotification> &unreadListed);

/// "3 new notifications" with what the newest of `unreadListed` beside the
/// messages says; nothing unless the count beside the messages went up from
/// `before` to `now`, or when none of them says anything.
[[nodiscard]] std::optional<Notice> forNotifications(
    qint64 before, qint64 now, const QList<VorNotification> &unreadListed);

} // namespace unreadnotices
