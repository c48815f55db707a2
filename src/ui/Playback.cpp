#include "ui/Playback.h"

#include "api/ApiException.h"
#include "api/Endpoints.h"
#include "core/Lists.h"
#include "core/Tasks.h"
#include "player/VorPlayer.h"
#include "ui/ScreenContext.h"

#include <QPointer>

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
    return run(queue->records(), trackId, options,
        [shown, trackId] { return shown && shown->indexWhere(lists::idIs(trackId)) >= 0; });
}

QCoro::Task<> Playback::playAsync(QList<Track> queue, qint64 trackId, Options options)
{
    return run(std::move(queue), trackId, options, [] { return true; });
}

void Playback::play(QList<Track> queue, qint64 trackId, Options options)
{
    tasks::start(playAsync(std::move(queue), trackId, options), "Playing a track");
}

void Playback::playNext(const Track &track)
{
    if (VorPlayer *player = queueFor(track)) {
        player->playNext({ track });
        m_context->showMessage(tr("“%1” plays next.").arg(track.title()));
    }
}

void Playback::addToQueue(const Track &track)
{
    if (VorPlayer *player = queueFor(track)) {
        player->addToQueue({ track });
        m_context->showMessage(tr("“%1” added to the queue.").arg(track.title()));
    }
}

VorPlayer *Playback::queueFor(const Track &track) const
{
    // SoundCloud's own player plays those, on their page.
    return track.isSoundCloud() ? nullptr : m_context->player();
}

QCoro::Task<> Playback::run(QList<Track> queue, qint64 trackId, Options options, StillWanted stillWanted)
{
    const int row = lists::indexWhere(queue, lists::idIs(trackId));
    if (row < 0)
        co_return;
    std::optional<Track> track = queue.at(row);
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
