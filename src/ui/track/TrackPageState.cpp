/*
 * Holds one track's page and carries out its actions. Answers from the service replace m_track or
 * the comment list, and the statistics, description and chapters are derived from the track at
 * each read. load(), like(), repost() and postComment() start their Async counterparts as tasks.
 * m_busy holds back a second like or repost and m_posting a second comment, so a like and a
 * comment may run side by side. Setting the track id loads nothing by itself: load() has to
 * follow.
 */
#include "ui/track/TrackPageState.h"

#include "api/Endpoints.h"
#include "core/Assign.h"
#include "core/Lists.h"
#include "core/Tasks.h"
#include "player/PlaybackTime.h"
#include "ui/Playback.h"

#include <cmath>

TrackPageState::TrackPageState(QObject *parent)
    : ScreenState(parent, true)
    , m_comments(new CommentListModel(this))
{ }

QString TrackPageState::statistics() const
{
    if (!m_track)
        return {};
    return tr("%1 plays  •  %2 likes  •  %3 reposts  •  %4 comments")
        .arg(m_track->playCount())
        .arg(m_track->likeCount())
        .arg(m_track->repostCount())
        .arg(m_track->commentCount());
}

QString TrackPageState::description() const
{
    // Only the test trims: a description with text in it keeps its own leading and trailing
    // blanks.
    const QString text = m_track ? m_track->description().value_or(QString()) : QString();
    return text.trimmed().isEmpty() ? QString() : text;
}

QVariantList TrackPageState::chapters() const
{
    return playback::chapterValues(tracklist::fromDescription(description()));
}

void TrackPageState::setTrackId(qint64 trackId)
{
    if (trackId == m_trackId)
        return;
    m_trackId = trackId;
    Q_EMIT changed();
}

void TrackPageState::setQueue(RecordListModel *queue)
{
    // A list of another record type casts to null, and playQueue() then plays the track alone.
    if (values::assign(m_queue, dynamic_cast<TrackListModel *>(queue)))
        Q_EMIT changed();
}

void TrackPageState::setCommentText(const QString &text)
{
    if (text == m_commentText)
        return;
    m_commentText = text;
    Q_EMIT commentTextChanged();
}

void TrackPageState::load()
{
    tasks::start(loadAsync(), "Loading a track page");
}

void TrackPageState::take(TrackPage page)
{
    // An answer without the track keeps the one the page has.
    if (page.track)
        m_track = std::move(page.track);
    m_comments->setRecords(std::move(page.comments));
}

QCoro::Task<> TrackPageState::loadAsync()
{
    if (!api())
        return nothingToDo();
    return ScreenState::load(
        endpoints::trackPage(api(), m_trackId), [this](TrackPage page) { take(std::move(page)); });
}

QCoro::Task<> TrackPageState::reloadAsync()
{
    if (!api())
        return nothingToDo();
    // The page keeps showing what it has until the answer comes.
    return reload(endpoints::trackPage(api(), m_trackId), [this](TrackPage page) { take(std::move(page)); });
}

// Needs m_track, which both callers check first. With a queue of ids 4, 7 and 9 on the page of 7,
// the result keeps that order and holds the page's record in second place.
QList<Track> TrackPageState::playQueue() const
{
    QList<Track> queue = m_queue ? m_queue->records() : QList<Track>();
    const int row = lists::indexWhere(queue, lists::idIs(m_track->id()));
    if (row < 0)
        return { *m_track };
    // The page's record is the latest the service gave.
    queue[row] = *m_track;
    return queue;
}

void TrackPageState::play()
{
    if (!m_track || !context())
        return;
    // The page's own track pauses and resumes; it never starts over.
    if (player() && player()->currentTrackId() == m_track->id()) {
        player()->toggle();
        return;
    }
    context()->playback()->play(playQueue(), m_track->id(), Playback::Options::recordAtHand());
}

void TrackPageState::playFrom(double milliseconds)
{
    // NaN and infinity are refused because rounding them to whole milliseconds gives no usable
    // number.
    if (!m_track || !player() || !std::isfinite(milliseconds) || milliseconds < 0)
        return;
    VorPlayer *player = this->player();
    if (player->currentTrackId() != m_track->id()) {
        // The player has another track, so the position travels with the request: 95000.4 starts
        // this one at 95000 ms. A seek here would move the track that is still loaded.
        Playback::Options options = Playback::Options::recordAtHand();
        options.start = std::chrono::milliseconds(std::llround(milliseconds));
        context()->playback()->play(playQueue(), m_track->id(), options);
        return;
    }
    player->seek(milliseconds);
    // toggle() would pause a track that plays, so it is called only to resume.
    if (!player->playing())
        player->toggle();
}

void TrackPageState::like()
{
    tasks::start(likeAsync(), "Liking a track");
}

void TrackPageState::repost()
{
    tasks::start(repostAsync(), "Reposting a track");
}

bool TrackPageState::canChangeTrack() const
{
    return m_track && !m_busy && api();
}

QCoro::Task<> TrackPageState::likeAsync()
{
    if (!canChangeTrack())
        return nothingToDo();
    // The wanted state is the opposite of the flag the page holds; m_busy keeps a second click
    // from reading that flag before the answer has replaced it.
    return changeTrack(endpoints::like(api(), m_track->id(), !m_track->liked()));
}

QCoro::Task<> TrackPageState::repostAsync()
{
    if (!canChangeTrack())
        return nothingToDo();
    return changeTrack(endpoints::repost(api(), m_track->id(), !m_track->reposted()));
}

QCoro::Task<> TrackPageState::changeTrack(QCoro::Task<TrackAnswer> request)
{
    QPointer self(this);
    setBusy(true);
    auto answered = attempt(std::move(request), [this](TrackAnswer answer) {
        if (answer.track)
            m_track = std::move(answer.track);
    });
    co_await std::move(answered);
    if (self)
        setBusy(false);
}

void TrackPageState::postComment()
{
    tasks::start(postCommentAsync(), "Posting a comment");
}

QCoro::Task<> TrackPageState::postCommentAsync()
{
    const QString body = m_commentText.trimmed();
    if (!m_track || body.isEmpty() || m_posting || !api())
        co_return;
    QPointer self(this);
    setPosting(true);
    // Set only by an answer that holds a comment, and read after the wait: the callback writes
    // into this coroutine's frame, which lasts until then.
    bool posted = false;
    auto sent
        = attempt(endpoints::comment(api(), m_track->id(), body), [this, &posted](PostedComment answer) {
              if (!answer.comment)
                  return;
              QList<Comment> comments = m_comments->records();
              comments.append(std::move(*answer.comment));
              m_comments->setRecords(std::move(comments));
              // Cleared only now, so a comment that fails to go out stays in the field.
              setCommentText({});
              posted = true;
          });
    co_await std::move(sent);
    if (self && posted) {
        // The counts on the page come from the service, the new comment's included.
        auto reloaded = reloadAsync();
        co_await std::move(reloaded);
    }
    // The reload was a wait too, so the page is checked again; posting covers both steps.
    if (self)
        setPosting(false);
}

void TrackPageState::share()
{
    if (m_track && context())
        context()->copyTrackLink(*m_track);
}

void TrackPageState::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT changed();
}

void TrackPageState::setPosting(bool posting)
{
    if (posting == m_posting)
        return;
    m_posting = posting;
    Q_EMIT changed();
}
