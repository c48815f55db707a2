// The simulated sign-in through a provider: the consent page, the redirect
// back to the application's loopback address and the one-time code.

#include "TestService.h"
#include "Text.h"

#include <gtest/gtest.h>
#include <regex>

using namespace testing_support;

namespace {

// Walks through the provider sign-in over HTTP: open the consent page for a provider and callback,
// post a decision, read the redirect, and exchange its code for tokens. One service runs for the
// whole suite, with a user linked to "discord", which gives the consent page an account to name.
// The page carries a request value that the decision must send back, so a page has to be opened
// before each decision. Redirects are read from the Location header and not followed, so nothing
// needs to listen on the callback port.
class SocialSignInTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        service = std::make_unique<TestService>(TestService::quietOptions());
        userId = service->createUser("linked");
        // The link is written straight into the running service's data, so the database mutex is
        // held for it, until the function returns.
        std::lock_guard lock(service->backend().db.mutex());
        service->backend().accounts.linkSocialIdentity(userId, "discord");
    }
    static void TearDownTestSuite() { service.reset(); }

    // Both values are percent-encoded because the callbacks contain characters with a meaning in a
    // query; a bare "#" in one of the cases below would cut the address short.
    static httplib::Result start(const std::string &provider, const std::string &callback)
    {
        return service->client().Get(api("social-start.php?provider=" + text::percentEncode(provider)
            + "&callback=" + text::percentEncode(callback)));
    }

    /// Opens the consent page and presses a button; returns the redirect.
    static httplib::Result decide(const std::string &decision)
    {
        const auto page = start("discord", "http://127.0.0.1:41234/oauth/callback");
        std::smatch match;
        const std::regex key(R"re(name="request" value="([0-9a-f]+)")re");
        // Without a page or a request value, the returned result holds no response, so a caller's
        // ASSERT_TRUE stops the test there. The match points into the page's body, so the page
        // must stay alive until the form is built.
        if (!page || !std::regex_search(page->body, match, key))
            return httplib::Result(nullptr, httplib::Error::Unknown);
        return service->client().Post(api("social-authorize.php").c_str(),
            httplib::Params { { "request", match[1] }, { "decision", decision } });
    }

    static inline std::unique_ptr<TestService> service;
    static inline std::int64_t userId = 0;
};

} // namespace

TEST_F(SocialSignInTest, OnlyLoopbackCallbacksAreAccepted)
{
    struct Case
    {
        const char *callback;
        bool allowed;
    };
    const Case cases[] = {
        { "http://127.0.0.1:5000/oauth/callback", true },
        { "http://127.9.8.7:5000/oauth/callback", true },
        { "http://localhost:5000/oauth/callback", true },
        { "http://[::1]:5000/oauth/callback", true },
        { "http://127.0.0.1/oauth/callback", true },
        { "http://127.0.0.1:5000/oauth/callback/3f9a0c1d2e4b5a6978b1c2d3e4f5a6b7", true },
        { "http://127.0.0.1:5000/oauth/callback/", false },
        { "http://127.0.0.1:5000/oauth/callback/a/b", false },
        { "http://127.0.0.1:5000/oauth/callbacks", false },
        { "https://127.0.0.1:5000/oauth/callback", false },
        { "http://evil.example:5000/oauth/callback", false },
        { "http://127.0.0.1.evil.example/oauth/callback", false },
        { "http://127.0.0.1@evil.example/oauth/callback", false },
        { "http://evil.example#@127.0.0.1/oauth/callback", false },
        { "http://192.168.1.2:5000/oauth/callback", false },
        { "http://127.0.0.1:5000/other", false },
        { "http://127.0.0.1:5000/oauth/callback?next=http://evil.example", false },
        { "http://127.0.0.1:99999/oauth/callback", false },
        { "//127.0.0.1:5000/oauth/callback", false },
        { "", false },
    };
    for (const auto &c : cases) {
        const auto page = start("discord", c.callback);
        ASSERT_TRUE(page) << c.callback;
        EXPECT_EQ(page->status, c.allowed ? 200 : 400) << c.callback;
        // Even an accepted callback gets no redirect at this step; that comes only after a
        // decision.
        EXPECT_FALSE(page->has_header("Location")) << c.callback;
    }
    // The callback is of an accepted form, so the 400 is due to the provider. An unknown provider
    // differs from a known one without an account, which gives 404 in the next test.
    const auto unknown = start("myspace", "http://127.0.0.1:5000/oauth/callback");
    EXPECT_EQ(unknown->status, 400);
}

