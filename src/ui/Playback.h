#pragma once

#include "models/Track.h"
#include "ui/RecordLists.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <functional>

class ScreenContext;
class VorPlayer;

/// @brief The one way to start a track: every card, row, page and the media
/// controls ask it with the track's id and the list it was chosen from, which
/// becomes the queue.
///
/// What callers need differently is an option of the one call: whether the
/// service's latest record is asked for first, whether a SoundCloud track
/// opens its page instead, whether the listen is recorded, whether a failure
/// is said. It reaches the client, the player and the window through the
/// screens' context that owns it.
class Playback : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Every screens' context has its one Playback.")

public:
    struct Options
    {
        /// The service's latest record of the track decides how it plays (the
        /// list may be old); without it nothing plays.
        bool fetchLatest = true;
        /// A track that lives on SoundCloud opens its page, with the same
        /// queue, instead of playing here.
        bool soundCloudOpensPage = true;
        /// The service is told that the track was played, once it plays.
        bool recordListen = false;
        /// A failure is a short message at the bottom of the window; else
        /// nothing is said.
        bool showFailure = true;
        /// Where the track starts; zero for its beginning (or the place the
        /// listener left it).
        std::chrono::milliseconds start { 0 };

        /// For a caller that holds the record to play already and is not a
        /// list (a track's own page, the player's current track): no request
        /// first, no page to open.
        [[nodiscard]] static Options recordAtHand()
        {
            Options options;
            options.fetchLatest = false;
            options.soundCloudOpensPage = false;
            return options;
        }
    };

    explicit Playback(ScreenContext *context);

    /// Plays `trackId` with the tracks `queue` shows as the queue, as a card
    /// does: with the default options. See playAsync().
    Q_INVOKABLE void play(RecordListModel *queue, qint64 trackId);
    /// Plays `trackId` of the list `queue` shows. An answer that comes after
    /// the list has gone or stopped listing the track is dropped: nothing
    /// plays, nothing is said. Presses are not guarded: each starts its own run.
    QCoro::Task<> playAsync(TrackListModel *queue, qint64 trackId, Options options);
    /// Plays `trackId` of `queue`, a list that nobody shows (a page's own
    /// record, the player's queue). A track not in `queue` does not play.
    QCoro::Task<> playAsync(QList<Track> queue, qint64 trackId, Options options);
    /// playAsync() for callers that do not wait.
    void play(QList<Track> queue, qint64 trackId, Options options);

    /// Sends the listens the offline store kept while the service could not
    /// be reached, the oldest first, until one cannot be sent again.
    void sendPendingListens();
    QCoro::Task<> sendPendingListensAsync();

    /// Puts `track` (a record a list or a page shows) right after the current
    /// one, and says so. A SoundCloud track cannot join the queue.
    Q_INVOKABLE void playNext(const Track &track);
    /// Puts `track` at the end of the queue, and says so.
    Q_INVOKABLE void addToQueue(const Track &track);

private:
    /// Whether the caller still wants the track played when an answer comes.
    using StillWanted = std::function<bool()>;
    QCoro::Task<> run(QList<Track> queue, qint64 trackId, Options options, StillWanted stillWanted);
    /// The player, when `track` may join its queue.
    [[nodiscard]] VorPlayer *queueFor(const Track &track) const;
    /// Tells the service of a listen, or keeps it for later without a connection.
    QCoro::Task<> recordListen(qint64 trackId);

    ScreenContext *m_context;
    bool m_sendingListens = false;
};
