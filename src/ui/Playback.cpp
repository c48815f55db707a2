#include "ui/Playback.h"

#include "api/ApiException.h"
#include "api/Endpoints.h"
#include "core/Tasks.h"
#include "player/VorPlayer.h"
#include "ui/ScreenContext.h"

#include <QPointer>
#include <algorithm>

namespace {

/// Tells the service that `trackId` was played; whether it heard is of no
/// concern to the listener.
QCoro::Task<> recordListenQuietly(QPointer<Api> api, qint64 trackId)
{
    if (!api)
        co_return;
    try {
        auto recorded = endpoints::recordListen(api, trackId);
        co_await std::move(recorded);
    } catch (const std::exception &) { }
}

/// The track of `queue` with that id, or none.
std::optional<Track> trackOf(const QList<Track> &queue, qint64 trackId)
{
    const auto found = std::find_if(
        queue.cbegin(), queue.cend(), [trackId](const Track &track) { return track.id() == trackId; });
    return found == queue.cend() ? std::nullopt : std::optional<Track>(*found);
}

} // namespace

Playback::Playback(ScreenContext *context)
    : QObject(context)
    , m_context(context)
{ }

void Playback::play(RecordListModel *queue, qint64 trackId)
{
    tasks::start(playAsync(dynamic_cast<TrackListModel *>(queue), trackId, Options {}), "Playing a track");
}

QCoro::Task<> Playback::playAsync(TrackListModel *queue, qint64 trackId, Options options)
{
    if (!queue)
        return run({}, trackId, options, [] { return false; });
    // The queue is the list as the user saw it when pressing play.
    QPointer<TrackListModel> shown(queue);
    return run(queue->records(), trackId, options, [shown, trackId] {
        return shown && shown->indexWhere([trackId](const Track &t) { return t.id() == trackId; }) >= 0;
    });
}

QCoro::Task<> Playback::playAsync(QList<Track> queue, qint64 trackId, Options options)
{
    return run(std::move(queue), trackId, options, [] { return true; });
}

void Playback::play(QList<Track> queue, qint64 trackId, Options options)
{
    tasks::start(playAsync(std::move(queue), trackId, options), "Playing a track");
}

QCoro::Task<> Playback::run(QList<Track> queue, qint64 trackId, Options options, StillWanted stillWanted)
{
    std::optional<Track> track = trackOf(queue, trackId);
    if (!track)
        co_return;
    QPointer self(this);
    QPointer<Api> client = m_context->api();
    try {
        if (options.fetchLatest) {
            if (!client)
                co_return;
            auto request = endpoints::track(client, trackId);
            TrackAnswer answer = co_await std::move(request);
            if (!self || !stillWanted())
                co_return;
            // The list may be old; the service's current record decides how it plays.
            if (answer.track)
                track = std::move(answer.track);
        }
        if (track->isSoundCloud() && options.soundCloudOpensPage) {
            // SoundCloud's own player on the track page plays it.
            if (Navigator *pages = m_context->navigator())
                pages->openTrack(track->id(), queue);
            co_return;
        }
        VorPlayer *player = m_context->player();
        if (!player)
            co_return;
        auto started = player->playTrackAsync(*track, queue, options.start);
        co_await std::move(started);
    } catch (const std::exception &error) {
        if (self && options.showFailure && stillWanted())
            m_context->showMessage(errorText(error));
        co_return;
    }
    // Played is played: the listen counts even when the list has gone since.
    if (options.recordListen) {
        auto recorded = recordListenQuietly(client, track->id());
        co_await std::move(recorded);
    }
}
