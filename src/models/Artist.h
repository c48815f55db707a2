#pragma once

#include "models/Json.h"
#include "models/QmlValues.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

/// @brief A user of the service, DJ or listener.
class Artist
{
    Q_GADGET
    QML_VALUE_TYPE(artist)
    Q_PROPERTY(qint64 id READ id CONSTANT)
    Q_PROPERTY(QString username READ username CONSTANT)
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(QString bio READ bio CONSTANT)
    Q_PROPERTY(QVariant avatarUrl READ qmlAvatarUrl CONSTANT)
    Q_PROPERTY(QVariant coverUrl READ qmlCoverUrl CONSTANT)
    Q_PROPERTY(bool verified READ verified CONSTANT)
    Q_PROPERTY(bool following READ following CONSTANT)
    Q_PROPERTY(qint64 followerCount READ followerCount CONSTANT)
    Q_PROPERTY(qint64 followingCount READ followingCount CONSTANT)
    Q_PROPERTY(qint64 trackCount READ trackCount CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)

public:
    [[nodiscard]] static Artist fromJson(const Json &object);

    [[nodiscard]] qint64 id() const { return m_id; }
    [[nodiscard]] QString username() const { return m_username; }
    [[nodiscard]] QString displayName() const { return m_displayName; }
    [[nodiscard]] QString bio() const { return m_bio; }
    [[nodiscard]] std::optional<QString> avatarUrl() const { return m_avatarUrl; }
    [[nodiscard]] std::optional<QString> coverUrl() const { return m_coverUrl; }
    [[nodiscard]] bool verified() const { return m_verified; }
    /// Whether the signed-in user follows this artist.
    [[nodiscard]] bool following() const { return m_following; }
    [[nodiscard]] qint64 followerCount() const { return m_followerCount; }
    [[nodiscard]] qint64 followingCount() const { return m_followingCount; }
    [[nodiscard]] qint64 trackCount() const { return m_trackCount; }

    /// The name every screen shows: the display name as stored when it has a
    /// visible character, otherwise the user name (which may be empty).
    [[nodiscard]] QString name() const;

    /// This artist after a follow or an unfollow, whose answer carries no user.
    [[nodiscard]] Artist withFollowing(bool following, qint64 followerCount) const;

    friend bool operator==(const Artist &, const Artist &) = default;

private:
    QVariant qmlAvatarUrl() const { return models::variantOf(m_avatarUrl); }
    QVariant qmlCoverUrl() const { return models::variantOf(m_coverUrl); }

    qint64 m_id = 0;
    QString m_username;
    QString m_displayName;
    QString m_bio;
    std::optional<QString> m_avatarUrl;
    std::optional<QString> m_coverUrl;
    bool m_verified = false;
    bool m_following = false;
    qint64 m_followerCount = 0;
    qint64 m_followingCount = 0;
    qint64 m_trackCount = 0;
};

namespace models {

/// The stand-in for a record's artist when the JSON gives none: id 0, empty
/// texts, no pictures, no flags, no counts.
[[nodiscard]] Artist emptyArtist();

/// An object decoded as an artist; anything else gives nothing.
[[nodiscard]] std::optional<Artist> optionalArtist(const Json &value);

/// An object decoded as an artist; anything else gives emptyArtist().
[[nodiscard]] Artist artistOrEmpty(const Json &value);

} // namespace models
