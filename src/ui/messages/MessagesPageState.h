#pragma once

#include "api/Answers.h"
#include "models/VorConversation.h"
#include "ui/RecordListModel.h"
#include "ui/RecordLists.h"
#include "ui/ScreenState.h"

#include <QCoroTask>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// @brief The signed-in user's private conversations as the service orders
/// them, and the total of unread messages, which every successful load
/// reports for the shell's Messages badge.
///
/// A conversation opens in the thread page; once that page has closed the
/// list loads again, so read markers, last messages and the total are fresh.
class MessagesPageState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RecordListModel *conversations READ conversations CONSTANT)

public:
    explicit MessagesPageState(QObject *parent = nullptr);

    [[nodiscard]] ConversationListModel *conversations() const { return m_conversations; }

    /// A row's time of its last message, seen from now (see messagetimes).
    Q_INVOKABLE QString sinceText(const QString &lastMessageAt) const;

    /// Loads the list; a failure ends in `error` and reports no count.
    Q_INVOKABLE void load();
    QCoro::Task<> loadAsync();
    /// Opens the conversation of `row` and loads again once it has closed.
    Q_INVOKABLE void openThread(int row);
    QCoro::Task<> openThreadAsync(int row);

Q_SIGNALS:
    /// A load succeeded with this many unread messages in all.
    void unreadCounted(int count);

private:
    void take(ConversationsAnswer answer);

    ConversationListModel *m_conversations;
};
