#include "ui/feed/FeedPageState.h"

#include "models/JsonKeys.h"
#include "models/ListParsers.h"
#include "platform/Tasks.h"
#include "ui/BackgroundDecoding.h"

struct FeedPageState::Mode
{
    QString heading;
    QString emptyText;
    QCoro::Task<Json> (Api::*request)();
    /// The member of the answer that holds the list.
    const char *listKey;
};

namespace {

/// The tracks of one feed. Touches nothing but the client once it has asked.
QCoro::Task<QList<Track>> fetchTracks(Api *api, QCoro::Task<Json> (Api::*request)(), const char *listKey)
{
    Json answer = co_await (api->*request)();
    auto decoding = decodeInBackground(std::move(answer),
        [listKey](const Json &feed) { return models::tracks(json::member(feed, listKey)); });
    co_return co_await std::move(decoding);
}

} // namespace

FeedPageState::FeedPageState(QObject *parent)
    : ScreenState(parent, true)
    , m_tracks(new TrackListModel(this))
{ }

const FeedPageState::Mode &FeedPageState::mode() const
{
    static const Mode home { tr("From People You Follow"),
        tr("Follow artists in Discover to build your personal feed."), &Api::home, models::keys::following };
    static const Mode discover { tr("Discover"), tr("Nothing to show yet."), &Api::discover,
        models::keys::tracks };
    static const Mode trending { tr("Trending"), tr("Nothing to show yet."), &Api::trending,
        models::keys::tracks };
    if (m_kind == u"home")
        return home;
    if (m_kind == u"trending")
        return trending;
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
    const Mode &feed = mode();
    return ScreenState::load(fetchTracks(api(), feed.request, feed.listKey),
        [this](QList<Track> tracks) { m_tracks->setRecords(std::move(tracks)); });
}
