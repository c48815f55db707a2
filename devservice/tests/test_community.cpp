// What people's actions create: counts and flags, notifications for the other
// person, messages in both participants' conversations, and all of it kept.

#include "TestService.h"
#include "Text.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

std::string trackPath(std::int64_t id)
{
    return api("track.php?id=" + std::to_string(id));
}

/// The newest notification of a user, or null.
Json newestNotification(TestService &service, const Session &session)
{
    // Relies on the service listing the newest first. Tests that check the type after an action
    // depend on this order.
    const auto list = service.get(api("notifications.php"), session.accessToken);
    return list.body["notifications"].empty() ? Json() : list.body["notifications"][0];
}

} // namespace

TEST(Community, LikeRepostAndFollowUpdateCountsFlagsAndNotify)
{
    TestService service(TestService::quietOptions());
    const auto artist = service.signUp("artist");
    const auto fan = service.signUp("fan");
    const auto trackId = service.createTrack(artist.userId, "Hit");

    // Likes and reposts take the same request and differ in the names listed here, so one loop
    // body checks both. flag and count are keys of the returned track, type is that of the
    // notification.
    struct Case
    {
        const char *endpoint;
        const char *flag;
        const char *count;
        const char *type;
    };
    for (const auto &c : { Case { "like.php", "liked", "like_count", "like" },
             Case { "repost.php", "reposted", "repost_count", "repost" } }) {
        const auto on
            = service.post(api(c.endpoint), { { "track_id", trackId }, { "active", true } }, fan.accessToken);
        ASSERT_EQ(on.status, 200) << c.endpoint;
        EXPECT_TRUE(on.body["track"][c.flag].get<bool>()) << c.endpoint;
        EXPECT_EQ(on.body["track"][c.count], 1) << c.endpoint;
        // Setting the same state again changes nothing and notifies nobody twice.
        service.post(api(c.endpoint), { { "track_id", trackId }, { "active", true } }, fan.accessToken);
        // This reads the newest entry alone, so it cannot reveal a duplicate. That is caught by
        // the unread count after the loop.
        const auto notification = newestNotification(service, artist);
        EXPECT_EQ(notification["type"], c.type);
        EXPECT_EQ(notification["actor"]["id"], fan.userId);
        EXPECT_EQ(notification["track"]["id"], trackId);
        EXPECT_EQ(notification["track"]["title"], "Hit");
        EXPECT_FALSE(notification["read"].get<bool>());

        // The artist sees the count but not the fan's flag.
        const auto seenByArtist = service.get(trackPath(trackId), artist.accessToken);
        // Counts are the same for whoever looks, while flags describe the person asking.
        EXPECT_EQ(seenByArtist.body["track"][c.count], 1);
        EXPECT_FALSE(seenByArtist.body["track"][c.flag].get<bool>());

        const auto off = service.post(
            api(c.endpoint), { { "track_id", trackId }, { "active", false } }, fan.accessToken);
        EXPECT_FALSE(off.body["track"][c.flag].get<bool>());
        EXPECT_EQ(off.body["track"][c.count], 0);
    }
    // One like and one repost make two, although each was sent twice and then withdrawn. Repeating
    // an action adds no notification, and withdrawing it does not take the first one back.
    const auto unread = service.get(api("notifications.php"), artist.accessToken);
    EXPECT_EQ(unread.body["unread_count"], 2);

    // Following names a user instead of a track and is answered with that user, so it stands
    // outside the loop.
    const auto followed = service.post(
        api("follow.php"), { { "user_id", artist.userId }, { "active", true } }, fan.accessToken);
    EXPECT_TRUE(followed.body["user"]["following"].get<bool>());
    EXPECT_EQ(followed.body["user"]["follower_count"], 1);
    EXPECT_EQ(newestNotification(service, artist)["type"], "follow");
    // The followed artist's tracks make the follower's home feed.
    const auto home = service.get(api("home.php"), fan.accessToken);
    ASSERT_EQ(home.body["following"].size(), 1u);
    EXPECT_EQ(home.body["following"][0]["id"], trackId);
}

