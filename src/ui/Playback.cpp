#include "ui/Playback.h"

#include "api/ApiException.h"
#include "api/Endpoints.h"
#include "core/Lists.h"
#include "core/Tasks.h"
#include "offline/OfflineStore.h"
#include "player/VorPlayer.h"
#include "ui/ScreenContext.h"

#include <QPointer>

namespace {

/// Tells the service that `trackId` was played; true when it heard, false
/// when it could not be reached. An answer that refuses the listen counts as
/// heard: asking again would not change it.
QCoro::Task<bool> tellListen(QPointer<Api> api, qint64 trackId)
{
    if (!api)
        co_return false;
    try {
        auto recorded = endpoints::recordListen(api, trackId);
        co_await std::move(recorded);
    } catch (const TransportError &) {
        co_return false;
    } catch (const std::exception &) { }
    co_return true;
}

} // namespace

QCoro::Task<> Playback::recordListen(qint64 trackId)
{
    QPointer self(this);
    QPointer<Api> client = m_context->api();
    auto told = tellListen(client, trackId);
    const bool heard = co_await std::move(told);
    if (!self)
        co_return;
    // Without a connection the listen waits in the offline store, and goes
    // with the others the next time the service hears one.
    if (OfflineStore *store = m_context->offline(); !heard && store)
        store->keepListen(trackId);
    else if (heard)
        co_await sendPendingListensAsync();
}

void Playback::sendPendingListens()
{
    tasks::start(sendPendingListensAsync(), "Sending the listens kept offline");
}

QCoro::Task<> Playback::sendPendingListensAsync()
{
    // One run at a time: two would send the same listens twice.
    if (m_sendingListens)
        co_return;
    QPointer self(this);
    QPointer<OfflineStore> store = m_context->offline();
    QPointer<Api> client = m_context->api();
    if (!store)
        co_return;
    m_sendingListens = true;
    for (const OfflineIndex::PendingListen &listen : store->pendingListens()) {
        auto told = tellListen(client, listen.trackId);
        if (!co_await std::move(told) || !store)
            break;
        store->forgetListen(listen.id);
    }
    if (self)
        m_sendingListens = false;
}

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
    if (options.recordListen && self) {
        auto recorded = recordListen(track->id());
        co_await std::move(recorded);
    }
}
