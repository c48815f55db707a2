#include "TrackGridActions.h"

#include "ApiException.h"
#include "JsonKeys.h"
#include "QmlValues.h"

void TrackGridActions::setApi(Api *api)
{
    if (api == m_api)
        return;
    m_api = api;
    Q_EMIT changed();
}

void TrackGridActions::setPlayer(VorPlayer *player)
{
    if (player == m_player)
        return;
    m_player = player;
    Q_EMIT changed();
}

void TrackGridActions::setTracks(TrackListModel *tracks)
{
    if (tracks == m_tracks)
        return;
    m_tracks = tracks;
    Q_EMIT changed();
}

void TrackGridActions::play(int row)
{
    playAsync(row);
}

bool TrackGridActions::stillShows(qint64 trackId) const
{
    return m_tracks && m_tracks->containsId(trackId);
}

QCoro::Task<> TrackGridActions::playAsync(int row)
{
    if (!m_api || !m_player || !m_tracks || row < 0 || row >= m_tracks->count())
        co_return;
    QPointer self(this);
    // The queue is the list as the user saw it when pressing play.
    const QList<Track> queue = m_tracks->tracks();
    Track track = queue.at(row);
    const qint64 trackId = track.id();
    try {
        const Json answer = co_await m_api->track(trackId);
        if (!self || !stillShows(trackId) || !m_player)
            co_return;
        // The list may be old; the service's current record decides how it plays.
        if (const Json &fresh = json::member(answer, models::keys::track); fresh.is_object())
            track = Track::fromJson(fresh);
        if (track.isSoundCloud()) {
            Q_EMIT openTrack(track, models::variantListOf(queue));
            co_return;
        }
        co_await m_player->playTrackAsync(track, queue);
    } catch (const std::exception &error) {
        if (self && stillShows(trackId))
            Q_EMIT showMessage(errorText(error));
    }
}
