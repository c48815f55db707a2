#pragma once

#include "models/Track.h"
#include "models/Tracklist.h"
#include "offline/LocalCopies.h"
#include "player/AudioEngine.h"
#include "player/PlayQueue.h"
#include "player/ReconnectingAudioEngine.h"
#include "player/SleepTimer.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

/// @brief The application's one playback controller: the current track, its
/// play queue, and the engine's state for the player bar.
///
/// The queue is the list a track was chosen from. When a track ends the next
/// one of the queue plays; after the last one the player rests at its end.
/// SoundCloud tracks are never played here (they have a player of their own).
///
/// Operations come twice: the Q_INVOKABLE form for QML and for callers that do
/// not wait, and an awaitable ...Async form for C++ that wants to continue
/// when the operation has ended. Operations are not serialised: of two
/// overlapping playTrack calls the later one wins.
class VorPlayer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application's one player is handed to every screen.")
    /// The track shown in the player bar, or undefined (the bar is hidden).
    Q_PROPERTY(QVariant currentTrack READ qmlCurrentTrack NOTIFY currentTrackChanged)
    /// The id of currentTrack, or -1 without one: how a list marks what plays.
    /// (A JavaScript number, which holds every id exactly.)
    Q_PROPERTY(double currentTrackId READ qmlCurrentTrackId NOTIFY currentTrackChanged)
    /// Row of currentTrack in the queue; -1 when it is not in it.
    Q_PROPERTY(int queueIndex READ queueIndex NOTIFY queueChanged)
    /// The tracks after the current one play in a random order; off, the
    /// order they had comes back.
    Q_PROPERTY(bool shuffle READ shuffle WRITE setShuffle NOTIFY shuffleChanged)
    Q_PROPERTY(Repeat repeat READ repeat WRITE setRepeat NOTIFY repeatChanged)
    /// What the shuffle and repeat controls say they do now ("Shuffle: on").
    Q_PROPERTY(QString shuffleText READ shuffleText NOTIFY shuffleChanged)
    Q_PROPERTY(QString repeatText READ repeatText NOTIFY repeatChanged)
    /// Whether Next and Previous have a track to play (repeating the whole
    /// queue, they always have).
    Q_PROPERTY(bool canGoNext READ canGoNext NOTIFY navigationChanged)
    Q_PROPERTY(bool canGoPrevious READ canGoPrevious NOTIFY navigationChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    /// The stream of the current track was lost and is being brought back;
    /// meanwhile the player shows it playing where it stopped.
    Q_PROPERTY(bool reconnecting READ reconnecting NOTIFY reconnectingChanged)
    // Times are milliseconds, here and in every operation.
    /// Every position the engine reports; what would redraw for each one
    /// keeps a pace of its own (the player bar's PlayerBarPosition).
    Q_PROPERTY(double position READ qmlPosition NOTIFY positionChanged)
    /// 0 until the engine knows the length.
    Q_PROPERTY(double duration READ qmlDuration NOTIFY durationChanged)
    /// The position as "m:ss" (playback::fmt); changes once a second while playing.
    Q_PROPERTY(QString positionText READ positionText NOTIFY positionTextChanged)
    /// The length as "m:ss"; "0:00" until it is known.
    Q_PROPERTY(QString durationText READ durationText NOTIFY durationTextChanged)
    /// Percent, 0 to 100; kept for the session only.
    Q_PROPERTY(double volume READ volume WRITE setVolume NOTIFY volumeChanged)
    Q_PROPERTY(bool muted READ muted WRITE setMuted NOTIFY mutedChanged)
    /// The current track's tracklist, from its description: a list of
    /// {start (ms), time ("m:ss"), label}, without those past its length
    /// once that is known.
    Q_PROPERTY(QVariantList chapters READ qmlChapters NOTIFY chaptersChanged)
    /// The chapter that plays now, or -1 (before the first, or none).
    Q_PROPERTY(int chapterIndex READ chapterIndex NOTIFY chapterChanged)
    /// The label of that chapter, or "".
    Q_PROPERTY(QString chapterLabel READ chapterLabel NOTIFY chapterChanged)
    Q_PROPERTY(SleepTimer *sleepTimer READ sleepTimer CONSTANT)

public:
    using Duration = AudioEngine::Duration;

    /// What plays when a track ends: the next (and nothing after the last),
    /// the next and the first after the last, or the same again.
    enum Repeat { RepeatOff, RepeatAll, RepeatOne };
    Q_ENUM(Repeat)

    /// Takes ownership of `engine`, which plays through a
    /// ReconnectingAudioEngine (engine()).
    explicit VorPlayer(AudioEngine *engine, QObject *parent = nullptr);

    /// The client with which a lost stream's track is fetched again.
    void setApi(Api *api) { m_engine->setApi(api); }
    /// Where complete copies of tracks are kept: a track with one plays from
    /// its file, and from the service when the file turns out damaged.
    void setLocalCopies(LocalCopies *copies) { m_localCopies = copies; }
    /// The engine the player drives: the one it was given, wrapped in what
    /// brings lost streams back.
    [[nodiscard]] ReconnectingAudioEngine *engine() const { return m_engine; }

    [[nodiscard]] std::optional<Track> currentTrack() const { return m_currentTrack; }
    [[nodiscard]] qint64 currentTrackId() const { return m_currentTrack ? m_currentTrack->id() : -1; }
    [[nodiscard]] QList<Track> queue() const { return m_queueTracks; }
    [[nodiscard]] int queueIndex() const { return m_queue.current(); }
    [[nodiscard]] bool shuffle() const { return m_queue.shuffled(); }
    [[nodiscard]] Repeat repeat() const { return Repeat(m_queue.repeat()); }
    [[nodiscard]] QString shuffleText() const;
    [[nodiscard]] QString repeatText() const;
    [[nodiscard]] bool canGoNext() const { return m_queue.nextRow() >= 0; }
    [[nodiscard]] bool canGoPrevious() const { return m_queue.previousRow() >= 0; }
    [[nodiscard]] bool playing() const { return m_playing; }
    [[nodiscard]] bool reconnecting() const { return m_engine->reconnecting(); }
    [[nodiscard]] Duration position() const { return m_position; }
    [[nodiscard]] Duration duration() const { return m_duration; }
    [[nodiscard]] QString positionText() const { return m_positionText; }
    [[nodiscard]] QString durationText() const { return m_durationText; }
    [[nodiscard]] double volume() const { return m_volume; }
    [[nodiscard]] bool muted() const { return m_muted; }
    [[nodiscard]] QList<tracklist::Chapter> chapters() const { return m_chapters; }
    [[nodiscard]] int chapterIndex() const { return m_chapterIndex; }
    [[nodiscard]] QString chapterLabel() const;
    [[nodiscard]] SleepTimer *sleepTimer() const { return m_sleepTimer; }

    /// Makes `queue` the play queue and starts `track` at `start`. A
    /// SoundCloud track stops playback and clears currentTrack instead; a
    /// track without an audio address becomes current while the engine keeps
    /// what it has.
    QCoro::Task<> playTrackAsync(
        Track track, QList<Track> queue, std::chrono::milliseconds start = std::chrono::milliseconds { 0 });
    /// Plays the track after the current one in the queue, if there is one
    /// (the first after the last, when the whole queue repeats).
    QCoro::Task<> nextAsync();
    /// Plays the track before the current one in the queue, if there is one
    /// (the last before the first, when the whole queue repeats).
    QCoro::Task<> previousAsync();
    /// Plays the track of `row` of the queue, which stays as it is.
    QCoro::Task<> playAtAsync(int row);
    /// Stops and unloads the audio; the track and the queue stay, and Play
    /// starts the track again from its beginning.
    QCoro::Task<> stopAsync();
    /// Stops and leaves the player as it starts: no current track, an empty
    /// queue, shuffle and repeat off (another listener's turn).
    QCoro::Task<> clearAsync();

    /// Shows `queue` with the track at `index` as current, at `position` of
    /// `length`, without loading anything: a queue brought back from the
    /// last run. Play (toggle) starts that track there.
    void restore(
        QList<Track> queue, int index, std::chrono::milliseconds position, std::chrono::milliseconds length);
    /// Puts `queue` around the current track, which is its track at `index`
    /// (a queue brought back after its current track): what plays, and
    /// where, stays as it is. False, and nothing changes, when that is not
    /// the current track.
    bool restoreAround(QList<Track> queue, int index);

    /// Where a track played from its beginning starts instead: the place the
    /// listener left it (zero for the beginning).
    using ResumeLookup = std::function<std::chrono::milliseconds(const Track &)>;
    void setResumeLookup(ResumeLookup lookup) { m_resumeLookup = std::move(lookup); }

    /// playTrackAsync() for callers that do not wait.
    void playTrack(
        Track track, QList<Track> queue, std::chrono::milliseconds start = std::chrono::milliseconds { 0 });
    Q_INVOKABLE void next();
    Q_INVOKABLE void previous();
    Q_INVOKABLE void playAt(int row);

    /// Puts `tracks` right after the current one. With no current track the
    /// first of them becomes current, ready to play from its beginning.
    void playNext(const QList<Track> &tracks);
    /// Puts `tracks` at the end of the queue; with no current track, as playNext().
    void addToQueue(const QList<Track> &tracks);
    /// Takes the track of `row` out of the queue; the current one stays.
    Q_INVOKABLE bool removeAt(int row);
    /// Moves the track of `from` to `to`; the current one stays current.
    Q_INVOKABLE bool move(int from, int to);
    /// Takes out every track after the current one.
    Q_INVOKABLE void clearUpcoming();
    void setShuffle(bool shuffle);
    void setRepeat(Repeat repeat);
    /// Off, then the whole queue, then the track, then off again.
    Q_INVOKABLE void cycleRepeat();
    /// What shuffling draws from; the system's generator unless a test sets one.
    void setRandom(QRandomGenerator *random) { m_queue.setRandom(random); }
    Q_INVOKABLE void stop();
    /// Pauses when playing, else plays; the fields follow the engine's report.
    Q_INVOKABLE void toggle();
    /// Moves to `milliseconds`, rounded to the nearest whole millisecond
    /// (halves away from zero) and, once the length is known, never outside
    /// the track (playback::seekTarget); the position follows the engine's
    /// report.
    Q_INVOKABLE void seek(double milliseconds);
    /// Moves `milliseconds` on from the position (back when negative), never
    /// before the start nor, once the length is known, past the end.
    Q_INVOKABLE void seekBy(double milliseconds);
    /// What lies at `milliseconds` of the current track, for a pointer over
    /// the position slider: its time ("m:ss"), and for a mix the chapter
    /// there ("12:34 · Kai Mura – Tides").
    [[nodiscard]] Q_INVOKABLE QString describePosition(double milliseconds) const;
    /// Moves to the start of the next chapter, if there is one.
    Q_INVOKABLE void nextChapter();
    /// Moves to the start of the chapter that plays, or to the one before
    /// when that start is only a moment ago (as Previous does with tracks);
    /// before the first chapter, to the beginning.
    Q_INVOKABLE void previousChapter();

    /// A share of the volume the engine is given, 0 to 1, for fading out
    /// without moving the volume the listener chose.
    void setFadeLevel(double level);
    /// When set, the end of the current track (or of whichever is current
    /// when one ends) does not start the next: the player rests there and
    /// emits stoppedAfterTrack(), and the setting clears.
    void setStopAfterTrack(bool stop);

    /// Moving the volume up while muted unmutes, as in every desktop player.
    void setVolume(double percent);
    void setMuted(bool muted);

Q_SIGNALS:
    // Each only when its field really changed, so that a position report
    // (several a second) redraws only what shows the position.
    void currentTrackChanged();
    void queueChanged();
    void shuffleChanged();
    void repeatChanged();
    void navigationChanged();
    void playingChanged();
    void reconnectingChanged();
    void positionChanged();
    void durationChanged();
    void positionTextChanged();
    void durationTextChanged();
    void volumeChanged();
    void mutedChanged();
    void chaptersChanged();
    void chapterChanged();
    /// A track ended and, as setStopAfterTrack() asked, the next did not start.
    void stoppedAfterTrack();
    /// The current track played to its end.
    void trackFinished(qint64 trackId);
    /// A track started where the listener had left it, not at its beginning;
    /// `milliseconds` is that place, `time` the same as "m:ss".
    void resumed(double milliseconds, const QString &time);
    /// The engine could not load or play the current track's audio, also
    /// after the tries to reconnect; the text is meant for the user
    /// ("Could not play “<title>”.").
    void playbackFailed(const QString &message);

private:
    void setPlaying(bool playing);
    void setPosition(Duration position);
    void setDuration(Duration duration);
    void reportFailure(const QString &reason);
    /// Marks the copy that plays as damaged; false when none plays.
    bool leaveDamagedCopy();

    void trackEnded();
    void updateChapters();
    void updateChapter();
    void applyVolume();

    /// Makes the queue's current track current and opens it at `start`.
    QCoro::Task<> openCurrent(Track track, std::chrono::milliseconds start);
    /// With no current track, the queue's first becomes current, unopened.
    void takeFirstWhenIdle();
    void setCurrentTrack(std::optional<Track> track);
    /// Announces what the last change of the queue changed.
    void publishQueue();
    QVariant qmlCurrentTrack() const;
    double qmlCurrentTrackId() const { return double(currentTrackId()); }
    double qmlPosition() const { return double(m_position.count()); }
    double qmlDuration() const { return double(m_duration.count()); }
    QVariantList qmlChapters() const;

    ReconnectingAudioEngine *m_engine;
    std::optional<Track> m_currentTrack;
    PlayQueue m_queue;
    /// The queue's tracks as last announced, and its current row then.
    QList<Track> m_queueTracks;
    int m_publishedIndex = -1;
    bool m_couldGoNext = false;
    bool m_couldGoPrevious = false;
    bool m_playing = false;
    Duration m_position { 0 };
    Duration m_duration { 0 };
    QString m_positionText;
    QString m_durationText;
    double m_volume = 100;
    bool m_muted = false;
    double m_fadeLevel = 1;
    bool m_stopAfterTrack = false;
    QList<tracklist::Chapter> m_chapters;
    int m_chapterIndex = -1;
    SleepTimer *m_sleepTimer;
    ResumeLookup m_resumeLookup;
    /// Where a restored track starts when it is played; nothing once it has.
    std::optional<std::chrono::milliseconds> m_restoredStart;
    /// Title of the track whose audio the engine was last given; a failure
    /// names it even when a track without audio has become current since.
    QString m_openedTitle;
    LocalCopies *m_localCopies = nullptr;
    /// The track whose local copy the engine was last given.
    std::optional<qint64> m_copyOpened;
};
