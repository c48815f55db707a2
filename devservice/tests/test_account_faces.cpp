// The demo accounts show every face of the account settings: with and
// without a password, with several sessions, and a verification request that
// is pending, approved or rejected with an administrator's note.

#include "TestService.h"
#include "demo/DemoContent.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

using namespace testing_support;

namespace {

// One seeded service is shared by the whole suite, so a change made by one test is seen by those
// after it: the verification test leaves plainAccount with a pending request instead of the
// rejected one, and each sign-in adds a session. A new test should expect neither the rejected
// state nor an exact number of sessions.
class AccountFaces : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The accounts used below come from the demo content, and the options are handed over at
        // construction, so seedDemo has to be set before the service is created.
        Options options = TestService::quietOptions();
        options.seedDemo = true;
        service = std::make_unique<TestService>(options, std::make_shared<TempDir>());
    }
    // Destroys the service at the end of the suite instead of leaving it to static destruction at
    // program exit.
    static void TearDownTestSuite() { service.reset(); }

    // Returns the body without looking at the status; if the request was refused, the caller's
    // `at` throws on the missing key and the test fails there.
    static Json verificationOf(const char *username)
    {
        const auto session = service->login(username, demo::password);
        return service->get(api("verification.php"), session.accessToken).body;
    }

    static inline std::unique_ptr<TestService> service;
};

TEST_F(AccountFaces, EachVerificationStateHasADemoAccount)
{
    const Json rejected = verificationOf(demo::plainAccount);
    EXPECT_EQ(rejected.at("verified"), false);
    EXPECT_EQ(rejected.at("request").at("status"), "rejected");
    EXPECT_FALSE(rejected.at("request").at("admin_note").get<std::string>().empty());

    const Json approved = verificationOf(demo::spareAccount);
    EXPECT_EQ(approved.at("verified"), true);
    EXPECT_EQ(approved.at("request").at("status"), "approved");

    // A new request after the rejection is pending, and a second one while
    // it is under review is refused.
    const auto session = service->login(demo::plainAccount, demo::password);
    // An empty reason is accepted. The check is an ASSERT because the 409 below depends on this
    // request being open.
    const auto sent = service->post(api("verification.php"), { { "reason", "" } }, session.accessToken);
    ASSERT_EQ(sent.status, 201);
    EXPECT_EQ(sent.body.at("request").at("status"), "pending");
    EXPECT_EQ(
        service->post(api("verification.php"), { { "reason", "again" } }, session.accessToken).status, 409);
}

TEST_F(AccountFaces, TheTwoFactorAccountWaitsForItsReview)
{
    // The store is read directly on the test's thread, so the database mutex is held for both
    // lookups.
    std::lock_guard lock(service->backend().db.mutex());
    const auto user = service->backend().accounts.findByIdentity(demo::twoFactorAccount);
    ASSERT_TRUE(user);
    const auto request = service->backend().accounts.latestVerificationRequest(user->id);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->status, "pending");
    EXPECT_EQ(request->adminNote, "");
}

TEST_F(AccountFaces, SpareAccountHasOtherDevicesToSignOut)
{
    const auto session = service->login(demo::spareAccount, demo::password);
    const Json security = service->get(api("security.php"), session.accessToken).body;
    EXPECT_EQ(security.at("has_password"), true);
    // Current sessions are counted, the others are reduced to a set of types. Repeated sign-ins
    // from earlier tests therefore do no harm: web, desktop, desktop still gives two types.
    int current = 0;
    std::set<std::string> otherTypes;
    for (const auto &listed : security.at("sessions")) {
        if (listed.at("current") == true)
            ++current;
        else
            otherTypes.insert(listed.at("type").get<std::string>());
    }
    EXPECT_EQ(current, 1);
    // A browser and another desktop, besides the sign-ins of this test.
    EXPECT_TRUE(otherTypes.count("web") && otherTypes.count("desktop"));
}

TEST_F(AccountFaces, PasswordlessAccountSignsInOnlyThroughFacebook)
{
    {
        // The inner block releases the mutex before describeAccounts is called.
        std::lock_guard lock(service->backend().db.mutex());
        auto &accounts = service->backend().accounts;
        const auto user = accounts.findByIdentity(demo::passwordlessAccount);
        ASSERT_TRUE(user);
        EXPECT_FALSE(user->hasPassword());
        EXPECT_EQ(accounts.socialUser("facebook"), user->id);
        EXPECT_EQ(accounts.socialUser("soundcloud"), accounts.findByIdentity(demo::plainAccount)->id);
    }
    const auto lines = demo::describeAccounts(service->backend());
    // std::find compares whole strings, so the two leading spaces and the exact wording matter.
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), "  Facebook sign-in continues as demosocial"), lines.end());
}

} // namespace
