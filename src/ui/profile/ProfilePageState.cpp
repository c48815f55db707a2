#include "ui/profile/ProfilePageState.h"

#include "models/JsonKeys.h"
#include "models/ListParsers.h"
#include "platform/Tasks.h"
#include "ui/BackgroundDecoding.h"

#include <QPointer>

using json::member;
namespace keys = models::keys;

struct ProfilePageState::Content
{
    /// Absent when the answer names no user.
    std::optional<Artist> user;
    QList<Track> uploads;
    QList<Track> reposts;
    QList<Track> likes;
};

namespace {

/// The user and their lists. Touches nothing but the client once it has asked.
QCoro::Task<ProfilePageState::Content> fetchProfile(Api *api, qint64 userId)
{
    Json answer = co_await api->profile(userId);
    auto decoding = decodeInBackground(std::move(answer), [](const Json &profile) {
        return ProfilePageState::Content { models::optionalArtist(member(profile, keys::user)),
            models::tracks(member(profile, keys::tracks)), models::tracks(member(profile, keys::reposts)),
            models::tracks(member(profile, keys::likes)) };
    });
    co_return co_await std::move(decoding);
}

/// `shown` after a follow (or an unfollow) the service accepted: the user
/// its answer carries, else the same user with the follow turned round and
/// the followers counted again by hand.
Artist afterFollow(const Artist &shown, bool wasFollowing, const Json &answer)
{
    if (const auto user = models::optionalArtist(member(answer, keys::user)))
        return *user;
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
        fetchProfile(api(), m_userId), [this](Content content) { apply(std::move(content)); });
}

void ProfilePageState::apply(Content content)
{
    if (content.user)
        m_profile = std::move(content.user);
    m_uploads->setRecords(std::move(content.uploads));
    m_reposts->setRecords(std::move(content.reposts));
    m_likes->setRecords(std::move(content.likes));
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
    const bool wasFollowing = m_profile->following();
    setBusy(true);
    auto request = api()->follow(m_profile->id(), !wasFollowing);
    auto followed = attempt(std::move(request), [this, wasFollowing](Json answer) {
        if (m_profile)
            m_profile = afterFollow(*m_profile, wasFollowing, answer);
    });
    co_await std::move(followed);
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
