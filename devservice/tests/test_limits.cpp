// What the service holds back from a client that guesses passwords, sends a
// body too large for its endpoint, or could read its data from another
// account on the machine.

#include "Clock.h"
#include "SignInThrottle.h"
#include "TestService.h"
#include "Totp.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace testing_support;

namespace {

namespace fs = std::filesystem;

/// The answer head the service sends to `request` on a fresh connection
/// within `timeoutMs`, without anything more being sent; "" when none came.
std::string answerHeadTo(int port, const std::string &request, int timeoutMs)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string received;
    if (::connect(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
        && ::send(socket, request.data(), request.size(), 0) == static_cast<ssize_t>(request.size())) {
        pollfd wait { socket, POLLIN, 0 };
        char buffer[4096];
        while (received.find("\r\n\r\n") == std::string::npos && ::poll(&wait, 1, timeoutMs) > 0) {
            const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            received.append(buffer, static_cast<std::size_t>(got));
        }
    }
    ::close(socket);
    return received;
}

fs::perms modeOf(const fs::path &path)
{
    return fs::status(path).permissions() & fs::perms::mask;
}

constexpr auto ownerOnlyFolder = fs::perms::owner_all;
constexpr auto ownerOnlyFile = fs::perms::owner_read | fs::perms::owner_write;

} // namespace

TEST(SignInThrottle, HoldsOffAnAccountAfterTenFailuresInFiveMinutes)
{
    SignInThrottle throttle;
    const std::int64_t start = 1'000'000;
    for (int i = 0; i < SignInThrottle::maxFailures; ++i) {
        EXPECT_EQ(throttle.waitFor("alice", "10.0.0.1", start + i), 0) << "attempt " << i;
        throttle.recordFailure("alice", "10.0.0.1", start + i);
    }
    // The oldest of the ten counts until it is five minutes old.
    EXPECT_EQ(throttle.waitFor("alice", "10.0.0.1", start + 10), SignInThrottle::windowSeconds - 10);
    EXPECT_GT(throttle.waitFor(" ALICE ", "10.0.0.2", start + 10), 0)
        << "the account is held off from anywhere";
    EXPECT_EQ(throttle.waitFor("alice", "10.0.0.1", start + SignInThrottle::windowSeconds), 0);
}

TEST(SignInThrottle, HoldsOffAnAddressThatTriesManyAccounts)
{
    SignInThrottle throttle;
    for (int i = 0; i < SignInThrottle::maxFailures; ++i)
        throttle.recordFailure("user" + std::to_string(i), "10.0.0.1", 100);
    EXPECT_GT(throttle.waitFor("someone-else", "10.0.0.1", 101), 0);
    EXPECT_EQ(throttle.waitFor("someone-else", "10.0.0.2", 101), 0);
}

TEST(SignInThrottle, SuccessForgetsTheAccountsFailuresOnly)
{
    SignInThrottle throttle;
    for (int i = 0; i < SignInThrottle::maxFailures - 1; ++i)
        throttle.recordFailure("alice", "10.0.0.1", 100);
    throttle.recordSuccess("Alice");
    throttle.recordFailure("alice", "10.0.0.2", 101);
    EXPECT_EQ(throttle.waitFor("alice", "10.0.0.3", 102), 0);
    throttle.recordFailure("bob", "10.0.0.1", 102);
    EXPECT_GT(throttle.waitFor("carol", "10.0.0.1", 103), 0) << "the address keeps its failures";
}

TEST(SignInLimit, TenWrongPasswordsHoldOffEvenTheRightOne)
{
    TestService service(TestService::quietOptions());
    service.createUser("target", "right-password");
    for (int i = 0; i < SignInThrottle::maxFailures; ++i) {
        const auto wrong = service.post(
            api("login.php"), { { "identity", "target" }, { "password", "guess-" + std::to_string(i) } });
        ASSERT_EQ(wrong.status, 401) << "attempt " << i << ": " << wrong.raw;
    }
    const auto held
        = service.post(api("login.php"), { { "identity", "target" }, { "password", "right-password" } });
    EXPECT_EQ(held.status, 429) << held.raw;
    EXPECT_EQ(held.header("Content-Type"), "application/json; charset=utf-8");
    EXPECT_FALSE(held.error().empty());
    EXPECT_FALSE(held.body.contains("access_token"));
    const int retryAfter = std::atoi(held.header("Retry-After").c_str());
    EXPECT_GT(retryAfter, 0);
    EXPECT_LE(retryAfter, SignInThrottle::windowSeconds);
}

