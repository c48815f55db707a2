// Accounts as a client cannot see them: what is stored, how tokens age and
// rotate, two-factor sign-in, sessions, password changes and deactivation.

#include "Clock.h"
#include "TestService.h"
#include "Text.h"
#include "Totp.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace testing_support;

namespace {

// Returns the file's content byte for byte. Binary mode keeps line ends and control bytes as they
// are stored, so a search in the result sees what is really on disk.
std::string fileBytes(const std::filesystem::path &path)
{
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream bytes;
    // A file that could not be opened adds nothing here, and the function returns "" instead of
    // failing. A caller that checks for the absence of some text therefore needs a second check
    // that there was content at all.
    bytes << stream.rdbuf();
    return bytes.str();
}

/// Everything SQLite has written: the database and its write-ahead log.
std::string databaseBytes(const std::filesystem::path &dataDir)
{
    // In write-ahead mode SQLite leaves committed pages in the "-wal" file until a checkpoint
    // copies them over, so rows written a moment ago may be missing from the main file. If there
    // is no log, that half is empty.
    return fileBytes(dataDir / "vorsai.sqlite3") + fileBytes(dataDir / "vorsai.sqlite3-wal");
}

} // namespace

// Signs up and refreshes once, so that two token pairs have passed through the service, then
// searches the raw database bytes for the password and for all four tokens.
TEST(Accounts, DatabaseHoldsNoPasswordOrTokenInTheClear)
{
    TestService service(TestService::quietOptions());
    // An unusual text, so that a match in the database bytes can only come from this password and
    // not from other content.
    const std::string password = "plain-text-password-7731";
    const auto session = service.signUp("hashcheck", password);
    const auto refreshed = service.post(api("refresh.php"), { { "refresh_token", session.refreshToken } });
    // An assertion that ends the test, because the token lookups below need the members of a
    // successful answer.
    ASSERT_EQ(refreshed.status, 200);

    // Read only after the refresh, so that the writes for the replaced pair and for the new one
    // have both been made.
    const std::string stored = databaseBytes(service.dataDir());
    EXPECT_EQ(stored.find(password), std::string::npos);
    for (const auto &token :
        { session.accessToken, session.refreshToken, refreshed.body["access_token"].get<std::string>(),
            refreshed.body["refresh_token"].get<std::string>() })
        EXPECT_EQ(stored.find(token), std::string::npos) << "token stored in the clear";
    // The counterpart to the searches above: they would also succeed on empty bytes. Finding the
    // Argon2id prefix shows that the files were read and that a password hash is in them.
    EXPECT_NE(stored.find("$argon2id$"), std::string::npos);
}

// Malformed input gets 400 and wrong credentials get 401. Each case posts to login.php directly,
// because TestService::login throws on a refusal and would hide the status and the text.
TEST(Accounts, LoginRefusals)
{
    TestService service(TestService::quietOptions());
    service.createUser("alice", "alice-password");
    struct Case
    {
        const char *name;
        Json body;
        int status;
        // Part of the expected error text, compared with its letter case.
        const char *errorPart;
    };
    // A wrong password and an unknown user expect the same status and wording, so the answer does
    // not tell whether an account exists. The identity of three blanks counts as empty, which
    // shows that it is trimmed before the check.
    const Case cases[] = {
        { "wrong password",
            { { "identity", "alice" }, { "password", "nope-nope" }, { "two_factor_code", "" } }, 401,
            "Incorrect" },
        { "unknown user", { { "identity", "nobody" }, { "password", "alice-password" } }, 401, "Incorrect" },
        { "missing password", { { "identity", "alice" } }, 400, "Password" },
        { "identity not text", { { "identity", 12 }, { "password", "x" } }, 400, "identity" },
        { "blank identity", { { "identity", "   " }, { "password", "x" } }, 400, "cannot be empty" },
    };
    for (const auto &c : cases) {
        const auto answer = service.post(api("login.php"), c.body);
        EXPECT_EQ(answer.status, c.status) << c.name;
        EXPECT_NE(answer.error().find(c.errorPart), std::string::npos) << c.name << ": " << answer.raw;
    }
    // The e-mail address works as identity, in any letter case.
    EXPECT_EQ(service
                  .post(api("login.php"),
                      { { "identity", "ALICE@example.test" }, { "password", "alice-password" } })
                  .status,
        200);
}

