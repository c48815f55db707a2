#include "ui/messages/MessagesPageState.h"

#include "api/Endpoints.h"
#include "models/Decoding.h"
#include "platform/Tasks.h"
#include "ui/messages/MessageTimes.h"

#include <QDateTime>
#include <limits>
#include <numeric>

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
    m_conversations->setRecords(std::move(answer.conversations));
    // The service's own total when it sends one; a total that is not a
    // number fails the load (value() throws) after the list was taken.
    std::optional<qint64> total = answer.unreadCount.value();
    if (!total) {
        const QList<VorConversation> &list = m_conversations->records();
        total = std::accumulate(list.cbegin(), list.cend(), qint64(0),
            [](qint64 sum, const VorConversation &conversation) { return sum + conversation.unreadCount(); });
    }
    Q_EMIT unreadCounted(models::clampedToInt(*total));
}

void MessagesPageState::openThread(int row)
{
    tasks::start(openThreadAsync(row), "Opening a conversation");
}

QCoro::Task<> MessagesPageState::openThreadAsync(int row)
{
    const QList<VorConversation> &list = m_conversations->records();
    if (row < 0 || row >= list.size() || !navigator())
        co_return;
    const VorConversation conversation = list.at(row);
    const QVariant conversationId = conversation.id();
    QPointer self(this);
    const OpenedPage thread = navigator()->openConversation(conversation.user(), conversationId);
    co_await thread.closed();
    if (!self)
        co_return;
    auto reloaded = loadAsync();
    co_await std::move(reloaded);
}
