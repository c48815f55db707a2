// Refusals: every bad input is a 4xx with a JSON error, never a 500, and no
// one reads or changes what belongs to someone else.

#include "TestService.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Runs every test of the suite against one service with two accounts, so what a test creates is
// still there for the next one. Tests must therefore not count on an empty service, and they look
// at the ids they made themselves rather than at totals.
class Validation : public ::testing::Test
{
protected:
    // GoogleTest calls this once, before the first test of the suite. The order matters: the
    // accounts need a running service, and the tracks need the owner's userId.
    static void SetUpTestSuite()
    {
        service = std::make_unique<TestService>(TestService::quietOptions());
        owner = service->signUp("owner");
        intruder = service->signUp("intruder");
        trackId = service->createTrack(owner.userId, "Owned track");
        privateTrackId = service->createTrack(owner.userId, "Secret track", "private");
    }
    // Ends the service when the suite is done instead of leaving it to the destruction of statics
    // at program exit.
    static void TearDownTestSuite() { service.reset(); }

    // Checks the status, the content type and the shape of the body. These are EXPECT checks, so a
    // failure is recorded and a loop over many cases goes on; `context` tells which case it was.
    static void expectJsonRefusal(const Answer &answer, int status, const std::string &context)
    {
        EXPECT_EQ(answer.status, status) << context << ": " << answer.raw;
        EXPECT_EQ(answer.header("Content-Type"), "application/json; charset=utf-8") << context;
        EXPECT_TRUE(answer.body.is_object() && answer.body["error"].is_string())
            << context << ": " << answer.raw;
    }

    static inline std::unique_ptr<TestService> service;
    static inline Session owner;
    static inline Session intruder;
    static inline std::int64_t trackId = 0;
    static inline std::int64_t privateTrackId = 0;
};

} // namespace

TEST_F(Validation, MalformedBodiesAreRefusedOnEveryPostEndpoint)
{
    // Each of these 14 endpoints gets each of the 5 bodies below, 70 requests in all.
    const char *endpoints[] = { "login.php", "refresh.php", "social-exchange.php", "like.php", "repost.php",
        "comment.php", "follow.php", "library.php", "playlists.php", "send-message.php", "notifications.php",
        "account.php", "security.php", "verification.php" };
    // The first body is broken syntax, the next three are valid JSON but not objects, and the last
    // is an object followed by stray text, which a parser that stops at the closing brace would
    // accept.
    const char *bodies[] = { "{not json", "[1, 2]", "\"text\"", "42", "{\"a\": 1} trailing" };
    for (const char *endpoint : endpoints) {
        for (const char *body : bodies) {
            // postRaw takes the body as text, since post takes a Json value and could not carry
            // broken syntax. The token is sent so that the refusal is about the body; a 401 for a
            // missing one would also pass the range check below.
            const auto answer = service->postRaw(api(endpoint), body, owner.accessToken);
            EXPECT_GE(answer.status, 400) << endpoint << " " << body;
            EXPECT_LT(answer.status, 500) << endpoint << " " << body;
            EXPECT_TRUE(answer.body.is_object() && answer.body.contains("error")) << endpoint << " " << body;
        }
    }
}

TEST_F(Validation, FieldChecks)
{
    // One request and a piece of the error text it must bring. Matching only a piece lets the
    // wording change while still proving that the right check refused the request.
    struct Case
    {
        const char *endpoint;
        Json body;
        const char *errorPart;
    };
    // One character over the 2000 that LimitsAreCountedInCharacters shows to be accepted.
    const std::string longComment(2001, 'c');
    const std::string longMessage(5001, 'm');
    // Each row has one thing wrong, so only one check can explain the refusal: a missing flag, a
    // string for a boolean, a negative or fractional id, a comment of nothing but spaces. The
    // "yourself" rows name the owner because the requests below are sent with the owner's token.
    const Case cases[] = {
        { "like.php", { { "track_id", trackId } }, "active" },
        { "like.php", { { "track_id", trackId }, { "active", "yes" } }, "active" },
        { "like.php", { { "track_id", -3 }, { "active", true } }, "track_id" },
        { "like.php", { { "track_id", 1.5 }, { "active", true } }, "track_id" },
        { "comment.php", { { "track_id", trackId }, { "body", "   " } }, "empty" },
        { "comment.php", { { "track_id", trackId }, { "body", longComment } }, "too long" },
        { "comment.php", { { "track_id", trackId }, { "body", 7 } }, "body" },
        { "send-message.php", { { "user_id", intruder.userId }, { "body", longMessage } }, "too long" },
        { "send-message.php", { { "user_id", owner.userId }, { "body", "me" } }, "yourself" },
        { "follow.php", { { "user_id", owner.userId }, { "active", true } }, "yourself" },
        { "playlists.php", { { "action", "create" }, { "title", std::string(151, 't') } }, "too long" },
        { "playlists.php", { { "action", "create" }, { "title", "Fine" }, { "visibility", "secret" } },
            "visibility" },
        { "playlists.php", { { "action", "shuffle" } }, "action" },
        { "security.php", { { "action", "launch" } }, "Unknown action" },
        { "verification.php", { { "reason", std::string(1001, 'r') } }, "too long" },
    };
    for (const auto &c : cases) {
        const auto answer = service->post(api(c.endpoint), c.body, owner.accessToken);
        expectJsonRefusal(answer, 400, std::string(c.endpoint) + " " + c.body.dump());
        EXPECT_NE(answer.error().find(c.errorPart), std::string::npos) << c.endpoint << ": " << answer.raw;
    }
}

