#pragma once

#include "ui/RecordLists.h"
#include "ui/ScreenState.h"

#include <QCoroTask>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// @brief One of the three track feeds: the personal Home feed of followed
/// artists, Discover and Trending, chosen by `kind` for the page's whole life.
///
/// A failed load shows its error in place of any list it still holds, and
/// "Try again" loads once more.
class FeedPageState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    /// "home", "discover" or "trending"; anything else is served as "discover".
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY changed)
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    /// What the page says when the feed has no tracks.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    /// The list of the last successful load.
    Q_PROPERTY(RecordListModel *tracks READ tracks CONSTANT)

public:
    explicit FeedPageState(QObject *parent = nullptr);

    [[nodiscard]] QString kind() const { return m_kind; }
    [[nodiscard]] QString heading() const;
    [[nodiscard]] QString emptyText() const;
    [[nodiscard]] TrackListModel *tracks() const { return m_tracks; }

    void setKind(const QString &kind);

    /// Loads the feed; a failure ends in `error`, never in the caller.
    Q_INVOKABLE void load();
    QCoro::Task<> loadAsync();

private:
    struct Mode;
    [[nodiscard]] const Mode &mode() const;

    QString m_kind;
    TrackListModel *m_tracks;
};
