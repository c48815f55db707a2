/*
 * Shows the player on the desktop's media controls and carries the controls' requests back to it.
 * Player signals run through publishState, which sends everything but the position, or
 * publishPosition, which sends only that. Requests act on the player and publish nothing
 * themselves: the change reaches the controls through the player's own signals. Both directions
 * share the clock, which tells a position that moved on by playing from one that jumped.
 */
#include "app/MediaSession.h"

#include "app/AppState.h"
#include "app/WindowFront.h"
#include "core/Pairs.h"
#include "models/WebAddress.h"
#include "player/VorPlayer.h"
#include "ui/Playback.h"

#include <QCoreApplication>
#include <utility>

namespace {

/// The player's repeat as the media controls name it.
constexpr std::pair<VorPlayer::Repeat, MediaControls::Loop> loops[] = {
    { VorPlayer::RepeatOff, MediaControls::Loop::None },
    { VorPlayer::RepeatAll, MediaControls::Loop::Playlist },
    { VorPlayer::RepeatOne, MediaControls::Loop::Track },
};

} // namespace

MediaSession::MediaSession(AppState *app, MediaControls *controls, QWindow *window, QObject *parent)
    : QObject(parent)
    , m_app(app)
    , m_player(app->player())
    , m_controls(controls)
    , m_window(window)
{
    m_controls->setParent(this);
    listenToPlayer();
    carryOutRequests();
    // The player may already hold a track or be playing by now, and its signals tell only of later
    // changes, so the clock and the controls are first brought level with it by hand.
    m_clock.restart(m_player->position());
    m_clock.setRunning(m_player->playing());
    publishState();
    m_controls->setPosition(m_player->position());
}

void MediaSession::listenToPlayer()
{
    connect(m_player, &VorPlayer::currentTrackChanged, this, [this] {
        // The clock starts over before anything is published, so the new track's positions are not
        // measured against the old track's place.
        m_clock.restart();
        publishState();
    });
    connect(m_player, &VorPlayer::playingChanged, this, [this] {
        m_clock.setRunning(m_player->playing());
        publishState();
    });
    connect(m_player, &VorPlayer::positionChanged, this, &MediaSession::publishPosition);
    // These signals share one signature, so one list can hold them. Each leads to a full publish,
    // whichever value changed.
    for (const auto changed :
        { &VorPlayer::durationChanged, &VorPlayer::volumeChanged, &VorPlayer::mutedChanged,
            &VorPlayer::shuffleChanged, &VorPlayer::repeatChanged, &VorPlayer::navigationChanged })
        connect(m_player, changed, this, &MediaSession::publishState);
}

void MediaSession::carryOutRequests()
{
    connect(m_controls, &MediaControls::playRequested, this, &MediaSession::play);
    connect(m_controls, &MediaControls::pauseRequested, this, &MediaSession::pause);
    connect(m_controls, &MediaControls::playPauseRequested, this, [this] {
        if (m_player->playing())
            pause();
        else
            play();
    });
    connect(m_controls, &MediaControls::stopRequested, m_player, &VorPlayer::stop);
    connect(m_controls, &MediaControls::nextRequested, m_player, &VorPlayer::next);
    connect(m_controls, &MediaControls::previousRequested, m_player, &VorPlayer::previous);
    connect(m_controls, &MediaControls::seekByRequested, this, &MediaSession::seekBy);
    connect(m_controls, &MediaControls::positionRequested, this, &MediaSession::seekTo);
    // The controls count volume from 0 to 1 and the player from 0 to 100: a request for 0.5 sets
    // 50.
    connect(m_controls, &MediaControls::volumeRequested, this,
        [this](double volume) { m_player->setVolume(volume * 100); });
    connect(m_controls, &MediaControls::shuffleRequested, m_player, &VorPlayer::setShuffle);
    connect(m_controls, &MediaControls::loopRequested, this, [this](MediaControls::Loop loop) {
        // A loop mode without a pair in the table leaves the player's repeat as it is.
        if (const auto repeat = pairs::firstOf(loops, loop))
            m_player->setRepeat(*repeat);
    });
    connect(m_controls, &MediaControls::raiseRequested, this, &MediaSession::raiseWindow);
    connect(m_controls, &MediaControls::quitRequested, qApp, &QCoreApplication::quit);
}

