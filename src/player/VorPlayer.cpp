/*
 * Keeps the current track, the queue, the place and the volume for the interface, and drives the
 * engine to match. Requests to play a track lead to openCurrent(), which picks a local copy or the
 * track's address; the engine's signals come back into setPlaying(), setPosition() and
 * setDuration(), which emit only on a change. A current track together with m_restoredStart means
 * that nothing is loaded yet: toggle() opens the track there and seek() only moves that start.
 * Code that changes m_queue has to call publishQueue() afterwards, which compares it with what was
 * last published and emits the signals.
 */
#include "player/VorPlayer.h"

#include "core/Assign.h"
#include "core/Lists.h"
#include "core/Tasks.h"
#include "models/QmlValues.h"
#include "player/PlaybackTime.h"
#include "player/PlayerLog.h"

#include <QPointer>
#include <algorithm>
#include <cmath>
#include <utility>

using values::assign;

// The player names the queue's repeat kinds for QML, in the queue's order.
static_assert(int(VorPlayer::RepeatOff) == int(PlayQueue::Repeat::Off));
static_assert(int(VorPlayer::RepeatAll) == int(PlayQueue::Repeat::All));
static_assert(int(VorPlayer::RepeatOne) == int(PlayQueue::Repeat::One));

VorPlayer::VorPlayer(AudioEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(new ReconnectingAudioEngine(engine, this))
    , m_positionText(playback::fmt(m_position))
    , m_durationText(playback::fmt(m_duration))
    , m_sleepTimer(new SleepTimer(this))
{
    connect(m_engine, &AudioEngine::playingChanged, this, &VorPlayer::setPlaying);
    connect(m_engine, &AudioEngine::positionChanged, this, &VorPlayer::setPosition);
    connect(m_engine, &AudioEngine::durationChanged, this, &VorPlayer::setDuration);
    connect(m_engine, &AudioEngine::completedChanged, this, [this](bool completed) {
        if (completed)
            trackEnded();
    });
    connect(m_engine, &AudioEngine::failed, this, &VorPlayer::reportFailure);
    connect(m_engine, &ReconnectingAudioEngine::reconnectingChanged, this, &VorPlayer::reconnectingChanged);
    // A copy that breaks off is damaged: the engine brings the track back
    // from the service, where it stopped.
    connect(m_engine, &ReconnectingAudioEngine::reconnectingChanged, this, [this](bool reconnecting) {
        if (reconnecting)
            leaveDamagedCopy();
    });
}

QCoro::Task<> VorPlayer::playTrackAsync(Track track, QList<Track> queue, std::chrono::milliseconds start)
{
    // A SoundCloud track is not handed to the engine: playback stops, no track stays current, and
    // m_queue keeps its rows.
    if (track.isSoundCloud()) {
        QPointer self(this);
        co_await stopAsync();
        if (self)
            setCurrentTrack(std::nullopt);
        co_return;
    }
    // A new list: the track is where its id first shows in it.
    const int index = lists::indexWhere(queue, lists::idIs(track.id()));
    m_queue.replace(std::move(queue), index);
    publishQueue();
    co_await openCurrent(std::move(track), start);
}

QCoro::Task<> VorPlayer::openCurrent(Track track, std::chrono::milliseconds start)
{
    // From here on toggle() and seek() go to the engine instead of the kept start.
    m_restoredStart.reset();
    setCurrentTrack(track);

    const std::optional<QUrl> copy = m_localCopies ? m_localCopies->completeCopy(track.id()) : std::nullopt;
    const QString audioUrl = track.audioUrl().value_or(QString());
    if (!copy && audioUrl.isEmpty())
        co_return; // whatever the engine has keeps playing or stays paused
    // A start of zero counts as no place asked for, so the lookup may supply one, also for a track
    // reached through playAtAsync(). A start above zero is used as given.
    if (start.count() == 0 && m_resumeLookup) {
        start = m_resumeLookup(track);
        if (start.count() > 0)
            Q_EMIT resumed(double(start.count()), playback::fmt(start));
    }
    m_openedTitle = track.title();
    // Names the track whose copy is open, for leaveDamagedCopy() to mark; empty while the
    // service's address plays. It is set before the open so that a failure reported during the
    // open finds it.
    m_copyOpened = copy ? std::optional(track.id()) : std::nullopt;
    co_await m_engine->openTrack(track.id(), copy.value_or(QUrl(audioUrl)), start);
}

QCoro::Task<> VorPlayer::nextAsync()
{
    // Without repeat there is no wrap-around: the last track rests at its end.
    co_await playAtAsync(m_queue.nextRow());
}

QCoro::Task<> VorPlayer::previousAsync()
{
    // On the first track there is nothing before, whatever the position.
    co_await playAtAsync(m_queue.previousRow());
}

QCoro::Task<> VorPlayer::playAtAsync(int row)
{
    // A row outside the queue ends here with nothing changed, which lets next, previous and the
    // end of a track pass on whatever row the queue gives.
    if (row < 0 || row >= m_queue.size())
        co_return;
    m_queue.setCurrent(row);
    publishQueue();
    const Track track = m_queue.at(row);
    const std::chrono::milliseconds fromItsStart { 0 };
    co_await openCurrent(track, fromItsStart);
}

QCoro::Task<> VorPlayer::stopAsync()
{
    m_restoredStart.reset();
    // The player may be destroyed while the coroutine waits; after the wait, members are touched
    // only if self still points to it.
    QPointer self(this);
    co_await m_engine->stop();
    if (!self)
        co_return;
    setPlaying(false);
    setPosition(Duration { 0 });
    setDuration(Duration { 0 });
    // Nothing is loaded now: Play opens the track that stays, from its start.
    if (m_currentTrack)
        m_restoredStart = std::chrono::milliseconds { 0 };
}

QCoro::Task<> VorPlayer::clearAsync()
{
    QPointer self(this);
    co_await stopAsync();
    if (!self)
        co_return;
    // stopAsync() has just kept a start of zero for the track that was current. That track is
    // about to go, so its start goes too.
    m_restoredStart.reset();
    m_queue.replace({}, -1);
    // The track goes before the flags: whoever writes the queue down when
    // they change finds nothing left to write.
    setCurrentTrack(std::nullopt);
    setShuffle(false);
    setRepeat(RepeatOff);
    // The two setters publish only when they change something, so the emptied queue is published
    // here whatever the flags were.
    publishQueue();
}

void VorPlayer::restore(
    QList<Track> queue, int index, std::chrono::milliseconds position, std::chrono::milliseconds length)
{
    if (index < 0 || index >= queue.size())
        return;
    // Copied out before the list is moved into the queue below.
    const Track track = queue.at(index);
    // The place first: whoever writes the queue down when the track changes
    // must read the restored place, not zero.
    setDuration(length);
    setPosition(position);
    // The engine is left alone: the place and length are only shown until toggle() opens the track
    // here.
    m_restoredStart = position;
    m_queue.restore(std::move(queue), index);
    publishQueue();
    setCurrentTrack(track);
}

bool VorPlayer::restoreAround(QList<Track> queue, int index)
{
    // The list is accepted only when its row `index` holds the current track, so what plays, or
    // the kept start, goes on undisturbed while the rows around it change.
    if (!m_currentTrack || index < 0 || index >= queue.size() || queue.at(index).id() != m_currentTrack->id())
        return false;
    m_queue.restore(std::move(queue), index);
    publishQueue();
    return true;
}

void VorPlayer::playTrack(Track track, QList<Track> queue, std::chrono::milliseconds start)
{
    // This and the other methods that start an Async one return without waiting for it to end.
    tasks::start(playTrackAsync(std::move(track), std::move(queue), start), "Playing a track");
}

void VorPlayer::next()
{
    tasks::start(nextAsync(), "Playing the next track");
}

void VorPlayer::previous()
{
    tasks::start(previousAsync(), "Playing the previous track");
}

void VorPlayer::playAt(int row)
{
    tasks::start(playAtAsync(row), "Playing a track of the queue");
}

void VorPlayer::playNext(const QList<Track> &tracks)
{
    m_queue.playNext(tracks);
    takeFirstWhenIdle();
    publishQueue();
}

void VorPlayer::addToQueue(const QList<Track> &tracks)
{
    const int first = m_queue.size();
    m_queue.add(tracks);
    // With no current track, the first added one is chosen: in a queue of 5 rows that is row 5,
    // which takeFirstWhenIdle() then shows. The size check keeps an empty list from naming a row
    // that does not exist.
    if (!m_currentTrack && m_queue.size() > first)
        m_queue.setCurrent(first);
    takeFirstWhenIdle();
    publishQueue();
}

void VorPlayer::takeFirstWhenIdle()
{
    if (m_currentTrack || m_queue.isEmpty())
        return;
    // A row already chosen, as by addToQueue(), is kept.
    if (m_queue.current() < 0)
        m_queue.setCurrent(0);
    // As a queue brought back: shown, and Play opens it from its beginning.
    m_restoredStart = std::chrono::milliseconds { 0 };
    setCurrentTrack(m_queue.at(m_queue.current()));
}

bool VorPlayer::removeAt(int row)
{
    if (!m_queue.removeAt(row))
        return false;
    publishQueue();
    return true;
}

bool VorPlayer::move(int from, int to)
{
    if (!m_queue.move(from, to))
        return false;
    publishQueue();
    return true;
}

void VorPlayer::clearUpcoming()
{
    if (m_queue.clearUpcoming())
        publishQueue();
}

void VorPlayer::setShuffle(bool shuffle)
{
    if (!m_queue.setShuffled(shuffle))
        return;
    Q_EMIT shuffleChanged();
    publishQueue();
}

QString VorPlayer::shuffleText() const
{
    return shuffle() ? tr("Shuffle: on") : tr("Shuffle: off");
}

QString VorPlayer::repeatText() const
{
    switch (repeat()) {
    case RepeatAll:
        return tr("Repeat: the queue");
    case RepeatOne:
        return tr("Repeat: this track");
    case RepeatOff:
        break;
    }
    return tr("Repeat: off");
}

void VorPlayer::cycleRepeat()
{
    setRepeat(repeat() == RepeatOff ? RepeatAll : repeat() == RepeatAll ? RepeatOne : RepeatOff);
}

void VorPlayer::setRepeat(Repeat repeat)
{
    // The cast relies on the static_asserts at the top, which tie the values of the two enums
    // together.
    if (!m_queue.setRepeat(PlayQueue::Repeat(repeat)))
        return;
    Q_EMIT repeatChanged();
    publishQueue();
}

void VorPlayer::stop()
{
    tasks::start(stopAsync(), "Stopping playback");
}

void VorPlayer::toggle()
{
    // m_playing does not matter here, as nothing is loaded. openCurrent() clears the kept start,
    // so the next toggle reaches the engine.
    if (m_restoredStart && m_currentTrack) {
        tasks::start(openCurrent(*m_currentTrack, *m_restoredStart), "Playing a track");
        return;
    }
    if (m_playing)
        m_engine->pause();
    else
        m_engine->play();
}

void VorPlayer::seek(double milliseconds)
{
    if (!std::isfinite(milliseconds))
        return;
    const Duration target = playback::seekTarget(milliseconds, m_duration);
    // seekTarget() may return a negative time while the duration is zero, so the kept start is
    // held at zero or above.
    if (m_restoredStart) {
        // Nothing is loaded yet: the place to start from moves instead.
        m_restoredStart = std::max(target, Duration { 0 });
        setPosition(*m_restoredStart);
        return;
    }
    m_engine->seek(target);
}

void VorPlayer::seekBy(double milliseconds)
{
    if (!m_currentTrack || !std::isfinite(milliseconds))
        return;
    // From 4000 ms, a step of -10000 lands on 0; from 95000 of 100000, a step of 10000 lands on
    // 100000. With the duration unknown there is no upper limit here.
    double target = std::max(0.0, double(m_position.count()) + milliseconds);
    if (m_duration.count() > 0)
        target = std::min(target, double(m_duration.count()));
    seek(target);
}

void VorPlayer::nextChapter()
{
    // An index of -1, before the first chapter, makes chapter 0 the next one; in the last chapter
    // nothing happens.
    if (m_chapterIndex + 1 < m_chapters.size())
        seek(double(m_chapters.at(m_chapterIndex + 1).start.count()));
}

void VorPlayer::previousChapter()
{
    // Within this of a chapter's start, "previous" means the chapter before.
    constexpr std::chrono::seconds moment { 3 };
    // Ahead of the first chapter, "previous" is the start of the track; without chapters it does
    // nothing.
    if (m_chapterIndex < 0) {
        if (!m_chapters.isEmpty())
            seek(0);
        return;
    }
    const auto start = m_chapters.at(m_chapterIndex).start;
    // With chapters at 60 s and 300 s: from 302 s it goes to 60 s, from 310 s to 300 s, and from
    // 61 s, with no chapter before, to 0.
    const bool justStarted = m_position - start < moment;
    if (justStarted && m_chapterIndex > 0)
        seek(double(m_chapters.at(m_chapterIndex - 1).start.count()));
    else
        seek(double(justStarted ? 0 : start.count()));
}

void VorPlayer::setFadeLevel(double level)
{
    level = std::clamp(level, 0.0, 1.0);
    if (assign(m_fadeLevel, level))
        applyVolume();
}

void VorPlayer::setStopAfterTrack(bool stop)
{
    m_stopAfterTrack = stop;
}

void VorPlayer::trackEnded()
{
    // Emitted before the next track opens, while m_currentTrack is still the one that ended.
    if (m_currentTrack)
        Q_EMIT trackFinished(m_currentTrack->id());
    if (!m_stopAfterTrack) {
        // A negative row goes to playAt(), which ignores it, so the track rests at its end.
        const int row = m_queue.rowAfterEnd();
        if (row >= 0 && row == m_queue.current())
            m_engine->play(); // repeated: the file is still loaded, at its end
        else
            playAt(row);
        return;
    }
    // The flag holds for one track end only. It is cleared before the signal, which SleepTimer
    // answers by restoring the fade level and turning itself off.
    m_stopAfterTrack = false;
    Q_EMIT stoppedAfterTrack();
}

void VorPlayer::applyVolume()
{
    // A volume of 80 at a fade level of 0.5 gives the engine 40, while m_volume stays at 80.
    m_engine->setVolume(m_volume * m_fadeLevel);
}

void VorPlayer::setVolume(double percent)
{
    percent = std::clamp(percent, 0.0, 100.0);
    // Any volume above zero ends the mute, even the one already set: muted at 50, a call with 50
    // still goes through. Setting 0 leaves the mute as it is.
    const bool unmutes = m_muted && percent > 0;
    if (percent == m_volume && !unmutes)
        return;
    m_volume = percent;
    applyVolume();
    Q_EMIT volumeChanged();
    if (unmutes) {
        m_muted = false;
        m_engine->setMuted(false);
        Q_EMIT mutedChanged();
    }
}

void VorPlayer::setMuted(bool muted)
{
    if (!assign(m_muted, muted))
        return;
    m_engine->setMuted(muted);
    Q_EMIT mutedChanged();
}

void VorPlayer::setCurrentTrack(std::optional<Track> track)
{
    if (!assign(m_currentTrack, std::move(track)))
        return;
    Q_EMIT currentTrackChanged();
    updateChapters();
}

// Chapters depend on both the description and the duration, so setCurrentTrack() and setDuration()
// both come here. updateChapter() has to follow, since the same position may lie in another
// chapter of the new list.
void VorPlayer::updateChapters()
{
    const QString description
        = m_currentTrack ? m_currentTrack->description().value_or(QString()) : QString();
    if (assign(m_chapters, tracklist::within(tracklist::fromDescription(description), m_duration)))
        Q_EMIT chaptersChanged();
    updateChapter();
}

void VorPlayer::updateChapter()
{
    const int index = tracklist::indexAt(m_chapters, m_position);
    if (assign(m_chapterIndex, index))
        Q_EMIT chapterChanged();
}

QString VorPlayer::describePosition(double milliseconds) const
{
    // A pointer is never outside the slider; a bound keeps llround defined.
    const double clamped = std::isfinite(milliseconds) ? std::clamp(milliseconds, 0.0, 1e15) : 0.0;
    const std::chrono::milliseconds at { std::llround(clamped) };
    const QString time = playback::fmt(at);
    // Looked up at the time asked about, not at the playing position, so m_chapterIndex is of no
    // use here.
    const int chapter = tracklist::indexAt(m_chapters, at);
    return chapter < 0 ? time : tr("%1 · %2").arg(time, m_chapters.at(chapter).label);
}

QString VorPlayer::chapterLabel() const
{
    return m_chapterIndex < 0 ? QString() : m_chapters.at(m_chapterIndex).label;
}

QVariantList VorPlayer::qmlChapters() const
{
    return playback::chapterValues(m_chapters);
}

void VorPlayer::publishQueue()
{
    QList<Track> tracks = m_queue.tracks();
    // "|" (not "||") assigns both.
    if (assign(m_queueTracks, std::move(tracks)) | assign(m_publishedIndex, m_queue.current()))
        Q_EMIT queueChanged();
    // Compared apart from the tracks: setRepeat() publishes too, and may change where next leads
    // while the rows stay the same.
    if (assign(m_couldGoNext, canGoNext()) | assign(m_couldGoPrevious, canGoPrevious()))
        Q_EMIT navigationChanged();
}

void VorPlayer::setPlaying(bool playing)
{
    if (assign(m_playing, playing))
        Q_EMIT playingChanged();
}

void VorPlayer::setPosition(Duration position)
{
    if (!assign(m_position, position))
        return;
    Q_EMIT positionChanged();
    // 61200 ms and 61900 ms both read 1:01, so the text signal is emitted far less often than the
    // position's.
    if (assign(m_positionText, playback::fmt(position)))
        Q_EMIT positionTextChanged();
    updateChapter();
}

void VorPlayer::setDuration(Duration duration)
{
    if (!assign(m_duration, duration))
        return;
    Q_EMIT durationChanged();
    if (assign(m_durationText, playback::fmt(duration)))
        Q_EMIT durationTextChanged();
    updateChapters();
}

void VorPlayer::reportFailure(const QString &reason)
{
    // Read before leaveDamagedCopy() empties m_copyOpened. Dereferencing it below is sound because
    // that call returns true only when there was an id.
    const std::optional<qint64> copyOf = m_copyOpened;
    if (leaveDamagedCopy() && m_currentTrack && m_currentTrack->id() == *copyOf) {
        qCWarning(lcPlayer) << "A local copy could not be played, playing from the service:" << reason;
        tasks::start(openCurrent(*m_currentTrack, m_position), "Playing a track from the service");
        return;
    }
    qCWarning(lcPlayer) << "The engine could not play a track:" << reason;
    // The title is that of the last track given to the engine. m_currentTrack may be another one,
    // as openCurrent() shows a track even when it has no audio to open.
    Q_EMIT playbackFailed(tr("Could not play “%1”.").arg(m_openedTitle));
}

bool VorPlayer::leaveDamagedCopy()
{
    // Taking the id out means an opened copy is marked only once, though both a reconnect and a
    // failure lead here.
    const std::optional<qint64> trackId = std::exchange(m_copyOpened, std::nullopt);
    if (!trackId || !m_localCopies)
        return false;
    m_localCopies->markDamaged(*trackId, tr("The offline copy could not be played."));
    return true;
}

QVariant VorPlayer::qmlCurrentTrack() const
{
    return models::variantOf(m_currentTrack);
}
