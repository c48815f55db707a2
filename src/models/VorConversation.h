/*
 * Defines a read-only value that carries one message thread from the decoder to QML. fromJson()
 * fills the private fields, and the getters behind the properties return them; with no setters, a
 * change in a thread means a new value.
 */
#pragma once

#include "models/Artist.h"
#include "models/Json.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// @brief One private-message thread as the list of threads shows it.
class VorConversation
{
    // A gadget is copied by value and has no signals, which suits properties that are all
    // CONSTANT.
    Q_GADGET
    QML_VALUE_TYPE(vorConversation)
    Q_PROPERTY(qint64 id READ id CONSTANT)
    Q_PROPERTY(qint64 unreadCount READ unreadCount CONSTANT)
    Q_PROPERTY(Artist user READ user CONSTANT)
    Q_PROPERTY(QString lastMessage READ lastMessage CONSTANT)
    Q_PROPERTY(QString lastMessageAt READ lastMessageAt CONSTANT)

public:
    [[nodiscard]] static VorConversation fromJson(const Json &object);

    [[nodiscard]] qint64 id() const { return m_id; }
    [[nodiscard]] qint64 unreadCount() const { return m_unreadCount; }
    /// The other participant.
    [[nodiscard]] Artist user() const { return m_user; }
    [[nodiscard]] QString lastMessage() const { return m_lastMessage; }
    /// The service's timestamp, as text.
    [[nodiscard]] QString lastMessageAt() const { return m_lastMessageAt; }

    // Compares every field, so a different unread count alone makes two values unequal.
    friend bool operator==(const VorConversation &, const VorConversation &) = default;

private:
    qint64 m_id = 0;
    qint64 m_unreadCount = 0;
    Artist m_user;
    QString m_lastMessage;
    QString m_lastMessageAt;
};
