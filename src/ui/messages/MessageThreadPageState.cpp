#include "ui/messages/MessageThreadPageState.h"

#include "models/Decoding.h"
#include "models/JsonKeys.h"
#include "models/ListParsers.h"
#include "platform/Tasks.h"
#include "ui/BackgroundDecoding.h"
#include "ui/messages/MessageTimes.h"

namespace {

/// The messages of one conversation. Touches nothing but the client once it has asked.
QCoro::Task<QList<VorMessage>> fetchMessages(Api *api, qint64 conversationId)
{
    Json answer = co_await api->conversation(conversationId);
    auto decoding = decodeInBackground(std::move(answer),
        [](const Json &thread) { return models::vorMessages(json::member(thread, models::keys::messages)); });
    co_return co_await std::move(decoding);
}

} // namespace

MessageThreadPageState::MessageThreadPageState(QObject *parent)
    : ScreenState(parent)
    , m_messages(new MessageListModel(this))
{ }

void MessageThreadPageState::setUser(const Artist &user)
{
    if (user == m_user)
        return;
    m_user = user;
    Q_EMIT changed();
}

QVariant MessageThreadPageState::qmlConversationId() const
{
    return m_conversationId ? QVariant(*m_conversationId) : QVariant();
}

void MessageThreadPageState::setConversationId(const QVariant &conversationId)
{
    const std::optional<qint64> id = conversationId.isValid() && !conversationId.isNull()
        ? std::optional<qint64>(conversationId.toLongLong())
        : std::nullopt;
    if (id == m_conversationId)
        return;
    m_conversationId = id;
    Q_EMIT changed();
}

void MessageThreadPageState::setDraft(const QString &draft)
{
    if (draft == m_draft)
        return;
    m_draft = draft;
    Q_EMIT draftChanged();
}

QString MessageThreadPageState::footer(const VorMessage &message)
{
    const QString stamp = messagetimes::stampText(message.createdAt());
    return message.mine() && message.read() ? stamp + tr("  •  Read") : stamp;
}

void MessageThreadPageState::load()
{
    tasks::start(loadAsync(), "Loading a conversation");
}

QCoro::Task<> MessageThreadPageState::loadAsync()
{
    if (!m_conversationId || !api())
        co_return;
    QPointer self(this);
    auto loaded = ScreenState::load(fetchMessages(api(), *m_conversationId),
        [this](QList<VorMessage> messages) { m_messages->setRecords(std::move(messages)); });
    co_await std::move(loaded);
    if (self)
        Q_EMIT endRequested(false);
}

void MessageThreadPageState::send()
{
    tasks::start(sendAsync(), "Sending a message");
}

void MessageThreadPageState::takeSent(const Json &answer)
{
    // An id that is not a number fails the send before anything changes.
    if (const std::optional<qint64> id = models::numberValue(
            json::member(answer, models::keys::conversationId), models::keys::conversationId))
        m_conversationId = id;
    const Json &message = json::member(answer, models::keys::message);
    if (!message.is_object())
        return; // nothing to show: the draft stays for another try
    m_messages->append(VorMessage::fromJson(message));
    setDraft({});
    // A page that showed a failed load now has a list to show.
    setError({});
}

QCoro::Task<> MessageThreadPageState::sendAsync()
{
    const QString body = m_draft.trimmed();
    if (body.isEmpty() || m_sending || !api())
        co_return;
    QPointer self(this);
    setSending(true);
    auto sent = attempt(api()->sendMessage(m_user.id(), body), [this](Json answer) { takeSent(answer); });
    const bool answered = co_await std::move(sent);
    if (!self)
        co_return;
    setSending(false);
    if (answered)
        Q_EMIT endRequested(true);
}

void MessageThreadPageState::setSending(bool sending)
{
    if (sending == m_sending)
        return;
    m_sending = sending;
    Q_EMIT changed();
}
