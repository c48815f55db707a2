/*
 * Serves a list of tracks to views role by role, and gives callers whole records, artist ids and
 * the queue by row. Replacing the list resets the model, so views read every row again.
 */
#include "TrackListModel.h"

#include "QmlValues.h"

#include <algorithm>

void TrackListModel::setTracks(QList<Track> tracks)
{
    // An equal list causes no reset, so views keep their delegates.
    if (tracks == m_tracks)
        return;
    const bool countChanges = tracks.size() != m_tracks.size();
    beginResetModel();
    m_tracks = std::move(tracks);
    endResetModel();
    // Sent after the reset, so listeners already read the new rows; three tracks replaced by three
    // others reset the model without it.
    if (countChanges)
        Q_EMIT changed();
}

bool TrackListModel::containsId(qint64 trackId) const
{
    return std::any_of(m_tracks.cbegin(), m_tracks.cend(), [trackId](const Track &t) { return t.id() == trackId; });
}

QVariant TrackListModel::at(int row) const
{
    if (row < 0 || row >= m_tracks.size())
        return {};
    return QVariant::fromValue(m_tracks.at(row));
}

qint64 TrackListModel::artistIdAt(int row) const
{
    if (row < 0 || row >= m_tracks.size())
        return 0;
    return m_tracks.at(row).artist().id();
}

QVariantList TrackListModel::queue() const
{
    return models::variantListOf(m_tracks);
}

int TrackListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a track, which has no children.
    return parent.isValid() ? 0 : int(m_tracks.size());
}

QVariant TrackListModel::data(const QModelIndex &index, int role) const
{
    // Refuses invalid indexes and rows past the end, which keeps the access below in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Track &track = m_tracks.at(index.row());
    switch (role) {
    case TitleRole:
        return track.title();
    case CoverUrlRole:
        return models::variantOf(track.coverUrl());
    case ArtistNameRole:
        return track.artist().name();
    case ArtistVerifiedRole:
        return track.artist().verified();
    case SoundCloudRole:
        return track.isSoundCloud();
    default:
        return {};
    }
}

QHash<int, QByteArray> TrackListModel::roleNames() const
{
    return {
        { TitleRole, "title" },
        { CoverUrlRole, "coverUrl" },
        { ArtistNameRole, "artistName" },
        { ArtistVerifiedRole, "artistVerified" },
        { SoundCloudRole, "soundCloud" },
    };
}