TEST(SignInLimit, AskingForATwoFactorCodeIsNoFailure)
{
    TestService service(TestService::quietOptions());
    const auto id = service.createUser("guarded", "guarded-password");
    const std::string secret = totp::newSecret();
    (void)service.backend().accounts.enableTwoFactor(id, secret);
    for (int i = 0; i < SignInThrottle::maxFailures + 2; ++i) {
        const auto asked = service.post(
            api("login.php"), { { "identity", "guarded" }, { "password", "guarded-password" } });
        ASSERT_EQ(asked.status, 401) << asked.raw;
    }
    EXPECT_NO_THROW(service.login("guarded", "guarded-password", totp::generate(secret, clock_time::now())));
}

TEST(SignInLimit, WrongTwoFactorCodesCount)
{
    TestService service(TestService::quietOptions());
    const auto id = service.createUser("guarded", "guarded-password");
    const std::string secret = totp::newSecret();
    (void)service.backend().accounts.enableTwoFactor(id, secret);
    for (int i = 0; i < SignInThrottle::maxFailures; ++i) {
        const auto wrong = service.post(api("login.php"),
            { { "identity", "guarded" }, { "password", "guarded-password" },
                { "two_factor_code", "00000" } });
        ASSERT_EQ(wrong.status, 401) << wrong.raw;
    }
    const auto held = service.post(api("login.php"),
        { { "identity", "guarded" }, { "password", "guarded-password" },
            { "two_factor_code", totp::generate(secret, clock_time::now()) } });
    EXPECT_EQ(held.status, 429) << held.raw;
}

// A JSON endpoint refuses a body far over its limit on the announced length,
// before the body is sent at all (one a little over it is read and refused:
// Validation.OversizedJsonBodiesAreRefused).
TEST(BodyLimit, JsonBodyOverTheLimitIsRefusedBeforeItIsRead)
{
    TestService service(TestService::quietOptions());
    const std::string head = "POST /api/v1/like.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                             "Content-Type: application/json\r\nContent-Length: "
        + std::to_string(100 * 1024 * 1024) + "\r\n\r\n";
    const std::string answer = answerHeadTo(service.service().port(), head, 3000);
    EXPECT_EQ(answer.substr(0, 12), "HTTP/1.1 413") << answer;
}

TEST(DataFolder, OnlyItsOwnerCanReadIt)
{
    auto folder = std::make_shared<TempDir>();
    fs::permissions(
        folder->path(), fs::perms::all, fs::perm_options::replace); // as a careless earlier run left it
    TestService service(TestService::quietOptions(), folder);
    (void)service.signUp("someone"); // the write-ahead log now exists too

    EXPECT_EQ(modeOf(service.dataDir()), ownerOnlyFolder);
    for (const char *folderName : { "media", "media/audio", "media/images", "staging" })
        EXPECT_EQ(modeOf(service.dataDir() / folderName), ownerOnlyFolder) << folderName;
    for (const char *fileName : { "vorsai.sqlite3", "vorsai.sqlite3-wal", "vorsai.sqlite3-shm" }) {
        ASSERT_TRUE(fs::exists(service.dataDir() / fileName)) << fileName;
        EXPECT_EQ(modeOf(service.dataDir() / fileName), ownerOnlyFile) << fileName;
    }
}

TEST(DataFolder, FilesLeftReadableByAnEarlierRunAreNarrowed)
{
    auto folder = std::make_shared<TempDir>();
    {
        TestService first(TestService::quietOptions(), folder);
    }
    for (const auto &entry : fs::recursive_directory_iterator(folder->path()))
        fs::permissions(entry.path(), fs::perms::all, fs::perm_options::replace);
    TestService again(TestService::quietOptions(), folder);
    EXPECT_EQ(modeOf(again.dataDir() / "vorsai.sqlite3"), ownerOnlyFile);
    EXPECT_EQ(modeOf(again.dataDir() / "media"), ownerOnlyFolder);
}
