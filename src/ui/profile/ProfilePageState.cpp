/*
 * Shows one user's profile, with three track lists that arrive in the same answer. That answer
 * goes through apply() into the user and the three models; the tab then only picks which model and
 * which empty text are handed out. Setting the user id announces the change but starts no load.
 * Following works on the user last received, so it does nothing before a profile has arrived.
 */
#include "ui/profile/ProfilePageState.h"

#include "api/Endpoints.h"
#include "core/Tasks.h"

#include <QPointer>

namespace {

/// `shown` after a follow (or an unfollow) the service accepted: the user
/// its answer carries, else the same user with the follow turned round and
/// the followers counted again by hand.
Artist afterFollow(const Artist &shown, bool wasFollowing, const UserReply &answer)
{
    if (answer.user)
        return *answer.user;
    // With 10 followers, a follow gives 11 and an unfollow 9.
    return shown.withFollowing(!wasFollowing, shown.followerCount() + (wasFollowing ? -1 : 1));
}

} // namespace

ProfilePageState::ProfilePageState(QObject *parent)
    : ScreenState(parent, true)
    , m_uploads(new TrackListModel(this))
    , m_reposts(new TrackListModel(this))
    , m_likes(new TrackListModel(this))
{ }

QString ProfilePageState::title() const
{
    return m_profile ? m_profile->name() : tr("Artist");
}

TrackListModel *ProfilePageState::shownTracks() const
{
    switch (m_tab) {
    case Reposts:
        return m_reposts;
    case Likes:
        return m_likes;
    default:
        return m_uploads;
    }
}

QString ProfilePageState::emptyText() const
{
    switch (m_tab) {
    case Reposts:
        return tr("No reposts yet.");
    case Likes:
        return tr("No liked tracks yet.");
    default:
        return tr("No tracks yet.");
    }
}

void ProfilePageState::setUserId(qint64 userId)
{
    if (userId == m_userId)
        return;
    m_userId = userId;
    Q_EMIT changed();
}

void ProfilePageState::setTab(int tab)
{
    // The range check needs Tracks to stay the lowest Tab value and Likes the highest: -1 and 3
    // are refused.
    if (tab == m_tab || tab < Tracks || tab > Likes)
        return;
    m_tab = tab;
    Q_EMIT changed();
}

void ProfilePageState::load()
{
    tasks::start(loadAsync(), "Loading a profile");
}

QCoro::Task<> ProfilePageState::loadAsync()
{
    if (!api())
        return nothingToDo();
    return ScreenState::load(
        endpoints::profile(api(), m_userId), [this](ProfileAnswer profile) { apply(std::move(profile)); });
}

void ProfilePageState::apply(ProfileAnswer profile)
{
    // Only the user is kept when missing from the answer; the lists below are replaced either way,
    // even by empty ones.
    if (profile.user)
        m_profile = std::move(profile.user);
    m_uploads->setRecords(std::move(profile.tracks));
    m_reposts->setRecords(std::move(profile.reposts));
    m_likes->setRecords(std::move(profile.likes));
}

void ProfilePageState::toggleFollow()
{
    tasks::start(toggleFollowAsync(), "Following a user");
}

QCoro::Task<> ProfilePageState::toggleFollowAsync()
{
    if (!m_profile || m_busy || !api())
        co_return;
    QPointer self(this);
    // Read before the wait, so the request and the count made by hand start from the same state
    // even if a load replaces m_profile meanwhile.
    const bool wasFollowing = m_profile->following();
    setBusy(true);
    auto request = endpoints::follow(api(), m_profile->id(), !wasFollowing);
    auto followed = attempt(std::move(request), [this, wasFollowing](UserReply answer) {
        if (m_profile)
            m_profile = afterFollow(*m_profile, wasFollowing, answer);
    });
    co_await std::move(followed);
    // The page may be destroyed during the wait; the pointer is then null and no member may be
    // touched.
    if (self)
        setBusy(false);
}

void ProfilePageState::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT changed();
}
