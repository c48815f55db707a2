/*
 * Holds the two places as observable properties that share one change signal, which fires only
 * when a setter really alters its value; the constructors set both without it.
 */
#include "config/SoundCloudSettings.h"

SoundCloudSettings::SoundCloudSettings(QObject *parent)
    : SoundCloudSettings(settings::SoundCloud { QString::fromLatin1(settings::defaultSoundCloudDomain),
                             QUrl(QString::fromLatin1(settings::defaultSoundCloudPlayerUrl)) },
        parent)
{ }

SoundCloudSettings::SoundCloudSettings(const settings::SoundCloud &places, QObject *parent)
    : QObject(parent)
    , m_domain(places.domain)
    , m_playerUrl(places.playerUrl)
{ }

void SoundCloudSettings::setDomain(const QString &domain)
{
    // Normalised before the comparison, so " SoundCloud.com " against a stored "soundcloud.com"
    // changes nothing and emits nothing.
    const QString lowered = domain.trimmed().toLower();
    if (lowered == m_domain)
        return;
    m_domain = lowered;
    Q_EMIT changed();
}

void SoundCloudSettings::setPlayerUrl(const QUrl &playerUrl)
{
    if (playerUrl == m_playerUrl)
        return;
    m_playerUrl = playerUrl;
    Q_EMIT changed();
}
