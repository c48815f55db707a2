#pragma once

#include "api/Answers.h"
#include "models/Artist.h"
#include "models/VorMessage.h"
#include "ui/RecordListModel.h"
#include "ui/RecordLists.h"
#include "ui/ScreenState.h"

#include <QCoroTask>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <optional>

/// @brief One private conversation with another user: its messages, oldest
/// first, and writing to that user.
///
/// Opened from a profile the page has no conversation yet: it loads nothing
/// and learns the conversation's id from the answer to the first message it
/// sends. A send never reloads the thread; only what was sent is added.
///
/// While the page is in view (`live`) the thread loads again by itself every
/// ten seconds, so that the other side's replies appear; the view also asks
/// for it when the window comes to the front. Such an update is quiet: it
/// keeps what is shown while it runs and when it fails, and only adds the new
/// messages below (and redraws a row whose read marker changed).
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
    /// The page is in view: the thread updates itself every updatePeriod.
    Q_PROPERTY(bool live READ live WRITE setLive NOTIFY changed)

public:
    static constexpr std::chrono::milliseconds defaultUpdatePeriod = std::chrono::seconds(10);

    explicit MessageThreadPageState(QObject *parent = nullptr);

    [[nodiscard]] Artist user() const { return m_user; }
    [[nodiscard]] std::optional<qint64> conversationId() const { return m_conversationId; }
    [[nodiscard]] MessageListModel *messages() const { return m_messages; }
    [[nodiscard]] bool sending() const { return m_sending; }
    [[nodiscard]] QString draft() const { return m_draft; }
    [[nodiscard]] bool live() const { return m_updateTimer.isActive(); }
    [[nodiscard]] std::chrono::milliseconds updatePeriod() const
    {
        return m_updateTimer.intervalAsDuration();
    }

    void setUser(const Artist &user);
    /// A number, or undefined/null for none.
    void setConversationId(const QVariant &conversationId);
    void setDraft(const QString &draft);
    void setLive(bool live);
    /// How often a live thread updates itself; tests shorten it.
    void setUpdatePeriod(std::chrono::milliseconds period);

    /// The footer of a message: its time (see messagetimes), and
    /// "  •  Read" after it on the user's own messages the other has read.
    Q_INVOKABLE static QString footer(const VorMessage &message);

    /// Loads the thread when there is a conversation; a failure ends in `error`.
    Q_INVOKABLE void load();
    QCoro::Task<> loadAsync();
    /// Sends the draft, trimmed, unless it is blank or a send is running.
    Q_INVOKABLE void send();
    QCoro::Task<> sendAsync();
    /// Loads the thread again without showing it loading; a failure changes
    /// nothing. Nothing happens while a load or another update runs.
    Q_INVOKABLE void update();
    /// update() that the user asked for (F5): a failure is said in a short message.
    Q_INVOKABLE void refresh();
    QCoro::Task<> updateAsync(bool quiet);

Q_SIGNALS:
    void draftChanged();
    /// The newest message should come into view: at once after a load,
    /// gliding after a send.
    void endRequested(bool animated);
    /// An update is about to add new messages below the last one: a view
    /// that shows the end keeps it in view.
    void arriving();

private:
    [[nodiscard]] QVariant qmlConversationId() const;
    void takeSent(const SentMessage &answer);
    void setSending(bool sending);
    /// Takes the thread as an update loaded it.
    void takeUpdate(QList<VorMessage> loaded);

    Artist m_user;
    std::optional<qint64> m_conversationId;
    MessageListModel *m_messages;
    bool m_sending = false;
    QString m_draft;
    QTimer m_updateTimer;
    bool m_updating = false;
    /// Counts the messages sent: an update that began before a send did not
    /// see its message, and is dropped.
    int m_sends = 0;
};
