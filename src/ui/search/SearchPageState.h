#pragma once

#include "ui/RecordLists.h"
#include "ui/ScreenState.h"

#include <QCoroTask>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// @brief The search page: the artists and tracks that match a query, found
/// when the user asks, never while typing.
///
/// The results of the last successful search stay on the page while a new
/// one runs and after one fails; `error` (inherited) holds the text of the
/// failure until the next search starts. Searches are not queued: each is
/// sent at once, and only the answer of the latest is shown.
class SearchPageState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    /// The latest search has not been answered yet.
    Q_PROPERTY(bool searching READ searching NOTIFY changed)
    Q_PROPERTY(RecordListModel *artists READ artists CONSTANT)
    Q_PROPERTY(RecordListModel *tracks READ tracks CONSTANT)

public:
    explicit SearchPageState(QObject *parent = nullptr);

    [[nodiscard]] bool searching() const { return m_searching; }
    [[nodiscard]] ArtistListModel *artists() const { return m_artists; }
    [[nodiscard]] TrackListModel *tracks() const { return m_tracks; }

    /// Searches for `query` without its surrounding blanks; a blank query
    /// does nothing. A failure ends in `error`, never in the caller.
    Q_INVOKABLE void go(const QString &query);
    QCoro::Task<> goAsync(QString query);

private:
    void setSearching(bool searching);
    /// An answer to an older search than the latest one is not shown.
    [[nodiscard]] bool isLatest(int search) const { return search == m_latestSearch; }

    bool m_searching = false;
    /// Counts the searches started, so an answer knows whether it is the latest.
    int m_latestSearch = 0;
    ArtistListModel *m_artists;
    TrackListModel *m_tracks;
};
