/*
 * Runs searches that may overlap and finish in any order. Each takes a number from m_latestSearch
 * before it waits, and its answer or failure reaches the page only while that number is still the
 * latest.
 */
#include "ui/search/SearchPageState.h"

#include "api/Endpoints.h"
#include "core/Tasks.h"

#include <QPointer>

SearchPageState::SearchPageState(QObject *parent)
    : ScreenState(parent)
    , m_artists(new ArtistListModel(this))
    , m_tracks(new TrackListModel(this))
{ }

void SearchPageState::go(const QString &query)
{
    tasks::start(goAsync(query), "Searching");
}

QCoro::Task<> SearchPageState::goAsync(QString query)
{
    const QString text = query.trimmed();
    if (text.isEmpty() || !api())
        co_return;
    QPointer self(this);
    const int search = ++m_latestSearch;
    setError({});
    setSearching(true);
    try {
        auto request = endpoints::search(api(), text);
        SearchAnswer answer = co_await std::move(request);
        // With searches 1 and 2 under way, answer 1 finds the counter at 2 and leaves, keeping the
        // searching flag set for search 2. gone() comes first because isLatest() reads a member.
        if (gone(self) || !isLatest(search))
            co_return;
        m_artists->setRecords(std::move(answer.artists));
        m_tracks->setRecords(std::move(answer.tracks));
    } catch (const std::exception &failure) {
        if (gone(self) || !isLatest(search))
            co_return;
        setError(errorText(failure));
    }
    setSearching(false);
}

void SearchPageState::setSearching(bool searching)
{
    if (searching == m_searching)
        return;
    m_searching = searching;
    Q_EMIT changed();
}
