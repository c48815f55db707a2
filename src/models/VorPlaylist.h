#pragma once

#include "models/Json.h"
#include "models/QmlValues.h"
#include "models/Track.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

/// @brief A user's playlist, with its tracks when the answer includes them.
class VorPlaylist
{
    Q_GADGET
    QML_VALUE_TYPE(vorPlaylist)
    Q_PROPERTY(qint64 id READ id CONSTANT)
    Q_PROPERTY(qint64 trackCount READ trackCount CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString visibility READ visibility CONSTANT)
    Q_PROPERTY(QVariant coverUrl READ qmlCoverUrl CONSTANT)

public:
    [[nodiscard]] static VorPlaylist fromJson(const Json &object);

    [[nodiscard]] qint64 id() const { return m_id; }
    [[nodiscard]] qint64 trackCount() const { return m_trackCount; }
    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QString description() const { return m_description; }
    /// Shown as the service sends it ("public", "private", ...).
    [[nodiscard]] QString visibility() const { return m_visibility; }
    [[nodiscard]] std::optional<QString> coverUrl() const { return m_coverUrl; }
    /// For C++ only: the playlist page shows them through a list model of its
    /// own, so QML never receives the list as a copy.
    [[nodiscard]] QList<Track> tracks() const { return m_tracks; }

    // Compares field by field, tracks and their order included, so two playlists with the same id
    // but different titles are unequal.
    friend bool operator==(const VorPlaylist &, const VorPlaylist &) = default;

private:
    QVariant qmlCoverUrl() const { return models::variantOf(m_coverUrl); }

    qint64 m_id = 0;
    qint64 m_trackCount = 0;
    QString m_title;
    QString m_description;
    // Empty in a default-constructed playlist: the "public" fallback is applied in fromJson(), not
    // here.
    QString m_visibility;
    std::optional<QString> m_coverUrl;
    QList<Track> m_tracks;
};