TEST_F(SocialSignInTest, ConsentPageNamesProviderAndAccount)
{
    const auto page = start("discord", "http://127.0.0.1:5000/oauth/callback");
    ASSERT_EQ(page->status, 200);
    EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
    // "linked" is the name of the user created in the set-up.
    EXPECT_NE(page->body.find("Continue with Discord as linked"), std::string::npos);
    EXPECT_NE(page->body.find(">Continue</button>"), std::string::npos);
    EXPECT_NE(page->body.find(">Cancel</button>"), std::string::npos);
    EXPECT_EQ(page->get_header_value("X-Frame-Options"), "DENY");
    // No account stands behind this provider on this service.
    EXPECT_EQ(start("facebook", "http://127.0.0.1:5000/oauth/callback")->status, 404);
}

TEST_F(SocialSignInTest, ContinueRedirectsWithACodeThatWorksOnce)
{
    const auto redirect = decide("continue");
    ASSERT_TRUE(redirect);
    EXPECT_EQ(redirect->status, 303);
    const auto location = redirect->get_header_value("Location");
    const std::string prefix = "http://127.0.0.1:41234/oauth/callback?code=";
    // Stops the test on any other address, since the code is whatever follows this prefix.
    ASSERT_EQ(location.rfind(prefix, 0), 0u) << location;
    const auto code = location.substr(prefix.size());

    const auto exchanged = service->post(api("social-exchange.php"), { { "code", code } });
    ASSERT_EQ(exchanged.status, 200) << exchanged.raw;
    EXPECT_EQ(exchanged.body["user"]["id"], userId);
    // Using the access token on a request shows that it really signs the user in.
    EXPECT_EQ(service->get(api("me.php"), exchanged.body["access_token"].get<std::string>()).status, 200);
    EXPECT_FALSE(exchanged.body["refresh_token"].get<std::string>().empty());

    // A spent code gets the same 401 as the made-up one below.
    EXPECT_EQ(service->post(api("social-exchange.php"), { { "code", code } }).status, 401)
        << "codes are single-use";
    EXPECT_EQ(service->post(api("social-exchange.php"), { { "code", "feedface" } }).status, 401);
}

TEST_F(SocialSignInTest, CancelRedirectsWithAccessDenied)
{
    const auto redirect = decide("cancel");
    ASSERT_TRUE(redirect);
    EXPECT_EQ(redirect->status, 303);
    // Compares the whole address, so a code added beside the error would fail the test.
    EXPECT_EQ(
        redirect->get_header_value("Location"), "http://127.0.0.1:41234/oauth/callback?error=access_denied");
}

TEST_F(SocialSignInTest, AConsentPageWorksOnce)
{
    const auto page = start("discord", "http://127.0.0.1:41234/oauth/callback");
    std::smatch match;
    ASSERT_TRUE(
        std::regex_search(page->body, match, std::regex(R"re(name="request" value="([0-9a-f]+)")re")));
    // The form is kept and posted twice by hand, because decide() opens another page on each call.
    // The first post uses up the request value and redirects; the second is refused with 400.
    const httplib::Params form { { "request", match[1] }, { "decision", "continue" } };
    EXPECT_EQ(service->client().Post(api("social-authorize.php").c_str(), form)->status, 303);
    EXPECT_EQ(service->client().Post(api("social-authorize.php").c_str(), form)->status, 400);
}