TEST_F(Validation, LimitsAreCountedInCharacters)
{
    // In UTF-8 "ü" takes two bytes, so 2000 of them are 4000 bytes. A limit counted in bytes would
    // refuse this comment, while one counted in characters accepts it.
    std::string comment;
    for (int i = 0; i < 2000; ++i)
        comment += "ü";
    EXPECT_EQ(
        service->post(api("comment.php"), { { "track_id", trackId }, { "body", comment } }, owner.accessToken)
            .status,
        201);
    // One more character makes 2001 and must be refused, which pins the limit from both sides.
    EXPECT_EQ(service
                  ->post(api("comment.php"), { { "track_id", trackId }, { "body", comment + "ü" } },
                      owner.accessToken)
                  .status,
        400);
}

TEST_F(Validation, QueryParameterChecks)
{
    // Covers a missing id, letters, zero, a negative number, an empty value, exponent notation and
    // a limit that is no number. The bytes FF and FE never occur in valid UTF-8, so the search
    // text cannot be decoded.
    const char *paths[] = { "track.php", "track.php?id=abc", "track.php?id=0", "profile.php?id=-1",
        "conversation.php?id=", "playlists.php?id=1e3", "feed.php?limit=none", "search.php?q=%FF%FE" };
    for (const char *path : paths)
        expectJsonRefusal(service->get(api(path), owner.accessToken), 400, path);
}

TEST_F(Validation, UnknownThingsAreNotFound)
{
    // These ids are well formed, so they pass the checks that give 400 and get as far as the
    // lookup, which finds nothing.
    const char *paths[] = { "track.php?id=999999", "profile.php?id=999999", "conversation.php?id=999999",
        "playlists.php?id=999999" };
    for (const char *path : paths)
        expectJsonRefusal(service->get(api(path), owner.accessToken), 404, path);
    expectJsonRefusal(service->get(api("nothing-here.php"), owner.accessToken), 404, "unknown endpoint");
    const auto wrongMethod = service->get(api("like.php"), owner.accessToken);
    expectJsonRefusal(wrongMethod, 405, "GET on a POST endpoint");
    // HTTP requires a 405 answer to name the permitted methods in Allow.
    EXPECT_EQ(wrongMethod.header("Allow"), "POST");
}

TEST_F(Validation, EveryEndpointNeedsAToken)
{
    // The parameters are well formed, so the missing token is the only reason to refuse. The
    // answer must be 401 whether or not a record with id 1 exists.
    const char *gets[] = { "me.php", "home.php", "feed.php", "trending.php", "search.php?q=a",
        "track.php?id=1", "profile.php?id=1", "library.php", "playlists.php?id=1", "messages.php",
        "conversation.php?id=1", "notifications.php", "account.php", "security.php", "verification.php" };
    for (const char *path : gets)
        expectJsonRefusal(service->get(api(path)), 401, path);
    expectJsonRefusal(
        service->post(api("like.php"), { { "track_id", trackId }, { "active", true } }), 401, "like");
}

TEST_F(Validation, PrivateTracksStayWithTheirOwner)
{
    const auto path = api("track.php?id=" + std::to_string(privateTrackId));
    // The owner's success proves that the path is right, so the 404 that follows can only come
    // from who is asking.
    EXPECT_EQ(service->get(path, owner.accessToken).status, 200);
    // The answer is 404 and not 403, because a 403 would confirm that the track exists.
    expectJsonRefusal(service->get(path, intruder.accessToken), 404, "someone else's private track");
    expectJsonRefusal(service->post(api("like.php"), { { "track_id", privateTrackId }, { "active", true } },
                          intruder.accessToken),
        404, "liking someone else's private track");
    const auto profile
        = service->get(api("profile.php?id=" + std::to_string(owner.userId)), intruder.accessToken);
    // The profile is another way to reach the same track, so its id must not turn up in the list
    // another user receives.
    for (const auto &track : profile.body["tracks"])
        EXPECT_NE(track["id"], privateTrackId);
}