TEST(Accounts, MissingUnknownAndExpiredTokensAre401)
{
    Options options = TestService::quietOptions();
    // Expiry is kept in whole seconds, so a token lives between ttl - 1 and ttl seconds.
    options.accessTtlSeconds = 3;
    // The lifetime has to be set before this line, since the service is started with the options
    // it is given here.
    TestService service(options);
    const auto session = service.signUp("shortlived");
    // With a lifetime of 3 the token is good for at least 2 seconds, so this request must follow
    // the sign-up within that time.
    EXPECT_EQ(service.get(api("me.php"), session.accessToken).status, 200);
    EXPECT_EQ(service.get(api("me.php")).status, 401);
    EXPECT_EQ(service.get(api("me.php"), "0123456789abcdef").status, 401);

    // Moves the clock on instead of waiting. The service runs in the test's own process and sees
    // the same shift, and 3 seconds is the longest the token can live, so it has surely expired.
    clock_time::advance(options.accessTtlSeconds);
    const auto expired = service.get(api("me.php"), session.accessToken);
    EXPECT_EQ(expired.status, 401);
    // The status is the same 401 as for a missing or unknown token; only the text tells a client
    // that the token was once good.
    EXPECT_NE(expired.error().find("expired"), std::string::npos);

    // The refresh token outlives the access token and brings a working pair.
    const auto refreshed = service.post(api("refresh.php"), { { "refresh_token", session.refreshToken } });
    ASSERT_EQ(refreshed.status, 200);
    // This request is judged by the advanced clock too, so the new token passes only if its expiry
    // was counted from the advanced time.
    EXPECT_EQ(service.get(api("me.php"), refreshed.body["access_token"].get<std::string>()).status, 200);
}

// Follows one session through two rotations, with an attempt to use the first refresh token again
// in between.
TEST(Accounts, RefreshTokensAreReplacedOnUse)
{
    TestService service(TestService::quietOptions());
    const auto session = service.signUp("rotator");
    const auto first = service.post(api("refresh.php"), { { "refresh_token", session.refreshToken } });
    ASSERT_EQ(first.status, 200);
    EXPECT_NE(first.body["refresh_token"], session.refreshToken);

    EXPECT_EQ(service.post(api("refresh.php"), { { "refresh_token", session.refreshToken } }).status, 401)
        << "a used refresh token must not work again";
    EXPECT_EQ(service.get(api("me.php"), session.accessToken).status, 401)
        << "the access token of the replaced pair must stop working";
    // The refused second use above must not have ended the session: the refresh token from the
    // first rotation still works.
    const auto second
        = service.post(api("refresh.php"), { { "refresh_token", first.body["refresh_token"] } });
    EXPECT_EQ(second.status, 200);
    // Still one session: rotation does not open new ones.
    const auto security = service.get(api("security.php"), second.body["access_token"].get<std::string>());
    EXPECT_EQ(security.body["sessions"].size(), 1u);
}

// Takes one account through the whole life of two-factor sign-in. The steps build on each other:
// the secret from begin_2fa is sent back with enable_2fa, whose answer holds the recovery codes
// used further down.
TEST(Accounts, TwoFactorSetUpSignInAndRecoveryCodes)
{
    TestService service(TestService::quietOptions());
    const auto session = service.signUp("guarded", "guarded-password");
    const auto begin = service.post(api("security.php"), { { "action", "begin_2fa" } }, session.accessToken);
    ASSERT_EQ(begin.status, 200);
    const auto secret = begin.body["secret"].get<std::string>();
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // prefix of the address.
    EXPECT_EQ(begin.body["otpauth_uri"].get<std::string>().rfind("otpauth://totp/", 0), 0u);

    // A refused code does not spoil the set-up: the next request enables two-factor with the same
    // secret.
    const auto wrong = service.post(api("security.php"),
        { { "action", "enable_2fa" }, { "secret", secret }, { "code", "000000" } }, session.accessToken);
    EXPECT_EQ(wrong.status, 400);
    const auto enabled = service.post(api("security.php"),
        { { "action", "enable_2fa" }, { "secret", secret },
            { "code", totp::generate(secret, clock_time::now()) } },
        session.accessToken);
    ASSERT_EQ(enabled.status, 200) << enabled.raw;
    const auto codes = enabled.body["recovery_codes"];
    // Also guards the uses of codes[0] and codes[1] below.
    ASSERT_GE(codes.size(), 6u);
    EXPECT_EQ(databaseBytes(service.dataDir()).find(codes[0].get<std::string>()), std::string::npos);

    struct Case
    {
        const char *name;
        std::string code;
        int status;
    };
    // The password is right in all three cases, so the refusal comes from the second step alone.
    const Case refusals[]
        = { { "no code", "", 401 }, { "wrong code", "123456", 401 }, { "letters", "abcdef", 401 } };
    for (const auto &c : refusals) {
        const auto answer = service.post(api("login.php"),
            { { "identity", "guarded" }, { "password", "guarded-password" }, { "two_factor_code", c.code } });
        EXPECT_EQ(answer.status, c.status) << c.name;
        // A wrong password also gives 401, so the text is what tells a client to ask for a code.
        // Lowering it first keeps the check independent of the message's letter case.
        EXPECT_NE(text::toLower(answer.error()).find("two-factor"), std::string::npos) << c.name;
    }
    // A wrong password never reveals that the account uses two-factor.
    const auto wrongPassword
        = service.post(api("login.php"), { { "identity", "guarded" }, { "password", "x" } });
    EXPECT_EQ(text::toLower(wrongPassword.error()).find("two-factor"), std::string::npos);

    // The code is computed from clock_time, not the system clock, so that it stays in step with a
    // service whose clock a test has moved.
    EXPECT_NO_THROW(service.login("guarded", "guarded-password", totp::generate(secret, clock_time::now())));
    // A recovery code travels in the same field as a generated code. The first login uses it up,
    // so the second one with the same text has to throw.
    const auto recovery = codes[1].get<std::string>();
    EXPECT_NO_THROW(service.login("guarded", "guarded-password", recovery));
    EXPECT_THROW(service.login("guarded", "guarded-password", recovery), std::runtime_error)
        << "a recovery code works once";

    // Switching it off takes the password and a current code. The access token dates from before
    // two-factor was enabled and is still accepted, so enabling it did not end this session.
    const auto disabled = service.post(api("security.php"),
        { { "action", "disable_2fa" }, { "password", "guarded-password" },
            { "code", totp::generate(secret, clock_time::now()) } },
        session.accessToken);
    EXPECT_EQ(disabled.status, 200);
    EXPECT_NO_THROW(service.login("guarded", "guarded-password"));
}

