#pragma once

#include "config/Settings.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// @brief Where SoundCloud tracks are recognised and played, as the window's
/// services hand it to the SoundCloud card: the real places unless the
/// application was pointed elsewhere (a development service, a test).
class SoundCloudSettings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// SoundCloud's web domain, in lower case.
    Q_PROPERTY(QString domain READ domain WRITE setDomain NOTIFY changed)
    /// The embeddable player's address: a scheme and a host.
    Q_PROPERTY(QUrl playerUrl READ playerUrl WRITE setPlayerUrl NOTIFY changed)

public:
    explicit SoundCloudSettings(QObject *parent = nullptr);
    SoundCloudSettings(const settings::SoundCloud &places, QObject *parent = nullptr);

    [[nodiscard]] QString domain() const { return m_domain; }
    [[nodiscard]] QUrl playerUrl() const { return m_playerUrl; }

    void setDomain(const QString &domain);
    void setPlayerUrl(const QUrl &playerUrl);

Q_SIGNALS:
    void changed();

private:
    QString m_domain;
    QUrl m_playerUrl;
};
