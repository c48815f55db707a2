#pragma once

#include "api/Answers.h"
#include "models/Comment.h"
#include "ui/Playback.h"
#include "ui/RecordListModel.h"
#include "ui/RecordLists.h"
#include "ui/ScreenState.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <optional>

/// @brief The page of one track: the track and its comments as the service
/// last sent them, playing it with the list it was opened from, liking,
/// reposting, sharing its link and commenting.
///
/// Likes and reposts change the page only through the service's answer: the
/// page never guesses a flag or a count of its own.
class TrackPageState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    /// A number in QML, which has no 64-bit integer type.
    Q_PROPERTY(double trackId READ qmlTrackId WRITE setQmlTrackId NOTIFY changed)
    /// The list the page was opened from: the queue Play uses. May be empty.
    Q_PROPERTY(RecordListModel *queue READ queue WRITE setQueue NOTIFY changed)
    /// False until a load brought the track.
    Q_PROPERTY(bool hasTrack READ hasTrack NOTIFY changed)
    Q_PROPERTY(Track track READ track NOTIFY changed)
    /// "12 plays  •  3 likes  •  …" of the track.
    Q_PROPERTY(QString statistics READ statistics NOTIFY changed)
    /// The description, or "" when it is absent or blank.
    Q_PROPERTY(QString description READ description NOTIFY changed)
    /// The tracklist the description carries: {start (ms), time ("12:34"),
    /// label} for each chapter; empty for most tracks.
    Q_PROPERTY(QVariantList chapters READ chapters NOTIFY changed)
    Q_PROPERTY(RecordListModel *comments READ comments CONSTANT)
    /// A like or a repost is on its way.
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    /// A comment is on its way.
    Q_PROPERTY(bool posting READ posting NOTIFY changed)
    /// The comment being written; it changes with every key, so it has a
    /// signal of its own.
    Q_PROPERTY(QString commentText READ commentText WRITE setCommentText NOTIFY commentTextChanged)

public:
    explicit TrackPageState(QObject *parent = nullptr);

    [[nodiscard]] qint64 trackId() const { return m_trackId; }
    [[nodiscard]] RecordListModel *queue() const { return m_queue; }
    [[nodiscard]] bool hasTrack() const { return m_track.has_value(); }
    [[nodiscard]] Track track() const { return m_track.value_or(Track()); }
    [[nodiscard]] QString statistics() const;
    [[nodiscard]] QString description() const;
    [[nodiscard]] QVariantList chapters() const;
    [[nodiscard]] CommentListModel *comments() const { return m_comments; }
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] bool posting() const { return m_posting; }
    [[nodiscard]] QString commentText() const { return m_commentText; }

    void setTrackId(qint64 trackId);
    [[nodiscard]] double qmlTrackId() const { return double(m_trackId); }
    void setQmlTrackId(double trackId) { setTrackId(qint64(trackId)); }
    void setQueue(RecordListModel *queue);
    void setCommentText(const QString &text);

    /// Loads the track and its comments; a failure ends in `error`.
    Q_INVOKABLE void load();
    /// Plays the track with the page's queue, or alone when it is empty; on
    /// the track that the player has, pauses or resumes it instead.
    Q_INVOKABLE void play();
    /// Plays the track from `milliseconds` (a chapter's start), or moves
    /// there when it is the track that plays already.
    Q_INVOKABLE void playFrom(double milliseconds);
    Q_INVOKABLE void like();
    Q_INVOKABLE void repost();
    /// Sends the comment being written, unless it is blank.
    Q_INVOKABLE void postComment();
    /// Puts the track's link on the clipboard.
    Q_INVOKABLE void share();

    QCoro::Task<> loadAsync();
    QCoro::Task<> likeAsync();
    QCoro::Task<> repostAsync();
    QCoro::Task<> postCommentAsync();

Q_SIGNALS:
    void commentTextChanged();

private:
    /// Takes a load's answer: its track when it has one, and its comments.
    void take(TrackPage page);
    /// The page's queue with the page's record of its track, or the track
    /// alone when the queue does not hold it (a page opened on its own).
    [[nodiscard]] QList<Track> playQueue() const;
    /// Loads again without the busy face, after a posted comment.
    QCoro::Task<> reloadAsync();
    /// Runs `request`, a like or a repost, under `busy`; the answer's track
    /// replaces the page's.
    QCoro::Task<> changeTrack(QCoro::Task<TrackAnswer> request);
    [[nodiscard]] bool canChangeTrack() const;
    void setBusy(bool busy);
    void setPosting(bool posting);

    qint64 m_trackId = -1;
    QPointer<TrackListModel> m_queue;
    std::optional<Track> m_track;
    CommentListModel *m_comments;
    bool m_busy = false;
    bool m_posting = false;
    QString m_commentText;
};
