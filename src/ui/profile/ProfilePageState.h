#pragma once

#include "api/Answers.h"
#include "models/Artist.h"
#include "ui/RecordLists.h"
#include "ui/ScreenState.h"

#include <QCoroTask>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

/// @brief The page of one user: who they are, following them, and their
/// uploads, reposts and likes, one list at a time.
///
/// The three lists are loaded together and each keeps a model of its own, so
/// choosing another list only changes which model the grid shows and loads
/// nothing. A follow or an unfollow keeps the lists and the chosen one.
class ProfilePageState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    /// A number for QML, which has no 64-bit integers; ids stay far below 2^53.
    Q_PROPERTY(double userId READ qmlUserId WRITE setQmlUserId NOTIFY changed)
    /// The user as last received (an artist value), or undefined.
    Q_PROPERTY(QVariant profile READ qmlProfile NOTIFY changed)
    /// The user's name once known.
    Q_PROPERTY(QString title READ title NOTIFY changed)
    /// A follow or an unfollow is on its way.
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    /// The list shown: a Tab.
    Q_PROPERTY(int tab READ tab WRITE setTab NOTIFY changed)
    Q_PROPERTY(RecordListModel *uploads READ uploads CONSTANT)
    Q_PROPERTY(RecordListModel *reposts READ reposts CONSTANT)
    Q_PROPERTY(RecordListModel *likes READ likes CONSTANT)
    /// The list of the chosen tab.
    Q_PROPERTY(RecordListModel *shownTracks READ shownTracks NOTIFY changed)
    /// What the page says when the chosen list is empty.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)

public:
    enum Tab {
        Tracks = 0,
        Reposts = 1,
        Likes = 2,
    };
    Q_ENUM(Tab)

    explicit ProfilePageState(QObject *parent = nullptr);

    [[nodiscard]] qint64 userId() const { return m_userId; }
    [[nodiscard]] std::optional<Artist> profile() const { return m_profile; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] int tab() const { return m_tab; }
    [[nodiscard]] TrackListModel *uploads() const { return m_uploads; }
    [[nodiscard]] TrackListModel *reposts() const { return m_reposts; }
    [[nodiscard]] TrackListModel *likes() const { return m_likes; }
    [[nodiscard]] TrackListModel *shownTracks() const;
    [[nodiscard]] QString emptyText() const;

    void setUserId(qint64 userId);
    /// Shows another list; a value that names none is ignored.
    void setTab(int tab);

    /// Loads the user and the three lists; a failure ends in `error`, never
    /// in the caller. A page that already shows the user keeps it when the
    /// answer carries none.
    Q_INVOKABLE void load();
    QCoro::Task<> loadAsync();

    /// Follows the user, or unfollows the user that is followed. One at a
    /// time: a press while one is on its way does nothing.
    Q_INVOKABLE void toggleFollow();
    QCoro::Task<> toggleFollowAsync();

private:
    [[nodiscard]] QVariant qmlProfile() const { return models::variantOf(m_profile); }
    [[nodiscard]] double qmlUserId() const { return double(m_userId); }
    void setQmlUserId(double userId) { setUserId(qint64(userId)); }
    void apply(ProfileAnswer profile);
    void setBusy(bool busy);

    qint64 m_userId = 0;
    std::optional<Artist> m_profile;
    bool m_busy = false;
    int m_tab = Tracks;
    TrackListModel *m_uploads;
    TrackListModel *m_reposts;
    TrackListModel *m_likes;
};
