#include "ui/search/SearchPageState.h"

#include "models/JsonKeys.h"
#include "models/ListParsers.h"
#include "platform/Tasks.h"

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
        const Json answer = co_await api()->search(text);
        if (!self || !isLatest(search))
            co_return;
        m_artists->setRecords(models::artists(json::member(answer, models::keys::artists)));
        m_tracks->setRecords(models::tracks(json::member(answer, models::keys::tracks)));
    } catch (const std::exception &failure) {
        if (!self || !isLatest(search))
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
