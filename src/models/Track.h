#pragma once

#include "models/Artist.h"
#include "models/Json.h"
#include "models/QmlValues.h"

#include <QLatin1StringView>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace models {

/// SoundCloud's public web domain; any subdomain of it (m., on., api., ...)
/// counts as SoundCloud too.
inline constexpr QLatin1StringView soundCloudDomain("soundcloud.com");

} // namespace models

/// @brief A track or mix, either uploaded to the service or linked from an
/// outside source such as SoundCloud.
class Track
{
    Q_GADGET
    QML_VALUE_TYPE(track)
    Q_PROPERTY(qint64 id READ id CONSTANT)
    Q_PROPERTY(qint64 playCount READ playCount CONSTANT)
    Q_PROPERTY(qint64 likeCount READ likeCount CONSTANT)
    Q_PROPERTY(qint64 repostCount READ repostCount CONSTANT)
    Q_PROPERTY(qint64 commentCount READ commentCount CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString slug READ slug CONSTANT)
    Q_PROPERTY(QString externalSource READ externalSource CONSTANT)
    Q_PROPERTY(QVariant description READ qmlDescription CONSTANT)
    Q_PROPERTY(QVariant audioUrl READ qmlAudioUrl CONSTANT)
    Q_PROPERTY(QVariant coverUrl READ qmlCoverUrl CONSTANT)
    Q_PROPERTY(QVariant externalUrl READ qmlExternalUrl CONSTANT)
    Q_PROPERTY(bool liked READ liked CONSTANT)
    Q_PROPERTY(bool reposted READ reposted CONSTANT)
    Q_PROPERTY(bool soundcloudFlag READ soundcloudFlag CONSTANT)
    Q_PROPERTY(Artist artist READ artist CONSTANT)
    Q_PROPERTY(bool isSoundCloud READ isSoundCloud CONSTANT)

public:
    [[nodiscard]] static Track fromJson(const Json &object);

    [[nodiscard]] qint64 id() const { return m_id; }
    [[nodiscard]] qint64 playCount() const { return m_playCount; }
    [[nodiscard]] qint64 likeCount() const { return m_likeCount; }
    [[nodiscard]] qint64 repostCount() const { return m_repostCount; }
    [[nodiscard]] qint64 commentCount() const { return m_commentCount; }
    [[nodiscard]] QString title() const { return m_title; }
    /// The track's key in public share links.
    [[nodiscard]] QString slug() const { return m_slug; }
    /// The name of the outside source; empty for the service's own uploads.
    [[nodiscard]] QString externalSource() const { return m_externalSource; }
    [[nodiscard]] std::optional<QString> description() const { return m_description; }
    /// The stream the player opens.
    [[nodiscard]] std::optional<QString> audioUrl() const { return m_audioUrl; }
    [[nodiscard]] std::optional<QString> coverUrl() const { return m_coverUrl; }
    /// The track's page at the outside source.
    [[nodiscard]] std::optional<QString> externalUrl() const { return m_externalUrl; }
    /// Whether the signed-in user likes it.
    [[nodiscard]] bool liked() const { return m_liked; }
    /// Whether the signed-in user reposted it.
    [[nodiscard]] bool reposted() const { return m_reposted; }
    /// The service's own mark; isSoundCloud() is what screens ask.
    [[nodiscard]] bool soundcloudFlag() const { return m_soundcloudFlag; }
    [[nodiscard]] Artist artist() const { return m_artist; }

    /// Whether the track lives on SoundCloud, by the service's mark, by its
    /// source name or by the host of its outside page. Such a track is played
    /// in SoundCloud's own player, never in ours.
    [[nodiscard]] bool isSoundCloud() const;

    friend bool operator==(const Track &, const Track &) = default;

private:
    QVariant qmlDescription() const { return models::variantOf(m_description); }
    QVariant qmlAudioUrl() const { return models::variantOf(m_audioUrl); }
    QVariant qmlCoverUrl() const { return models::variantOf(m_coverUrl); }
    QVariant qmlExternalUrl() const { return models::variantOf(m_externalUrl); }

    qint64 m_id = 0;
    qint64 m_playCount = 0;
    qint64 m_likeCount = 0;
    qint64 m_repostCount = 0;
    qint64 m_commentCount = 0;
    QString m_title;
    QString m_slug;
    QString m_externalSource;
    std::optional<QString> m_description;
    std::optional<QString> m_audioUrl;
    std::optional<QString> m_coverUrl;
    std::optional<QString> m_externalUrl;
    bool m_liked = false;
    bool m_reposted = false;
    bool m_soundcloudFlag = false;
    Artist m_artist;
};
