#pragma once

#include "Track.h"

#include <QAbstractListModel>
#include <QList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/// @brief A list of tracks for views that show many of them (the track grid):
/// a delegate reads only its own row's fields, so a grid of hundreds of cards
/// never copies the whole list into JavaScript.
class TrackListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen's state owns its track list.")
    Q_PROPERTY(int count READ count NOTIFY changed)

public:
    enum Role {
        TitleRole = Qt::UserRole + 1,
        CoverUrlRole,
        ArtistNameRole,
        ArtistVerifiedRole,
        SoundCloudRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int count() const { return int(m_tracks.size()); }
    [[nodiscard]] const QList<Track> &tracks() const { return m_tracks; }
    /// Replaces the whole list; views rebuild their rows.
    void setTracks(QList<Track> tracks);
    /// Whether a track with that id is in the list.
    [[nodiscard]] bool containsId(qint64 trackId) const;

    /// The track of `row`, or undefined outside the list.
    Q_INVOKABLE QVariant at(int row) const;
    /// The id of the artist of `row`'s track; 0 outside the list.
    Q_INVOKABLE qint64 artistIdAt(int row) const;
    /// The whole list as track values: the queue a track is opened or played with.
    Q_INVOKABLE QVariantList queue() const;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void changed();

private:
    QList<Track> m_tracks;
};