TEST(Community, CommentNotifiesTheArtistButNotTheAuthorThemself)
{
    TestService service(TestService::quietOptions());
    const auto artist = service.signUp("artist");
    const auto listener = service.signUp("listener");
    const auto trackId = service.createTrack(artist.userId, "Talked about");

    // The artist comments first, while the list is still empty. After the listener's comment a
    // null result could no longer show that one's own comment notifies nobody.
    const auto own = service.post(
        api("comment.php"), { { "track_id", trackId }, { "body", "My own words" } }, artist.accessToken);
    ASSERT_EQ(own.status, 201);
    EXPECT_TRUE(newestNotification(service, artist).is_null());

    const auto posted = service.post(
        api("comment.php"), { { "track_id", trackId }, { "body", "  Lovely pads  " } }, listener.accessToken);
    ASSERT_EQ(posted.status, 201);
    // The spaces around the text are removed before it is stored.
    EXPECT_EQ(posted.body["comment"]["body"], "Lovely pads");
    EXPECT_EQ(posted.body["comment"]["user"]["id"], listener.userId);
    const auto notification = newestNotification(service, artist);
    EXPECT_EQ(notification["type"], "comment");
    EXPECT_NE(notification["message"].get<std::string>().find("Lovely pads"), std::string::npos);

    const auto track = service.get(trackPath(trackId), listener.accessToken);
    // Both comments count, including the one that notified nobody. They are listed oldest first,
    // the reverse of notifications, so the listener's is at index 1.
    EXPECT_EQ(track.body["track"]["comment_count"], 2);
    ASSERT_EQ(track.body["comments"].size(), 2u);
    EXPECT_EQ(track.body["comments"][1]["body"], "Lovely pads");
}

TEST(Community, MessagesReachBothParticipantsWithUnreadCounts)
{
    TestService service(TestService::quietOptions());
    const auto alice = service.signUp("alice");
    const auto bob = service.signUp("bob");

    // No conversation is created beforehand: the first message to a person opens one and the
    // answer gives its id. The message is unread until Bob opens the thread.
    const auto first = service.post(
        api("send-message.php"), { { "user_id", bob.userId }, { "body", "Hi Bob" } }, alice.accessToken);
    ASSERT_EQ(first.status, 201);
    EXPECT_TRUE(first.body["message"]["mine"].get<bool>());
    EXPECT_FALSE(first.body["message"]["read"].get<bool>());
    const auto conversationId = first.body["conversation_id"];
    service.post(api("send-message.php"), { { "user_id", bob.userId }, { "body", "Are you there?" } },
        alice.accessToken);

    const auto bobInbox = service.get(api("messages.php"), bob.accessToken);
    // Two messages, one conversation: the second message joined the first. The total at the top
    // and the count in the thread agree because Bob has a single thread. Listing the inbox marks
    // nothing as read, which the next steps rely on.
    EXPECT_EQ(bobInbox.body["unread_count"], 2);
    ASSERT_EQ(bobInbox.body["conversations"].size(), 1u);
    const auto &thread = bobInbox.body["conversations"][0];
    EXPECT_EQ(thread["id"], conversationId);
    EXPECT_EQ(thread["user"]["id"], alice.userId);
    EXPECT_EQ(thread["last_message"], "Are you there?");
    EXPECT_EQ(thread["unread_count"], 2);
    EXPECT_EQ(newestNotification(service, bob)["type"], "message");

    // The same conversation seen from the other side: `user` is the other participant, and one's
    // own messages never count as unread, so Alice has 0 after sending two.
    const auto aliceInbox = service.get(api("messages.php"), alice.accessToken);
    EXPECT_EQ(aliceInbox.body["unread_count"], 0);
    EXPECT_EQ(aliceInbox.body["conversations"][0]["user"]["id"], bob.userId);

    // Bob reads the thread: his unread count clears and Alice sees "read".
    const auto read = service.get(
        api("conversation.php?id=" + std::to_string(conversationId.get<int>())), bob.accessToken);
    ASSERT_EQ(read.body["messages"].size(), 2u);
    // `mine` depends on who asks: the same message is false here and true in Alice's view below.
    EXPECT_FALSE(read.body["messages"][0]["mine"].get<bool>());
    EXPECT_EQ(service.get(api("messages.php"), bob.accessToken).body["unread_count"], 0);
    const auto aliceView = service.get(
        api("conversation.php?id=" + std::to_string(conversationId.get<int>())), alice.accessToken);
    EXPECT_TRUE(aliceView.body["messages"][0]["mine"].get<bool>());
    EXPECT_TRUE(aliceView.body["messages"][0]["read"].get<bool>());

    // A reply goes into the same conversation.
    const auto reply = service.post(
        api("send-message.php"), { { "user_id", alice.userId }, { "body", "Yes!" } }, bob.accessToken);
    // Sender and receiver have changed places, yet the pair keeps its conversation. Alice's count
    // becomes 1, for the reply alone.
    EXPECT_EQ(reply.body["conversation_id"], conversationId);
    EXPECT_EQ(service.get(api("messages.php"), alice.accessToken).body["unread_count"], 1);
}