// Two sessions of one user and one of a stranger show whose sessions can be listed and ended.
// After each change, me.php is asked with the tokens concerned to see which still work.
TEST(Accounts, SessionsListRevokeAndOwnership)
{
    TestService service(TestService::quietOptions());
    const auto first = service.signUp("traveller");
    const auto second = service.login("traveller", "correct horse");
    const auto other = service.signUp("stranger");

    const auto listed = service.get(api("security.php"), first.accessToken);
    // Exactly two: the stranger's session must not appear in this list.
    ASSERT_EQ(listed.body["sessions"].size(), 2u);
    std::int64_t secondSessionId = 0;
    for (const auto &session : listed.body["sessions"]) {
        EXPECT_EQ(session["device"], "Vorsai Test");
        EXPECT_EQ(session["type"], "desktop");
        EXPECT_EQ(session["ip_address"], "127.0.0.1");
        EXPECT_TRUE(session["last_seen_at"].is_string());
        // The current session is the one whose token made the request, here `first`, so the
        // remaining entry must be `second`. The 0 set above would mean that no such entry was
        // found.
        if (!session["current"].get<bool>())
            secondSessionId = session["id"].get<std::int64_t>();
    }
    ASSERT_NE(secondSessionId, 0);

    const auto stolen = service.post(api("security.php"),
        { { "action", "revoke_session" }, { "id", secondSessionId }, { "type", "desktop" } },
        other.accessToken);
    // The answer is 404, as for an id that does not exist, and the next line checks that the
    // refused request left the session working.
    EXPECT_EQ(stolen.status, 404) << "nobody revokes another user's session";
    EXPECT_EQ(service.get(api("me.php"), second.accessToken).status, 200);

    const auto revoked = service.post(api("security.php"),
        { { "action", "revoke_session" }, { "id", secondSessionId }, { "type", "desktop" } },
        first.accessToken);
    ASSERT_EQ(revoked.status, 200);
    EXPECT_EQ(revoked.body["sessions"].size(), 1u);
    EXPECT_EQ(service.get(api("me.php"), second.accessToken).status, 401);
    // Revoking ends the refresh token along with the access token; otherwise the signed-out device
    // could fetch itself a new pair.
    EXPECT_EQ(service.post(api("refresh.php"), { { "refresh_token", second.refreshToken } }).status, 401);

    // A fresh login, because `second` is already gone and revoke_others needs another session to
    // end.
    const auto third = service.login("traveller", "correct horse");
    const auto others
        = service.post(api("security.php"), { { "action", "revoke_others" } }, first.accessToken);
    EXPECT_EQ(others.body["sessions"].size(), 1u);
    EXPECT_TRUE(others.body["sessions"][0]["current"].get<bool>());
    EXPECT_EQ(service.get(api("me.php"), third.accessToken).status, 401);
    EXPECT_EQ(service.get(api("me.php"), first.accessToken).status, 200);

    EXPECT_EQ(service.post(api("logout.php"), Json::object(), first.accessToken).status, 200);
    EXPECT_EQ(service.get(api("me.php"), first.accessToken).status, 401);
}

