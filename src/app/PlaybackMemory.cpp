/*
 * Carries the volume, the mute, the queue and the place in long tracks from the player to the
 * remembered state, and back. The constructor applies the saved sound and connects the saving,
 * which runs on a timer during playback, when playback pauses, and when the track, shuffle or
 * repeat changes. restoreQueue works in two steps: the current track alone, then the rest of the
 * queue around it once fetched. In between, m_restoring keeps saveQueue from writing the one-track
 * queue over the full one, unless overtaken() finds that the listener has taken over.
 */
#include "app/PlaybackMemory.h"

#include "api/Endpoints.h"
#include "app/AppLog.h"
#include "core/Lists.h"
#include "core/Pairs.h"

#include <utility>

using namespace std::chrono;

namespace {

/// The player's repeat as the remembered state names it.
constexpr std::pair<VorPlayer::Repeat, RememberedState::Repeat> repeats[] = {
    { VorPlayer::RepeatOff, RememberedState::Repeat::Off },
    { VorPlayer::RepeatAll, RememberedState::Repeat::All },
    { VorPlayer::RepeatOne, RememberedState::Repeat::One },
};

/// Track `id` when it still loads and plays here (SoundCloud tracks play on
/// their page); nothing when it is gone or cannot be reached now.
QCoro::Task<std::optional<Track>> trackOfService(Api *api, qint64 id)
{
    // A failed request costs this one track, not the whole restore: the exception ends here and
    // the caller just gets no track.
    try {
        TrackAnswer answer = co_await endpoints::track(api, id);
        if (answer.track && !answer.track->isSoundCloud())
            co_return answer.track;
    } catch (const std::exception &error) {
        qCInfo(lcApp) << "A remembered track was left out of the queue:" << error.what();
    }
    co_return std::nullopt;
}

} // namespace

QCoro::Task<std::optional<Track>> PlaybackMemory::playableTrack(Api *api, qint64 id, bool reachable) const
{
    // Without the service only the lookup of kept tracks can answer; if none was set, no track is
    // playable.
    if (!reachable)
        co_return m_keptTracks ? m_keptTracks(id) : std::nullopt;
    co_return co_await trackOfService(api, id);
}

PlaybackMemory::PlaybackMemory(VorPlayer *player, RememberedState *state, QObject *parent)
    : QObject(parent)
    , m_player(player)
    , m_state(state)
{
    // Applied before the signals are connected, so loading the saved values does not write them
    // back. With no saved volume the player keeps its own.
    if (const auto volume = m_state->volume())
        m_player->setVolume(*volume);
    m_player->setMuted(m_state->muted());
    connect(m_player, &VorPlayer::volumeChanged, this, [this] { m_state->setVolume(m_player->volume()); });
    connect(m_player, &VorPlayer::mutedChanged, this, [this] { m_state->setMuted(m_player->muted()); });

    m_player->setResumeLookup(
        [this](const Track &track) { return m_state->resumePosition(track.id()).value_or(milliseconds(0)); });
    // A track heard to its end starts from the beginning next time.
    connect(m_player, &VorPlayer::trackFinished, this,
        [this](qint64 trackId) { m_state->forgetPosition(trackId); });

    // The timer runs only during playback and limits what a crash can lose to about one interval;
    // the precision of a very coarse timer, whole seconds, is enough for that.
    m_saving.setInterval(saveInterval);
    m_saving.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_saving, &QTimer::timeout, this, &PlaybackMemory::saveNow);
    connect(m_player, &VorPlayer::playingChanged, this, [this] {
        if (m_player->playing()) {
            m_saving.start();
        } else {
            m_saving.stop();
            saveNow();
        }
    });
    for (const auto changed :
        { &VorPlayer::currentTrackChanged, &VorPlayer::shuffleChanged, &VorPlayer::repeatChanged })
        connect(m_player, changed, this, &PlaybackMemory::saveQueue);
}

void PlaybackMemory::saveNow()
{
    rememberPlace();
    saveQueue();
}

void PlaybackMemory::rememberPlace()
{
    const auto track = m_player->currentTrack();
    const auto length = m_player->duration();
    // Shorter tracks get no remembered place; one of exactly longTrack does.
    if (!track || length < longTrack)
        return;
    const auto position = m_player->position();
    if (position <= milliseconds(0))
        return; // stopped, or not started: nothing to go back to
    // So close to the end the track counts as heard, and an earlier place is dropped as well.
    if (length - position < nearTheEnd)
        m_state->forgetPosition(track->id());
    else
        m_state->rememberPosition(track->id(), position);
}

