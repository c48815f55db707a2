/*
 * Serves three feeds with one load path: mode() turns m_kind into a Mode, which supplies the
 * texts, the Api method to call and the key of the list in its answer. loadAsync() announces the
 * loading state, awaits the request and ends with either new tracks or an error text.
 */
#include "FeedPageState.h"

#include "ApiException.h"
#include "JsonKeys.h"
#include "ListParsers.h"

struct FeedPageState::Mode
{
    QString heading;
    QString emptyText;
    QCoro::Task<Json> (Api::*request)();
    /// The member of the answer that holds the list.
    const char *listKey;
};

namespace {

const QString nothingYet = QStringLiteral("Nothing to show yet.");

} // namespace

FeedPageState::FeedPageState(QObject *parent)
    : QObject(parent)
    , m_tracks(new TrackListModel(this))
{ }

const FeedPageState::Mode &FeedPageState::mode() const
{
    // Built once and kept for the program's life, so a reference to a Mode stays valid across an
    // await.
    static const Mode home { QStringLiteral("From People You Follow"),
        QStringLiteral("Follow artists in Discover to build your personal feed."), &Api::home,
        models::keys::following };
    static const Mode discover { QStringLiteral("Discover"), nothingYet, &Api::discover,
        models::keys::tracks };
    static const Mode trending { QStringLiteral("Trending"), nothingYet, &Api::trending,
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

void FeedPageState::setApi(Api *api)
{
    if (api == m_api)
        return;
    m_api = api;
    Q_EMIT changed();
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
    // A QCoro task starts running when called, so dropping the returned one does not stop the
    // load.
    loadAsync();
}

QCoro::Task<> FeedPageState::loadAsync()
{
    if (!m_api)
        co_return;
    QPointer self(this);
    // Chosen before the await, so the answer is read with the key that fits the request even if
    // the kind changes meanwhile.
    const Mode &feed = mode();
    m_loading = true;
    Q_EMIT changed();
    try {
        const Json answer = co_await (m_api->*feed.request)();
        if (!self)
            co_return; // the page was replaced: its answer is dropped
        m_tracks->setTracks(models::tracks(json::member(answer, feed.listKey)));
        m_error.clear();
    } catch (const std::exception &error) {
        if (!self)
            co_return;
        m_error = errorText(error);
    }
    m_loading = false;
    Q_EMIT changed();
}
