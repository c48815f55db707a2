#include "ui/shell/UnreadNotices.h"

#include "ui/Plural.h"

#include <QCoreApplication>
#include <algorithm>

namespace unreadnotices {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("UnreadNotices", text);
}

/// The first line that says something: a message may begin with blank lines.
QString firstLine(const QString &text)
{
    for (const QStringView line : QStringView(text).split(u'\n')) {
        if (!line.trimmed().isEmpty())
            return line.trimmed().toString();
    }
    return {};
}

} // namespace

std::optional<Notice> forMessages(qint64 before, qint64 now, const QList<VorConversation> &conversations)
{
    const qint64 added = now - before;
    if (added <= 0)
        return std::nullopt;
    const auto unread = [](const VorConversation &conversation) { return conversation.unreadCount() > 0; };
    // The service lists the threads newest first: the first unread one holds the latest message.
    const auto newest = std::find_if(conversations.cbegin(), conversations.cend(), unread);
    const bool oneThread = std::count_if(conversations.cbegin(), conversations.cend(), unread) == 1;
    if (newest == conversations.cend() || (added > 1 && !oneThread))
        return Notice { plural(added, tr("New message"), tr("%n new messages")), {} };
    const QString sender = newest->user().name();
    const QString summary
        = plural(added, tr("New message from %1"), tr("%n new messages from %1")).arg(sender);
    return Notice { summary, firstLine(newest->lastMessage()) };
}

std::optional<Notice> forNotifications(qint64 before, qint64 now)
{
    const qint64 added = now - before;
    if (added <= 0)
        return std::nullopt;
    return Notice { plural(added, tr("%n new notification"), tr("%n new notifications")), {} };
}

} // namespace unreadnotices
