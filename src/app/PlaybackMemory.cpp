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

} // namespace

PlaybackMemory::PlaybackMemory(VorPlayer *player, RememberedState *state, QObject *parent)
    : QObject(parent)
    , m_player(player)
    , m_state(state)
{
    if (const auto volume = m_state->volume())
        m_player->setVolume(*volume);
    m_player->setMuted(m_state->muted());
    connect(m_player, &VorPlayer::volumeChanged, this, [this] { m_state->setVolume(m_player->volume()); });
    connect(m_player, &VorPlayer::mutedChanged, this, [this] { m_state->setMuted(m_player->muted()); });

    m_player->setResumeLookup(
        [this](const Track &track) { return m_state->resumePosition(track.id()).value_or(milliseconds(0)); });
    connect(m_player, &VorPlayer::trackFinished, this,
        [this](qint64 trackId) { m_state->forgetPosition(trackId); });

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
    if (!track || length < longTrack)
        return;
    const auto position = m_player->position();
    if (position <= milliseconds(0))
        return; // stopped, or not started: nothing to go back to
    if (length - position < nearTheEnd)
        m_state->forgetPosition(track->id());
    else
        m_state->rememberPosition(track->id(), position);
}

void PlaybackMemory::saveQueue()
{
    const auto track = m_player->currentTrack();
    if (m_account.isEmpty() || !track)
        return;
    RememberedState::Queue queue;
    queue.account = m_account;
    for (const Track &queued : m_player->queue())
        queue.trackIds << queued.id();
    if (!queue.trackIds.contains(track->id()))
        queue.trackIds = { track->id() };
    queue.currentId = track->id();
    queue.position = m_player->position();
    queue.length = m_player->duration();
    queue.shuffle = m_player->shuffle();
    queue.repeat = pairs::secondOf(repeats, m_player->repeat()).value_or(RememberedState::Repeat::Off);
    m_state->setQueue(std::move(queue));
}

QCoro::Task<> PlaybackMemory::restoreQueue(Api *api, QString account)
{
    QPointer self(this);
    if (!m_account.isEmpty() && account != m_account) {
        // What the last account leaves is written down for it before it goes.
        saveNow();
        co_await m_player->clearAsync();
        if (!self)
            co_return;
    }
    m_account = account;
    const auto saved = m_state->queue();
    if (!saved || saved->account != account || m_player->currentTrack())
        co_return;
    QList<Track> tracks;
    for (const qint64 id : saved->trackIds) {
        try {
            TrackAnswer answer = co_await endpoints::track(api, id);
            if (!self)
                co_return;
            if (answer.track && !answer.track->isSoundCloud())
                tracks << *answer.track;
        } catch (const std::exception &error) {
            // Gone, or not reachable now: the queue goes on without it.
            qCInfo(lcApp) << "A remembered track was left out of the queue:" << error.what();
            if (!self)
                co_return;
        }
    }
    if (m_player->currentTrack())
        co_return; // the listener has started something meanwhile
    if (tracks.isEmpty())
        co_return;
    // Before the queue: one brought back shuffled keeps the order it was left in.
    m_player->setShuffle(saved->shuffle);
    m_player->setRepeat(pairs::firstOf(repeats, saved->repeat).value_or(VorPlayer::RepeatOff));
    const int current = lists::indexWhere(tracks, lists::idIs(saved->currentId));
    if (current < 0) {
        m_player->restore(tracks, 0, milliseconds(0), milliseconds(0));
        co_return;
    }
    m_player->restore(tracks, current, saved->position, saved->length);
}