// Sends the whole state at each change because the parts depend on each other: a new duration, for
// one, changes the metadata and can also turn Stopped into Paused.
void MediaSession::publishState()
{
    m_controls->setPlayback(playback());
    m_controls->setMetadata(metadata());
    m_controls->setVolume(m_player->muted() ? 0.0 : m_player->volume() / 100);
    m_controls->setShuffle(m_player->shuffle());
    m_controls->setLoop(pairs::secondOf(loops, m_player->repeat()).value_or(MediaControls::Loop::None));
    m_controls->setNavigation(m_player->canGoNext(), m_player->canGoPrevious());
    // A track left playing under the sign-in screen is still the desktop's
    // to pause or skip: the session has no say here.
    m_controls->setControllable(m_player->currentTrack().has_value());
}

void MediaSession::publishPosition()
{
    const Milliseconds position = m_player->position();
    // A jump is announced as a seek; ordinary progress only updates the position.
    if (m_clock.jumpedTo(position))
        m_controls->seeked(position);
    else
        m_controls->setPosition(position);
}

MediaControls::Playback MediaSession::playback() const
{
    // Asked first, so a track that plays before its length is known still counts as playing.
    if (m_player->playing())
        return MediaControls::Playback::Playing;
    // Stopping unloads the audio, and its length with it; a paused track keeps both.
    const bool loaded = m_player->currentTrack() && m_player->duration().count() > 0;
    return loaded ? MediaControls::Playback::Paused : MediaControls::Playback::Stopped;
}

MediaControls::Metadata MediaSession::metadata() const
{
    const auto track = m_player->currentTrack();
    if (!track)
        return {};
    MediaControls::Metadata metadata;
    metadata.trackId = track->id();
    metadata.title = track->title();
    // An unnamed artist gives an empty list, not a list holding an empty name.
    if (const QString artist = track->artist().name(); !artist.isEmpty())
        metadata.artists = QStringList { artist };
    if (!track->slug().isEmpty())
        metadata.url = models::trackShareLink(m_app->api()->baseUrl(), track->slug());
    metadata.coverUrl = track->coverUrl().value_or(QString());
    metadata.length = m_player->duration();
    return metadata;
}

void MediaSession::play()
{
    // After a stop no audio is loaded to resume, so the current track is started anew within the
    // queue it already has. Otherwise toggle is called only while not playing, so a second Play
    // does not pause.
    const auto track = m_player->currentTrack();
    if (track && playback() == MediaControls::Playback::Stopped)
        m_app->screens()->playback()->play(m_player->queue(), track->id(), Playback::Options::recordAtHand());
    else if (!m_player->playing())
        m_player->toggle();
}

void MediaSession::pause()
{
    // toggle flips the state, so without this check a Pause sent to a paused player would start
    // it.
    if (m_player->playing())
        m_player->toggle();
}

void MediaSession::seekBy(Milliseconds offset)
{
    // The clock is told before the player moves, since positionChanged may arrive while the seek
    // call is still running.
    m_clock.expectJump();
    m_player->seekBy(double(offset.count()));
}

void MediaSession::seekTo(qint64 trackId, Milliseconds position)
{
    // The request names the track it was meant for; if the player has moved on since, the place
    // would belong to another track, so it is dropped.
    if (trackId != m_player->currentTrackId())
        return;
    m_clock.expectJump();
    m_player->seek(double(position.count()));
}

void MediaSession::raiseWindow()
{
    windowfront::bringToFront(m_window);
}
