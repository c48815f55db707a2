/*
 * Fills the conversations list from the service, reports the unread total, and opens a row's
 * thread through the navigator. Opening waits until the thread page has closed and then runs the
 * same load as the page itself, so both paths end in take(), which sets the rows before it
 * announces the total.
 */
#include "ui/messages/MessagesPageState.h"

#include "api/Endpoints.h"
#include "core/Tasks.h"
#include "models/Decoding.h"
#include "ui/messages/MessageTimes.h"

#include <QDateTime>
#include <limits>

MessagesPageState::MessagesPageState(QObject *parent)
    : ScreenState(parent, true)
    , m_conversations(new ConversationListModel(this))
{ }

QString MessagesPageState::sinceText(const QString &lastMessageAt) const
{
    return messagetimes::sinceText(lastMessageAt, QDateTime::currentDateTime());
}

void MessagesPageState::load()
{
    tasks::start(loadAsync(), "Loading the conversations");
}

QCoro::Task<> MessagesPageState::loadAsync()
{
    if (!api())
        return nothingToDo();
    return ScreenState::load(
        endpoints::conversations(api()), [this](ConversationsAnswer answer) { take(std::move(answer)); });
}

void MessagesPageState::take(ConversationsAnswer answer)
{
    m_conversations->setRecords(answer.conversations); // shared, not copied
    // A total that is not a number fails the load (it throws) after the list was taken.
    Q_EMIT unreadCounted(models::clampedToInt(answer.unreadTotal()));
}

void MessagesPageState::openThread(int row)
{
    tasks::start(openThreadAsync(row), "Opening a conversation");
}

QCoro::Task<> MessagesPageState::openThreadAsync(int row)
{
    const QList<VorConversation> &list = m_conversations->records();
    // Checked before the row is read: a number outside the list, or a page without a navigator,
    // opens nothing.
    if (row < 0 || row >= list.size() || !navigator())
        co_return;
    const VorConversation conversation = list.at(row);
    const QVariant conversationId = conversation.id();
    QPointer self(this);
    const OpenedPage thread = navigator()->openConversation(conversation.user(), conversationId);
    co_await thread.closed();
    // The thread may stay open for long, and this page can be destroyed in that time.
    if (!self)
        co_return;
    auto reloaded = loadAsync();
    co_await std::move(reloaded);
}
