/*
 * Turns a count before and now, with the items listed, into the text of a desktop notice, or into
 * nothing. No state is kept here: the caller stores the earlier counts. The number in a notice
 * comes from the counts, while the lists supply only names and quoted text, and their order
 * decides which item is quoted.
 */
#include "ui/shell/UnreadNotices.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <algorithm>

namespace unreadnotices {

namespace {

// With the default count of -1 Qt leaves %n alone; a count from 0 up fills it in and picks the
// plural form.
QString tr(const char *text, const char *disambiguation = nullptr, qint64 count = -1)
{
    return QCoreApplication::translate("unreadnotices", text, disambiguation, int(count));
}

bool aboutAMessage(const VorNotification &notification)
{
    return notification.type() == u"message";
}

/// The first line that says something: a message may begin with blank lines.
QString firstLine(const QString &text)
{
    // Trimming also drops the carriage return of a Windows line end; a text of blank lines only
    // gives an empty string.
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
    if (newest == conversations.cend())
        return std::nullopt; // the badge says it; a notice would have no sender and no text
    const bool oneThread = std::count_if(conversations.cbegin(), conversations.cend(), unread) == 1;
    // A single new message quotes the first unread thread even if others are unread too. With 3
    // new and two unread threads, both senders are named, including one whose messages were unread
    // before.
    if (added > 1 && !oneThread) {
        QStringList senders;
        for (const VorConversation &conversation : conversations) {
            if (unread(conversation))
                senders << conversation.user().name();
        }
        return Notice { tr("%n new message(s)", nullptr, added),
            tr("From %1").arg(QLocale().createSeparatedList(senders)), std::nullopt };
    }
    const QString sender = newest->user().name();
    const QString summary = tr("%n new message(s) from %1", nullptr, added).arg(sender);
    QString body = firstLine(newest->lastMessage());
    if (body.isEmpty())
        body = tr("Open the conversation to read it.");
    return Notice { summary, body, *newest };
}

qint64 besideMessages(qint64 unread, const QList<VorNotification> &unreadListed)
{
    const qint64 aboutMessages = std::count_if(unreadListed.cbegin(), unreadListed.cend(), aboutAMessage);
    // The list may hold more message items than the count says: 2 unread with 3 listed gives 0,
    // not -1.
    return std::max<qint64>(0, unread - aboutMessages);
}

std::optional<Notice> forNotifications(qint64 before, qint64 now, const QList<VorNotification> &unreadListed)
{
    const qint64 added = now - before;
    if (added <= 0)
        return std::nullopt;
    const auto says = [](const VorNotification &notification) {
        return !aboutAMessage(notification) && !notification.message().trimmed().isEmpty();
    };
    // One text stands for all: from 1 to 3, the notice says 2 new and quotes the first that has
    // text.
    const auto newest = std::find_if(unreadListed.cbegin(), unreadListed.cend(), says);
    if (newest == unreadListed.cend())
        return std::nullopt;
    return Notice { tr("%n new notification(s)", nullptr, added), newest->message().trimmed(), std::nullopt };
}

} // namespace unreadnotices