void PlaybackMemory::saveQueue()
{
    // What the file holds is what the player is getting back.
    if (m_restoring && !overtaken())
        return;
    const auto track = m_player->currentTrack();
    // An emptied player writes nothing, so clearing it leaves the last saved queue in place.
    if (m_account.isEmpty() || !track)
        return;
    RememberedState::Queue queue;
    queue.account = m_account;
    for (const Track &queued : m_player->queue())
        queue.trackIds << queued.id();
    // Keeps the rule that the current track is among the saved ids, even when it plays from
    // outside the queue.
    if (!queue.trackIds.contains(track->id()))
        queue.trackIds = { track->id() };
    // While the player still holds exactly the part an offline restore could bring back, the full
    // list is written, so the unavailable tracks are not lost. Any difference in ids or order ends
    // this for good.
    if (m_partRestored && queue.trackIds == m_partRestored->partIds)
        queue.trackIds = m_partRestored->trackIds;
    else
        m_partRestored.reset(); // the listener has made the queue their own
    queue.currentId = track->id();
    queue.position = m_player->position();
    queue.length = m_player->duration();
    queue.shuffle = m_player->shuffle();
    queue.repeat = pairs::secondOf(repeats, m_player->repeat()).value_or(RememberedState::Repeat::Off);
    m_state->setQueue(std::move(queue));
}

// The account is taken by value because the coroutine outlives the call's arguments. This object
// can be destroyed during any wait, so self is checked after each one before members are touched.
QCoro::Task<> PlaybackMemory::restoreQueue(Api *api, QString account, bool reachable)
{
    QPointer self(this);
    if (!m_account.isEmpty() && account != m_account) {
        // What the last account leaves is written down for it before it goes.
        saveNow();
        // m_account changes only after this wait, so whatever is saved while the player empties
        // still goes under the old account.
        co_await m_player->clearAsync();
        if (!self)
            co_return;
    }
    m_account = account;
    const auto saved = m_state->queue();
    if (!saved || saved->account != account || m_player->currentTrack())
        co_return;
    const std::optional<Track> current = co_await playableTrack(api, saved->currentId, reachable);
    if (!self || m_player->currentTrack())
        co_return; // the listener has started something meanwhile
    if (current) {
        // Set before the player changes, because bringing the track back raises signals that lead
        // to saveQueue.
        m_restoring = current->id();
        // A file may claim any place; one past the length is none in the track.
        bringBack(*saved, { *current }, 0, std::min(saved->position, saved->length), saved->length);
    }
    const auto tracks = co_await fetchQueue(api, *saved, current, reachable);
    if (!self)
        co_return;
    m_restoring.reset();
    // Either the listener took over during the fetch or nothing was playable; the player is left
    // as it is.
    if (!tracks || tracks->isEmpty())
        co_return;
    if (!current) {
        // Another track is current now, from its beginning.
        bringBack(*saved, *tracks, 0, milliseconds(0), milliseconds(0));
        co_return;
    }
    // Offline, a missing track is only out of reach, so the full list is kept beside the part.
    // With 1, 2, 3 saved and copies of 1 and 3, the part is 1, 3.
    if (!reachable && tracks->size() < saved->trackIds.size()) {
        QList<qint64> partIds;
        for (const Track &track : *tracks)
            partIds << track.id();
        m_partRestored = PartOfAQueue { saved->trackIds, partIds };
    }
    m_player->restoreAround(*tracks, lists::indexWhere(*tracks, lists::idIs(current->id())));
    // Saves were held back during the restore, so the finished queue is written here.
    saveQueue();
}

// Asks for one track after another, which keeps the saved order; the current track is reused, not
// fetched twice, and unplayable ones are skipped.
QCoro::Task<std::optional<QList<Track>>> PlaybackMemory::fetchQueue(
    Api *api, RememberedState::Queue saved, std::optional<Track> current, bool reachable)
{
    QPointer self(this);
    QList<Track> tracks;
    for (const qint64 id : saved.trackIds) {
        if (current && id == current->id()) {
            tracks << *current;
            continue;
        }
        const std::optional<Track> track = co_await playableTrack(api, id, reachable);
        // self comes first, since overtaken() reads members. Once the listener has taken over, the
        // remaining tracks are not asked for.
        if (!self || overtaken())
            co_return std::nullopt;
        if (track)
            tracks << *track;
    }
    co_return tracks;
}

void PlaybackMemory::bringBack(const RememberedState::Queue &saved, QList<Track> tracks, int index,
    milliseconds position, milliseconds length)
{
    // Before the queue: one brought back shuffled keeps the order it was left in.
    m_player->setShuffle(saved.shuffle);
    m_player->setRepeat(pairs::firstOf(repeats, saved.repeat).value_or(VorPlayer::RepeatOff));
    m_player->restore(std::move(tracks), index, position, length);
}

// With track 7 brought back, the player must hold 7 alone: another current track, or a queue of 7
// and 8, means the listener acted. With nothing brought back, any current track does.
bool PlaybackMemory::overtaken() const
{
    if (!m_restoring)
        return m_player->currentTrack().has_value();
    return m_player->currentTrackId() != *m_restoring || m_player->queue().size() != 1;
}
