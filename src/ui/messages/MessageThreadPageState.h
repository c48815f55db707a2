#pragma once

#include "api/Answers.h"
#include "models/Artist.h"
#include "models/VorMessage.h"
#include "ui/RecordListModel.h"
#include "ui/RecordLists.h"
#include "ui/ScreenState.h"

#include <QCoroTask>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

/// @brief One private conversation with another user: its messages, oldest
/// first, and writing to that user.
///
/// Opened from a profile the page has no conversation yet: it loads nothing
/// and learns the conversation's id from the answer to the first message it
/// sends. A send never reloads the thread; only what was sent is added.
class MessageThreadPageState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    /// The other participant; messages go to this user's id.
    Q_PROPERTY(Artist user READ user WRITE setUser NOTIFY changed)
    /// The conversation's id (a number), or undefined before there is one.
    Q_PROPERTY(QVariant conversationId READ qmlConversationId WRITE setConversationId NOTIFY changed)
    Q_PROPERTY(RecordListModel *messages READ messages CONSTANT)
    /// A message is on its way.
    Q_PROPERTY(bool sending READ sending NOTIFY changed)
    /// The message being written; it changes with every key, so it has a
    /// signal of its own.
    Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY draftChanged)

public:
    explicit MessageThreadPageState(QObject *parent = nullptr);

    [[nodiscard]] Artist user() const { return m_user; }
    [[nodiscard]] std::optional<qint64> conversationId() const { return m_conversationId; }
    [[nodiscard]] MessageListModel *messages() const { return m_messages; }
    [[nodiscard]] bool sending() const { return m_sending; }
    [[nodiscard]] QString draft() const { return m_draft; }

    void setUser(const Artist &user);
    /// A number, or undefined/null for none.
    void setConversationId(const QVariant &conversationId);
    void setDraft(const QString &draft);

    /// The footer of a message: its time (see messagetimes), and
    /// "  •  Read" after it on the user's own messages the other has read.
    Q_INVOKABLE static QString footer(const VorMessage &message);

    /// Loads the thread when there is a conversation; a failure ends in `error`.
    Q_INVOKABLE void load();
    QCoro::Task<> loadAsync();
    /// Sends the draft, trimmed, unless it is blank or a send is running.
    Q_INVOKABLE void send();
    QCoro::Task<> sendAsync();

Q_SIGNALS:
    void draftChanged();
    /// The newest message should come into view: at once after a load,
    /// gliding after a send.
    void endRequested(bool animated);

private:
    [[nodiscard]] QVariant qmlConversationId() const;
    void takeSent(const SentMessage &answer);
    void setSending(bool sending);

    Artist m_user;
    std::optional<qint64> m_conversationId;
    MessageListModel *m_messages;
    bool m_sending = false;
    QString m_draft;
};
