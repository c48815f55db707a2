/*
 * Pressing play fixes the list as the queue, asks the service for the track's current record, then
 * plays it or opens its page. The list can change or vanish during that wait, so what was checked
 * before it is checked again after it. The card is found again by track id, since its row may have
 * moved.
 */
#include "ui/widgets/TrackGridActions.h"

#include "api/Endpoints.h"
#include "core/Assign.h"
#include "core/Tasks.h"

void TrackGridActions::setTracks(RecordListModel *tracks)
{
    if (values::assign(m_tracks, dynamic_cast<TrackListModel *>(tracks)))
        Q_EMIT changed();
}

void TrackGridActions::play(int row)
{
    tasks::start(playAsync(row), "Playing a track from a grid");
}

bool TrackGridActions::stillShows(qint64 trackId) const
{
    return m_tracks && m_tracks->indexWhere([trackId](const Track &t) { return t.id() == trackId; }) >= 0;
}

QCoro::Task<> TrackGridActions::playAsync(int row)
{
    if (!api() || !player() || !m_tracks || row < 0 || row >= m_tracks->count())
        co_return;
    QPointer self(this);
    // The queue is the list as the user saw it when pressing play.
    const QList<Track> queue = m_tracks->records();
    // A copy, since the answer may replace it below; the queue keeps the record the list held.
    Track track = queue.at(row);
    const qint64 trackId = track.id();
    try {
        auto request = endpoints::track(api(), trackId);
        TrackAnswer answer = co_await std::move(request);
        if (!self || !stillShows(trackId) || !player())
            co_return;
        // The list may be old; the service's current record decides how it plays.
        if (answer.track)
            track = std::move(*answer.track);
        if (track.isSoundCloud()) {
            if (Navigator *pages = navigator())
                pages->openTrack(track.id(), queue);
            co_return;
        }
        co_await player()->playTrackAsync(track, queue);
    } catch (const std::exception &error) {
        // A failure is reported only while the card is still there.
        if (self && stillShows(trackId))
            showMessage(errorText(error));
    }
}