TEST_F(Validation, PlaylistsChangeOnlyForTheirOwner)
{
    const auto created = service->post(api("playlists.php"),
        { { "action", "create" }, { "title", "Mine" }, { "visibility", "public" } }, owner.accessToken);
    // ASSERT and not EXPECT, since without a created playlist there is no id to read and the rest
    // of the test means nothing.
    ASSERT_EQ(created.status, 201);
    const auto playlistId = created.body["playlist"]["id"].get<std::int64_t>();
    ASSERT_EQ(service
                  ->post(api("playlists.php"),
                      { { "action", "add" }, { "playlist_id", playlistId }, { "track_id", trackId } },
                      owner.accessToken)
                  .status,
        200);

    // Public: others may look but not touch.
    EXPECT_EQ(
        service->get(api("playlists.php?id=" + std::to_string(playlistId)), intruder.accessToken).status,
        200);
    // Each attempt is one the owner could make, with a real playlist and track, so only the
    // ownership check can refuse it. The answer is 403 here because the playlist is public and its
    // existence is no secret.
    const Json attempts[] = {
        { { "action", "remove" }, { "playlist_id", playlistId }, { "track_id", trackId } },
        { { "action", "add" }, { "playlist_id", playlistId }, { "track_id", trackId } },
        { { "action", "delete" }, { "playlist_id", playlistId } },
    };
    for (const auto &attempt : attempts)
        expectJsonRefusal(
            service->post(api("playlists.php"), attempt, intruder.accessToken), 403, attempt.dump());
    const auto after = service->get(api("playlists.php?id=" + std::to_string(playlistId)), owner.accessToken);
    // The status alone does not prove that nothing happened. The count is still the 1 the owner
    // added: a remove that went through would leave 0.
    EXPECT_EQ(after.body["playlist"]["track_count"], 1);

    const auto hidden = service->post(api("playlists.php"),
        { { "action", "create" }, { "title", "Hidden" }, { "visibility", "private" } }, owner.accessToken);
    const auto hiddenId = hidden.body["playlist"]["id"].get<std::int64_t>();
    expectJsonRefusal(service->get(api("playlists.php?id=" + std::to_string(hiddenId)), intruder.accessToken),
        404, "someone else's private playlist");
    // A private playlist answers 404 to changes as well as to reads, so deleting cannot be used to
    // find out whether an id exists.
    expectJsonRefusal(service->post(api("playlists.php"),
                          { { "action", "delete" }, { "playlist_id", hiddenId } }, intruder.accessToken),
        404, "deleting someone else's private playlist");
}

TEST_F(Validation, ConversationsAndNotificationsStayWithTheirParticipants)
{
    // The owner and the intruder are both participants in the conversation below, so a third
    // account is needed as the outsider.
    const auto third = service->signUp("bystander");
    const auto sent = service->post(
        api("send-message.php"), { { "user_id", intruder.userId }, { "body", "psst" } }, owner.accessToken);
    ASSERT_EQ(sent.status, 201);
    const auto conversationId = sent.body["conversation_id"].get<std::int64_t>();
    expectJsonRefusal(
        service->get(api("conversation.php?id=" + std::to_string(conversationId)), third.accessToken), 404,
        "someone else's conversation");

    const auto notifications = service->get(api("notifications.php"), intruder.accessToken);
    // Stops the test before element 0 is read from an empty list.
    ASSERT_FALSE(notifications.body["notifications"].empty());
    const auto notificationId = notifications.body["notifications"][0]["id"];
    expectJsonRefusal(
        service->post(api("notifications.php"), { { "id", notificationId } }, third.accessToken), 404,
        "marking someone else's notification");
}

TEST_F(Validation, OversizedJsonBodiesAreRefused)
{
    // The body is valid JSON of a little over 2 MiB. Its text is also far past the comment limit,
    // which would give 400, so the 413 below shows that the size of the body is judged before its
    // fields.
    const std::string huge = "{\"body\":\"" + std::string(2 * 1024 * 1024, 'x') + "\"}";
    const auto answer = service->postRaw(api("comment.php"), huge, owner.accessToken);
    EXPECT_EQ(answer.status, 413);
}