TEST(Community, NotificationsMarkedReadOneOrAll)
{
    TestService service(TestService::quietOptions());
    const auto artist = service.signUp("artist");
    const auto trackId = service.createTrack(artist.userId, "Popular");
    // A repeated like by one person would not notify again, so three people are needed for three
    // notifications.
    for (const char *name : { "one", "two", "three" }) {
        const auto fan = service.signUp(name);
        service.post(api("like.php"), { { "track_id", trackId }, { "active", true } }, fan.accessToken);
    }
    const auto list = service.get(api("notifications.php"), artist.accessToken);
    ASSERT_EQ(list.body["unread_count"], 3);
    // The middle one is chosen so that marking the newest or the whole list by mistake would show.
    // The count goes from 3 to 2.
    const auto one = service.post(
        api("notifications.php"), { { "id", list.body["notifications"][1]["id"] } }, artist.accessToken);
    EXPECT_EQ(one.body["unread_count"], 2);
    const auto after = service.get(api("notifications.php"), artist.accessToken);
    // Marking as read does not reorder the list, so index 1 is still the same notification and its
    // newer neighbour stays unread.
    EXPECT_TRUE(after.body["notifications"][1]["read"].get<bool>());
    EXPECT_FALSE(after.body["notifications"][0]["read"].get<bool>());
    // A request without an id marks all of them as read.
    EXPECT_EQ(
        service.post(api("notifications.php"), Json::object(), artist.accessToken).body["unread_count"], 0);
}

TEST(Community, LibraryAndPlaylists)
{
    TestService service(TestService::quietOptions());
    const auto artist = service.signUp("artist");
    const auto listener = service.signUp("listener");
    const auto first = service.createTrack(artist.userId, "First");
    const auto second = service.createTrack(artist.userId, "Second");

    // Posting to the library records a play. The first track is played again at the end, which
    // moves it ahead of the second without listing it twice.
    for (const auto id : { first, second, first })
        ASSERT_EQ(service.post(api("library.php"), { { "track_id", id } }, listener.accessToken).status, 200);
    const auto library = service.get(api("library.php"), listener.accessToken);
    ASSERT_EQ(library.body["recently_played"].size(), 2u) << "each track once, the latest play first";
    EXPECT_EQ(library.body["recently_played"][0]["id"], first);
    // The history merges repeated plays but the counter does not: the first track was played
    // twice, so it shows 2.
    EXPECT_EQ(service.get(trackPath(first), listener.accessToken).body["track"]["play_count"], 2);

    const auto created = service.post(api("playlists.php"),
        { { "action", "create" }, { "title", "  Road trip  " }, { "visibility", "private" } },
        listener.accessToken);
    ASSERT_EQ(created.status, 201);
    const auto playlistId = created.body["playlist"]["id"].get<std::int64_t>();
    EXPECT_EQ(created.body["playlist"]["title"], "Road trip");
    // Tracks are appended, so the order of these requests is the order of the playlist, as the
    // check on index 0 expects.
    for (const auto id : { first, second })
        service.post(api("playlists.php"),
            { { "action", "add" }, { "playlist_id", playlistId }, { "track_id", id } }, listener.accessToken);
    auto playlist = service.get(api("playlists.php?id=" + std::to_string(playlistId)), listener.accessToken);
    EXPECT_EQ(playlist.body["playlist"]["track_count"], 2);
    EXPECT_EQ(playlist.body["playlist"]["tracks"][0]["id"], first);
    EXPECT_EQ(playlist.body["playlist"]["visibility"], "private");

    const auto removed = service.post(api("playlists.php"),
        { { "action", "remove" }, { "playlist_id", playlistId }, { "track_id", first } },
        listener.accessToken);
    EXPECT_EQ(removed.status, 200);
    // The same removal again finds nothing to remove and answers 404, so unlike a like, this
    // action is not silently repeatable.
    EXPECT_EQ(service
                  .post(api("playlists.php"),
                      { { "action", "remove" }, { "playlist_id", playlistId }, { "track_id", first } },
                      listener.accessToken)
                  .status,
        404);
    // Fetched anew, because the earlier answer still holds both tracks. The second one has moved
    // up to index 0.
    playlist = service.get(api("playlists.php?id=" + std::to_string(playlistId)), listener.accessToken);
    ASSERT_EQ(playlist.body["playlist"]["tracks"].size(), 1u);
    EXPECT_EQ(playlist.body["playlist"]["tracks"][0]["id"], second);
    EXPECT_EQ(service.get(api("library.php"), listener.accessToken).body["playlists"].size(), 1u);

    EXPECT_EQ(service
                  .post(api("playlists.php"), { { "action", "delete" }, { "playlist_id", playlistId } },
                      listener.accessToken)
                  .status,
        200);
    EXPECT_TRUE(service.get(api("library.php"), listener.accessToken).body["playlists"].empty());
}

