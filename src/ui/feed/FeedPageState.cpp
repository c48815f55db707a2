/*
 * Serves several track feeds with one class by looking up the heading, empty text and fetch
 * function in a table entry chosen by the kind. mode() is the single place that makes this choice,
 * and loadAsync() passes the chosen fetch to the base class, whose success callback fills the
 * track list.
 */
#include "ui/feed/FeedPageState.h"

#include "api/Endpoints.h"
#include "core/Tasks.h"

struct FeedPageState::Mode
{
    QString heading;
    QString emptyText;
    /// The tracks of the feed; touches nothing but the client once it has asked.
    QCoro::Task<QList<Track>> (*fetch)(Api *api);
};

FeedPageState::FeedPageState(QObject *parent)
    : ScreenState(parent, true)
    , m_tracks(new TrackListModel(this))
{ }

const FeedPageState::Mode &FeedPageState::mode() const
{
    static const Mode home { tr("From People You Follow"),
        tr("Follow artists in Discover to build your personal feed."), &endpoints::homeFeed };
    static const Mode discover { tr("Discover"), tr("Nothing to show yet."), &endpoints::discoverFeed };
    static const Mode trending { tr("Trending"), tr("Nothing to show yet."), &endpoints::trendingFeed };
    if (m_kind == u"home")
        return home;
    if (m_kind == u"trending")
        return trending;
    // An unset or unknown kind ends here.
    return discover;
}

QString FeedPageState::heading() const
{
    return mode().heading;
}

QString FeedPageState::emptyText() const
{
    return mode().emptyText;
}

// Starts no load: the signal only refreshes the texts derived from the kind, and the tracks stay
// until load() is called.
void FeedPageState::setKind(const QString &kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    Q_EMIT changed();
}

void FeedPageState::load()
{
    tasks::start(loadAsync(), "Loading a feed");
}

QCoro::Task<> FeedPageState::loadAsync()
{
    if (!api())
        return nothingToDo();
    // Refers to a static entry, so it stays valid after this function has returned the task.
    const Mode &feed = mode();
    return ScreenState::load(
        feed.fetch(api()), [this](QList<Track> tracks) { m_tracks->setRecords(std::move(tracks)); });
}
