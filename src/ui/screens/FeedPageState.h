#pragma once

#include "Api.h"
#include "TrackListModel.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// @brief One of the three track feeds: the personal Home feed of followed
/// artists, Discover and Trending, chosen by `kind` for the page's whole life.
///
/// The page starts loading; a failed load shows its error in place of any
/// list it still holds, and "Try again" loads once more.
class FeedPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Api *api READ api WRITE setApi NOTIFY changed)
    /// "home", "discover" or "trending"; anything else is served as "discover".
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY changed)
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    /// What the page says when the feed has no tracks.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    /// The list of the last successful load.
    Q_PROPERTY(TrackListModel *tracks READ tracks CONSTANT)
    /// Text of the last failed load; "" after a success.
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)

public:
    explicit FeedPageState(QObject *parent = nullptr);

    [[nodiscard]] Api *api() const { return m_api; }
    [[nodiscard]] QString kind() const { return m_kind; }
    [[nodiscard]] QString heading() const;
    [[nodiscard]] QString emptyText() const;
    [[nodiscard]] TrackListModel *tracks() const { return m_tracks; }
    [[nodiscard]] QString error() const { return m_error; }
    [[nodiscard]] bool loading() const { return m_loading; }

    void setApi(Api *api);
    void setKind(const QString &kind);

    /// Loads the feed; a failure ends in `error`, never in the caller.
    Q_INVOKABLE void load();
    QCoro::Task<> loadAsync();

Q_SIGNALS:
    void changed();

private:
    struct Mode;
    [[nodiscard]] const Mode &mode() const;

    QPointer<Api> m_api;
    QString m_kind;
    TrackListModel *m_tracks;
    QString m_error;
    bool m_loading = true;
};