TEST(Community, EverythingSurvivesARestart)
{
    // The test holds its own reference to the directory, so it outlives the first service and can
    // be given to the second.
    auto dataDir = std::make_shared<TempDir>();
    std::int64_t trackId = 0;
    std::string refreshToken;
    {
        // The inner block destroys this service before another opens the same directory; without
        // it there would be no restart to test.
        TestService service(TestService::quietOptions(), dataDir);
        const auto artist = service.signUp("keeper");
        const auto fan = service.signUp("admirer");
        trackId = service.createTrack(artist.userId, "Kept");
        service.post(api("like.php"), { { "track_id", trackId }, { "active", true } }, fan.accessToken);
        service.post(api("send-message.php"), { { "user_id", artist.userId }, { "body", "Still here?" } },
            fan.accessToken);
        // Copied out because the session object ends with the block.
        refreshToken = fan.refreshToken;
    }
    TestService again(TestService::quietOptions(), dataDir);
    // Refreshing, instead of signing in again, shows that the session itself was stored and not
    // just the account.
    const auto refreshed = again.post(api("refresh.php"), { { "refresh_token", refreshToken } });
    ASSERT_EQ(refreshed.status, 200) << "sessions are kept";
    const auto token = refreshed.body["access_token"].get<std::string>();
    const auto track = again.get(trackPath(trackId), token);
    EXPECT_TRUE(track.body["track"]["liked"].get<bool>());
    // audio_url is absolute and the client takes a path, so the length of the base address is cut
    // off. Success means that the audio survived along with the database row.
    const auto audio = again.client().Get(
        track.body["track"]["audio_url"].get<std::string>().substr(again.baseUrl().size()));
    EXPECT_EQ(audio->status, 200);
    // Read as the artist, since the unread message is on the receiver's side.
    const auto artist = again.login("keeper", "correct horse");
    EXPECT_EQ(again.get(api("messages.php"), artist.accessToken).body["unread_count"], 1);
}

TEST(Community, SearchFindsTracksAndArtists)
{
    TestService service(TestService::quietOptions());
    const auto artist = service.signUp("nightowl");
    service.createTrack(artist.userId, "Moonlit 100% Groove");
    service.createTrack(artist.userId, "Daybreak");
    const auto listener = service.signUp("searcher");
    struct Case
    {
        const char *query;
        std::size_t tracks;
        std::size_t artists;
    };
    // "night" appears in neither title, yet it finds both tracks through the artist's name, and
    // the artist too. Letter case is ignored, as "moonlit" shows. "_" must find nothing: as an SQL
    // LIKE wildcard it would match any character and return everything.
    for (const auto &c : { Case { "moonlit", 1, 0 }, Case { "night", 2, 1 }, Case { "100%", 1, 0 },
             Case { "_", 0, 0 }, Case { "zzz", 0, 0 } }) {
        // The query has to be percent-encoded, because a bare % in a URL begins an escape: "100%"
        // is sent as "100%25".
        const auto answer = service.get(
            api("search.php?q=" + text::percentEncode(c.query) + "&limit=30"), listener.accessToken);
        ASSERT_EQ(answer.status, 200) << c.query;
        EXPECT_EQ(answer.body["tracks"].size(), c.tracks) << c.query;
        EXPECT_EQ(answer.body["artists"].size(), c.artists) << c.query;
    }
}

TEST(Community, ReadingOneThreadLeavesTheOtherThreadsUnread)
{
    TestService service(TestService::quietOptions());
    const auto reader = service.signUp("reader");
    const auto first = service.signUp("first");
    const auto second = service.signUp("second");
    // The answer is kept for its conversation id, which decides the thread opened later.
    const auto opened = service.post(
        api("send-message.php"), { { "user_id", reader.userId }, { "body", "One" } }, first.accessToken);
    service.post(
        api("send-message.php"), { { "user_id", reader.userId }, { "body", "Two" } }, second.accessToken);
    // The second sender writes twice so that the threads hold 1 and 2 unread messages. With equal
    // numbers, clearing the wrong thread would leave the same total.
    service.post(
        api("send-message.php"), { { "user_id", reader.userId }, { "body", "Three" } }, second.accessToken);
    EXPECT_EQ(service.get(api("messages.php"), reader.accessToken).body["unread_count"], 3);

    // The body is not needed; the request is made because opening a thread marks it as read.
    service.get(api("conversation.php?id=" + std::to_string(opened.body["conversation_id"].get<int>())),
        reader.accessToken);

    const auto inbox = service.get(api("messages.php"), reader.accessToken).body;
    // 3 minus the one message in the opened thread leaves 2.
    EXPECT_EQ(inbox["unread_count"], 2);
    ASSERT_EQ(inbox["conversations"].size(), 2u);
    // Threads are told apart by their sender, so the check does not depend on the order of the
    // inbox.
    for (const auto &thread : inbox["conversations"])
        EXPECT_EQ(thread["unread_count"], thread["user"]["id"] == first.userId ? 0 : 2);
}
