#pragma once

#include "models/Artist.h"
#include "models/Json.h"
#include "models/QmlValues.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

/// @brief One entry of the signed-in user's notifications: who did what, and
/// to which track when it concerns one.
class VorNotification
{
    Q_GADGET
    QML_VALUE_TYPE(vorNotification)
    Q_PROPERTY(qint64 id READ id CONSTANT)
    Q_PROPERTY(QString type READ type CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(bool read READ read CONSTANT)
    Q_PROPERTY(QString createdAt READ createdAt CONSTANT)
    Q_PROPERTY(QVariant actor READ qmlActor CONSTANT)
    Q_PROPERTY(QVariant trackId READ qmlTrackId CONSTANT)
    Q_PROPERTY(QString trackTitle READ trackTitle CONSTANT)

public:
    /// Unlike the other records this one reads its ids strictly: an id that
    /// is present but not a number throws models::DecodeError. A guessed id
    /// would mark or open the wrong thing, so the whole list fails instead.
    [[nodiscard]] static VorNotification fromJson(const Json &object);

    [[nodiscard]] qint64 id() const { return m_id; }
    /// The kind of event: "like", "repost", "follow", "comment", "message", ...
    [[nodiscard]] QString type() const { return m_type; }
    /// The ready-made sentence to show.
    [[nodiscard]] QString message() const { return m_message; }
    [[nodiscard]] bool read() const { return m_read; }
    /// The service's timestamp, as text.
    [[nodiscard]] QString createdAt() const { return m_createdAt; }
    /// Who caused the event, when the service names someone.
    [[nodiscard]] std::optional<Artist> actor() const { return m_actor; }
    /// The track the event is about, when there is one.
    [[nodiscard]] std::optional<qint64> trackId() const { return m_trackId; }
    [[nodiscard]] QString trackTitle() const { return m_trackTitle; }

    /// This notification once marked read (or unread).
    [[nodiscard]] VorNotification withRead(bool read) const;

    friend bool operator==(const VorNotification &, const VorNotification &) = default;

private:
    QVariant qmlActor() const { return models::variantOf(m_actor); }
    QVariant qmlTrackId() const { return models::variantOf(m_trackId); }

    qint64 m_id = 0;
    QString m_type;
    QString m_message;
    bool m_read = false;
    QString m_createdAt;
    std::optional<Artist> m_actor;
    std::optional<qint64> m_trackId;
    QString m_trackTitle;
};
