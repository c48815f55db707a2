/*
 * Loads one conversation into a list model, sends the draft to the other user, and merges periodic
 * reloads into the rows already shown. The plain calls hand their coroutine to the task runner,
 * and a timer that runs while the page is live drives the quiet updates. Loads, sends and updates
 * all write the same message list, so an update compares a send counter from before and after its
 * request to see whether its answer is still current. Each coroutine holds a guarded pointer to
 * the page and checks it after waiting, because the page may be destroyed meanwhile.
 */
#include "ui/messages/MessageThreadPageState.h"

#include "api/Endpoints.h"
#include "core/Tasks.h"
#include "ui/messages/MessageTimes.h"

#include <algorithm>

namespace {

/// The same message, whatever its read marker says now: messages have no id
/// of their own.
bool sameMessage(const VorMessage &shown, const VorMessage &loaded)
{
    return shown.body() == loaded.body() && shown.createdAt() == loaded.createdAt()
        && shown.mine() == loaded.mine();
}

} // namespace

MessageThreadPageState::MessageThreadPageState(QObject *parent)
    : ScreenState(parent)
    , m_messages(new MessageListModel(this))
{
    m_updateTimer.setInterval(defaultUpdatePeriod);
    connect(&m_updateTimer, &QTimer::timeout, this, &MessageThreadPageState::update);
}

void MessageThreadPageState::setLive(bool live)
{
    if (live == this->live())
        return;
    // The timer fires first after a full period, so going live does not itself reload the thread.
    if (live)
        m_updateTimer.start();
    else
        m_updateTimer.stop();
    // live() reads the timer's state, so the signal has to follow the start or stop.
    Q_EMIT changed();
}

void MessageThreadPageState::setUpdatePeriod(std::chrono::milliseconds period)
{
    m_updateTimer.setInterval(period); // a running timer starts over with the new period
}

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
    // QML's undefined arrives as an invalid variant and its null as a null one; both mean that
    // there is no conversation.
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
    auto loaded = ScreenState::load(endpoints::conversation(api(), *m_conversationId),
        [this](QList<VorMessage> messages) { m_messages->setRecords(std::move(messages)); });
    co_await std::move(loaded);
    if (self)
        Q_EMIT endRequested(false);
}

void MessageThreadPageState::send()
{
    tasks::start(sendAsync(), "Sending a message");
}

// An answer without an id keeps the id the page had. A new id gets no signal of its own here: the
// changed() from setSending(false), once the request is over, announces it.
void MessageThreadPageState::takeSent(const SentMessage &answer)
{
    // An id that is not a number fails the send before anything changes.
    if (const std::optional<qint64> id = answer.conversationId.value())
        m_conversationId = id;
    if (!answer.message)
        return; // nothing to show: the draft stays for another try
    m_messages->append(*answer.message);
    ++m_sends;
    setDraft({});
    // A page that showed a failed load now has a list to show.
    setError({});
}

QCoro::Task<> MessageThreadPageState::sendAsync()
{
    // Taken before the wait, so typing during the send does not alter what is sent.
    const QString body = m_draft.trimmed();
    if (body.isEmpty() || m_sending || !api())
        co_return;
    QPointer self(this);
    setSending(true);
    auto sent = attempt(
        endpoints::sendMessage(api(), m_user.id(), body), [this](SentMessage answer) { takeSent(answer); });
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

void MessageThreadPageState::update()
{
    tasks::start(updateAsync(true), "Updating a conversation");
}

void MessageThreadPageState::refresh()
{
    tasks::start(updateAsync(false), "Refreshing a conversation");
}

QCoro::Task<> MessageThreadPageState::updateAsync(bool quiet)
{
    if (!m_conversationId || !api() || loading() || m_updating)
        co_return;
    QPointer self(this);
    m_updating = true;
    // If this is 2 here and a send makes it 3 before the answer arrives, the answer is dropped.
    // Its list may lack the message just appended, and takeUpdate() would then take the shorter
    // list for a thread that lost messages and reset the view.
    const int sendsBefore = m_sends;
    try {
        auto request = endpoints::conversation(api(), *m_conversationId);
        QList<VorMessage> loaded = co_await std::move(request);
        if (!self)
            co_return;
        if (m_sends == sendsBefore)
            takeUpdate(std::move(loaded));
    } catch (const std::exception &failure) {
        if (!self)
            co_return;
        if (!quiet)
            showMessage(errorText(failure));
    }
    // Reached after success and after a caught failure alike; otherwise the guard at the top would
    // block later updates. The early returns skip it because the page, and the flag with it, is
    // gone.
    m_updating = false;
}

void MessageThreadPageState::takeUpdate(QList<VorMessage> loaded)
{
    const QList<VorMessage> &shown = m_messages->records();
    // With A, B shown, a loaded A, B, C continues the thread and C is appended; B, C or a lone A
    // does not, and replaces the list. The size test must come first: std::equal reads as many
    // loaded messages as are shown and would run past the end of a shorter list.
    const bool continues = loaded.size() >= shown.size()
        && std::equal(shown.cbegin(), shown.cend(), loaded.cbegin(), sameMessage);
    // A page that showed a failed load now has a list to show.
    setError({});
    if (!continues) {
        // Messages went away: the thread is shown anew.
        m_messages->setRecords(std::move(loaded));
        Q_EMIT endRequested(false);
        return;
    }
    // sameMessage() ignored the read marker; this full comparison finds the rows where it changed,
    // and the others are left alone.
    for (qsizetype row = 0; row < shown.size(); ++row) {
        if (shown.at(row) != loaded.at(row))
            m_messages->replace(int(row), loaded.at(row));
    }
    if (loaded.size() == shown.size())
        return;
    // Has to precede the appends, so that a view can still tell whether it was at the end of the
    // old list.
    Q_EMIT arriving();
    for (qsizetype row = shown.size(); row < loaded.size(); ++row)
        m_messages->append(loaded.at(row));
}
