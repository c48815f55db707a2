#pragma once

#include "models/VorConversation.h"

#include <QList>
#include <QString>
#include <optional>

/// What a desktop notice says when unread messages or notifications went up
/// while the window was behind others.
namespace unreadnotices {

struct Notice
{
    QString summary;
    QString body;

    friend bool operator==(const Notice &, const Notice &) = default;
};

/// "New message from Rowan Hale" with the first line of the newest message
/// ("3 new messages from Rowan Hale" when they are all in that thread, else
/// "3 new messages"); nothing unless the total went up from `before` to `now`.
/// `conversations` are the threads newest first, as the service lists them.
[[nodiscard]] std::optional<Notice> forMessages(
    qint64 before, qint64 now, const QList<VorConversation> &conversations);

/// "3 new notifications"; nothing unless the count went up.
[[nodiscard]] std::optional<Notice> forNotifications(qint64 before, qint64 now);

} // namespace unreadnotices