TEST(Accounts, ChangePassword)
{
    TestService service(TestService::quietOptions());
    const auto session = service.signUp("changer", "old-password");
    const auto wrong = service.post(api("security.php"),
        { { "action", "change_password" }, { "current_password", "not-it" },
            { "new_password", "new-password" } },
        session.accessToken);
    // 403 and not 401, since the access token is in order and only the password in the body is
    // wrong.
    EXPECT_EQ(wrong.status, 403);
    // The current password is right this time, so the 400 can only come from the new one.
    const auto tooShort = service.post(api("security.php"),
        { { "action", "change_password" }, { "current_password", "old-password" },
            { "new_password", "short" } },
        session.accessToken);
    EXPECT_EQ(tooShort.status, 400);
    const auto changed = service.post(api("security.php"),
        { { "action", "change_password" }, { "current_password", "old-password" },
            { "new_password", "new-password" } },
        session.accessToken);
    EXPECT_EQ(changed.status, 200);
    EXPECT_FALSE(changed.body["message"].get<std::string>().empty());
    EXPECT_THROW(service.login("changer", "old-password"), std::runtime_error);
    EXPECT_NO_THROW(service.login("changer", "new-password"));
}

// Uses two sessions of the leaving account, to see that both end, and a second account to look for
// it afterwards.
TEST(Accounts, DeactivationSignsOutEverywhereAndRefusesLaterLogins)
{
    TestService service(TestService::quietOptions());
    const auto session = service.signUp("leaver", "leaver-password");
    const auto elsewhere = service.login("leaver", "leaver-password");
    // Signed up beforehand because the leaver's own tokens stop working, and the profile request
    // at the end needs a valid one.
    const auto fan = service.signUp("fan");

    EXPECT_EQ(service
                  .post(api("account.php"), { { "action", "deactivate" }, { "password", "wrong" } },
                      session.accessToken)
                  .status,
        403);
    EXPECT_EQ(service
                  .post(api("account.php"), { { "action", "deactivate" }, { "password", "leaver-password" } },
                      session.accessToken)
                  .status,
        200);
    for (const auto &token : { session.accessToken, elsewhere.accessToken })
        EXPECT_EQ(service.get(api("me.php"), token).status, 401);
    EXPECT_EQ(service.post(api("refresh.php"), { { "refresh_token", elsewhere.refreshToken } }).status, 401);
    const auto again
        = service.post(api("login.php"), { { "identity", "leaver" }, { "password", "leaver-password" } });
    // With the right password the answer is 403 and names the reason, unlike the 401 for wrong
    // credentials.
    EXPECT_EQ(again.status, 403);
    EXPECT_NE(again.error().find("deactivated"), std::string::npos);
    // Others no longer find the account.
    EXPECT_EQ(
        service.get(api("profile.php?id=" + std::to_string(session.userId)), fan.accessToken).status, 404);
}

// Sends the cases in order to one account, so the values left at the end are those of the last
// accepted case.
TEST(Accounts, ProfileUpdateChecksItsFields)
{
    TestService service(TestService::quietOptions());
    const auto session = service.signUp("editor");
    service.createUser("taken");
    struct Case
    {
        const char *name;
        Json body;
        int status;
    };
    // The bio limit is tried from both sides: 2001 plain letters are refused, while 2000 accented
    // ones pass. Each "é" takes two bytes in UTF-8, so that text is 4000 bytes long and passes
    // only because characters are counted.
    const Case cases[] = {
        { "valid", { { "display_name", " Eddie " }, { "bio", "Hi" }, { "email", "eddie@example.test" } },
            200 },
        { "display name too long",
            { { "display_name", std::string(101, 'x') }, { "bio", "" }, { "email", "e@example.test" } },
            400 },
        { "bio too long",
            { { "display_name", "E" }, { "bio", std::string(2001, 'b') }, { "email", "e@example.test" } },
            400 },
        { "bad email", { { "display_name", "E" }, { "bio", "" }, { "email", "not-an-address" } }, 400 },
        { "email of another account",
            { { "display_name", "E" }, { "bio", "" }, { "email", "TAKEN@example.test" } }, 409 },
        { "bio of 2000 accented letters",
            { { "display_name", "E" },
                { "bio",
                    [] {
                        std::string bio;
                        for (int i = 0; i < 2000; ++i)
                            bio += "é";
                        return bio;
                    }() },
                { "email", "e2@example.test" } },
            200 },
    };
    for (const auto &c : cases) {
        // A copy, because the cases are constant and the action still has to be added.
        Json body = c.body;
        body["action"] = "update_profile";
        EXPECT_EQ(service.post(api("account.php"), body, session.accessToken).status, c.status) << c.name;
    }
    const auto account = service.get(api("account.php"), session.accessToken);
    EXPECT_EQ(account.body["user"]["display_name"], "E");
    // Only the last case sends this address, so it proves that the long accented bio was saved
    // together with the other fields and not merely answered with 200.
    EXPECT_EQ(account.body["user"]["email"], "e2@example.test");
}
