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
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

using namespace testing_support;

namespace {

namespace fs = std::filesystem;

/// The answer head the service sends to `request` on a fresh connection
/// within `timeoutMs`, without anything more being sent; "" when none came.
std::string answerHeadTo(int port, const std::string &request, int timeoutMs)
{
    // A plain socket instead of an HTTP client, because the caller wants to send a head that
    // announces a body and then send no body.
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string received;
    // The request has to go out in a single send. A failed connection or a partial send skips the
    // reading, and the caller gets the empty string.
    if (::connect(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
        && ::send(socket, request.data(), request.size(), 0) == static_cast<ssize_t>(request.size())) {
        pollfd wait { socket, POLLIN, 0 };
        char buffer[4096];
        // Reads until the blank line that ends the head. The timeout applies to each wait for more
        // bytes, not to the whole answer, so one that trickles in can take longer than timeoutMs.
        while (received.find("\r\n\r\n") == std::string::npos && ::poll(&wait, 1, timeoutMs) > 0) {
            const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
            // 0 means that the service closed the connection, a negative value an error. What came
            // before is still returned.
            if (got <= 0)
                break;
            received.append(buffer, static_cast<std::size_t>(got));
        }
    }
    ::close(socket);
    // May hold the start of the body too, when it arrived together with the end of the head.
    return received;
}

/// Tries to sign in to `identity` `times` with wrong passwords, each refused.
void guessWrong(TestService &service, const std::string &identity, int times)
{
    for (int i = 0; i < times; ++i) {
        const auto wrong = service.post(
            api("login.php"), { { "identity", identity }, { "password", "guess-" + std::to_string(i) } });
        // Expects 401 and not 429, so the guesses must not go beyond what the throttle allows. A
        // failed assertion leaves this helper only, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(wrong.status, 401) << "attempt " << i << ": " << wrong.raw;
    }
}

fs::perms modeOf(const fs::path &path)
{
    // The tests compare the result for equality, so a single bit for the group or for others is
    // enough to fail them.
    return fs::status(path).permissions() & fs::perms::mask;
}

// A folder needs the execute bit to be entered, so its owner has all three bits (0700), while a
// file gets read and write (0600).
constexpr auto ownerOnlyFolder = fs::perms::owner_all;
constexpr auto ownerOnlyFile = fs::perms::owner_read | fs::perms::owner_write;

} // namespace

TEST(SignInThrottle, HoldsOffAnAccountFromAnAddressAfterTenFailuresInFiveMinutes)
{
    SignInThrottle throttle;
    // An arbitrary moment. The throttle is told the time with each call, so the test moves through
    // minutes without waiting.
    const std::int64_t start = 1'000'000;
    for (int i = 0; i < SignInThrottle::maxFailures; ++i) {
        // Asked before each failure is recorded: up to maxFailures - 1 earlier ones must not hold
        // anyone off, and only the last round fills the count.
        EXPECT_EQ(throttle.waitFor("alice", "10.0.0.1", start + i), 0) << "attempt " << i;
        throttle.recordFailure("alice", "10.0.0.1", start + i);
    }
    // The oldest of the ten counts until it is five minutes old.
    EXPECT_EQ(throttle.waitFor("alice", "10.0.0.1", start + 10), SignInThrottle::windowSeconds - 10);
    // Spaces around the name and its case make no difference; otherwise each spelling would bring
    // a fresh set of guesses.
    EXPECT_GT(throttle.waitFor(" ALICE ", "10.0.0.1", start + 10), 0) << "the same account, typed otherwise";
    // Exactly windowSeconds after the first failure that one no longer counts. The others still
    // do, but they are one short of the bound.
    EXPECT_EQ(throttle.waitFor("alice", "10.0.0.1", start + SignInThrottle::windowSeconds), 0);
}

// Who is held off after failed sign-ins on some accounts from some addresses;
// every failure is at the same moment.
TEST(SignInThrottle, HoldsOffTheGuessedAccountOnly)
{
    // A number of failures to record for one account from one address.
    struct Guesses
    {
        std::string account;
        std::string address;
        int failures;
    };
    // The failures to record first, then the account and address that ask to sign in, and whether
    // they have to wait.
    struct Case
    {
        const char *name;
        std::vector<Guesses> guesses;
        std::string account;
        std::string address;
        std::int64_t after; ///< seconds after the failures
        bool held;
    };
    constexpr int pair = SignInThrottle::maxFailures;
    constexpr std::int64_t window = SignInThrottle::windowSeconds;
    // Enough addresses, each held off on its own, to reach the bound of the account.
    std::vector<Guesses> spread;
    // Adds addresses until their failures together reach the bound of the account, rounding up: a
    // bound of 95 with 10 for each address would take ten addresses.
    for (int i = 0; i * pair < SignInThrottle::maxAccountFailures; ++i)
        spread.push_back({ "alice", "10.0.1." + std::to_string(i), pair });
    const Case cases[] = {
        { "the account from the guessing address", { { "alice", "127.0.0.1", pair } }, "alice", "127.0.0.1",
            1, true },
        { "one failure short", { { "alice", "127.0.0.1", pair - 1 } }, "alice", "127.0.0.1", 1, false },
        { "another account from the same address", { { "alice", "127.0.0.1", pair } }, "bob", "127.0.0.1", 1,
            false },
        { "the account from another address", { { "alice", "127.0.0.1", pair } }, "alice", "10.0.0.9", 1,
            false },
        { "the account from any address after guesses from many", spread, "alice", "10.0.0.9", 1, true },
        { "another account after guesses from many", spread, "bob", "10.0.1.0", 1, false },
        { "the account from the guessing address, once the window has passed",
            { { "alice", "127.0.0.1", pair } }, "alice", "127.0.0.1", window, false },
        { "the account from anywhere, once the window has passed", spread, "alice", "10.0.0.9", window,
            false },
        { "failures on many accounts from one address",
            { { "carol", "127.0.0.1", pair - 1 }, { "dave", "127.0.0.1", pair - 1 },
                { "erin", "127.0.0.1", pair - 1 } },
            "alice", "127.0.0.1", 1, false },
    };
    const std::int64_t start = 1'000'000;
    for (const auto &c : cases) {
        // A new throttle for each case, so no failures carry over from the one before.
        SignInThrottle throttle;
        for (const auto &g : c.guesses)
            for (int i = 0; i < g.failures; ++i)
                throttle.recordFailure(g.account, g.address, start);
        const auto wait = throttle.waitFor(c.account, c.address, start + c.after);
        // All failures share one moment, so they expire together and the wait is exact: one second
        // later it is the window less one. At the full window nothing is left.
        if (c.held)
            EXPECT_EQ(wait, window - c.after) << c.name;
        else
            EXPECT_EQ(wait, 0) << c.name;
    }
}

TEST(SignInThrottle, SuccessForgetsTheFailuresFromItsAddressAndTheAccountsCount)
{
    SignInThrottle throttle;
    // One failure short of the bound, so a single further one would hold the account off if the
    // success in between forgot nothing.
    for (int i = 0; i < SignInThrottle::maxFailures - 1; ++i)
        throttle.recordFailure("alice", "10.0.0.1", 100);
    // Written with a capital on purpose: a success has to find the failures recorded under the
    // other spelling.
    throttle.recordSuccess("Alice", "10.0.0.1");
    throttle.recordFailure("alice", "10.0.0.1", 101);
    // Only the failure after the success counts now. Without the reset it would have been the one
    // that reaches the bound.
    EXPECT_EQ(throttle.waitFor("alice", "10.0.0.1", 102), 0);

    for (int i = 0; i < SignInThrottle::maxFailures; ++i)
        throttle.recordFailure("alice", "10.0.0.2", 103);
    // The success comes from the first address, while the failures just recorded belong to the
    // second. Otherwise the owner's own sign-in would give someone guessing elsewhere a new start.
    throttle.recordSuccess("alice", "10.0.0.1");
    EXPECT_GT(throttle.waitFor("alice", "10.0.0.2", 104), 0) << "another address keeps its failures";
}

TEST(SignInLimit, TenWrongPasswordsHoldOffEvenTheRightOne)
{
    TestService service(TestService::quietOptions());
    service.createUser("target", "right-password");
    ASSERT_NO_FATAL_FAILURE(guessWrong(service, "target", SignInThrottle::maxFailures));
    // The right password is refused as well; an answer that differed for it would tell a guesser
    // when he had found it.
    const auto held
        = service.post(api("login.php"), { { "identity", "target" }, { "password", "right-password" } });
    EXPECT_EQ(held.status, 429) << held.raw;
    EXPECT_EQ(held.header("Content-Type"), "application/json; charset=utf-8");
    EXPECT_FALSE(held.error().empty());
    EXPECT_FALSE(held.body.contains("access_token"));
    // atoi gives 0 for a missing header as well as for text that is no number, so the check for
    // more than 0 catches both.
    const int retryAfter = std::atoi(held.header("Retry-After").c_str());
    EXPECT_GT(retryAfter, 0);
    EXPECT_LE(retryAfter, SignInThrottle::windowSeconds);
}

// Every client on this machine signs in from 127.0.0.1: one of them guessing
// one account's password holds off that account, not everyone else's.
TEST(SignInLimit, GuessesOnOneAccountLeaveTheOthersOnTheMachineAlone)
{
    TestService service(TestService::quietOptions());
    service.createUser("target", "right-password");
    service.createUser("bystander", "bystander-password");
    ASSERT_NO_FATAL_FAILURE(guessWrong(service, "target", SignInThrottle::maxFailures));
    const auto held
        = service.post(api("login.php"), { { "identity", "target" }, { "password", "right-password" } });
    EXPECT_EQ(held.status, 429) << held.raw;

    // Comes from the same address as the guesses, right after they filled the count of the other
    // account.
    const auto other = service.post(
        api("login.php"), { { "identity", "bystander" }, { "password", "bystander-password" } });
    EXPECT_EQ(other.status, 200) << other.raw;
    EXPECT_TRUE(other.body.contains("access_token"));
    // A mistake by the bystander is answered as an ordinary wrong password, 401, and not as one
    // too many.
    const auto otherWrong
        = service.post(api("login.php"), { { "identity", "bystander" }, { "password", "mistyped" } });
    EXPECT_EQ(otherWrong.status, 401) << otherWrong.raw;
}

// A sign-in that stops to ask for the two-factor code is no failure, however
// often it comes; a wrong code is one, and enough of them hold the account.
TEST(SignInLimit, OnlyWrongTwoFactorCodesCount)
{
    struct Case
    {
        const char *name;
        std::optional<std::string> code; ///< none: the code is asked for
        int attempts;
        int thenWithTheRightCode;
    };
    const Case cases[] = {
        { "asked for the code", std::nullopt, SignInThrottle::maxFailures + 2, 200 },
        { "wrong codes", "00000", SignInThrottle::maxFailures, 429 },
    };
    for (const Case &tried : cases) {
        SCOPED_TRACE(tried.name);
        TestService service(TestService::quietOptions());
        const auto id = service.createUser("guarded", "guarded-password");
        const std::string secret = totp::newSecret();
        (void)service.backend().accounts.enableTwoFactor(id, secret);
        Json signIn { { "identity", "guarded" }, { "password", "guarded-password" } };
        for (int i = 0; i < tried.attempts; ++i) {
            Json attempt = signIn;
            if (tried.code)
                attempt["two_factor_code"] = *tried.code;
            const auto refused = service.post(api("login.php"), attempt);
            ASSERT_EQ(refused.status, 401) << refused.raw;
        }
        signIn["two_factor_code"] = totp::generate(secret, clock_time::now());
        const auto then = service.post(api("login.php"), signIn);
        EXPECT_EQ(then.status, tried.thenWithTheRightCode) << then.raw;
    }
}

// A JSON endpoint refuses a body far over its limit on the announced length,
// before the body is sent at all (one a little over it is read and refused:
// Validation.OversizedJsonBodiesAreRefused).
TEST(BodyLimit, JsonBodyOverTheLimitIsRefusedBeforeItIsRead)
{
    TestService service(TestService::quietOptions());
    // Announces 104,857,600 bytes and ends with the blank line, so the service has the full head
    // and not one byte of the body.
    const std::string head = "POST /api/v1/like.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                             "Content-Type: application/json\r\nContent-Length: "
        + std::to_string(100 * 1024 * 1024) + "\r\n\r\n";
    // A service that waited for the body would send nothing within the three seconds, and the
    // empty answer would fail the comparison below.
    const std::string answer = answerHeadTo(service.service().port(), head, 3000);
    EXPECT_EQ(answer.substr(0, 12), "HTTP/1.1 413") << answer;
}

TEST(DataFolder, OnlyItsOwnerCanReadIt)
{
    // The folder exists before the service starts and is open to everyone, so the service has to
    // narrow what it finds and not only what it creates.
    auto folder = std::make_shared<TempDir>();
    fs::permissions(
        folder->path(), fs::perms::all, fs::perm_options::replace); // as a careless earlier run left it
    TestService service(TestService::quietOptions(), folder);
    (void)service.signUp("someone"); // the write-ahead log now exists too

    EXPECT_EQ(modeOf(service.dataDir()), ownerOnlyFolder);
    for (const char *folderName : { "media", "media/audio", "media/images", "staging" })
        EXPECT_EQ(modeOf(service.dataDir() / folderName), ownerOnlyFolder) << folderName;
    // SQLite keeps recent changes in the two side files, so they need the same protection as the
    // database. They are looked at while the service runs, since SQLite normally removes them when
    // the last connection closes.
    for (const char *fileName : { "vorsai.sqlite3", "vorsai.sqlite3-wal", "vorsai.sqlite3-shm" }) {
        // Stops when the file is missing, so that the mode below is read from a real file.
        ASSERT_TRUE(fs::exists(service.dataDir() / fileName)) << fileName;
        EXPECT_EQ(modeOf(service.dataDir() / fileName), ownerOnlyFile) << fileName;
    }
}

TEST(DataFolder, FilesLeftReadableByAnEarlierRunAreNarrowed)
{
    auto folder = std::make_shared<TempDir>();
    {
        // Lives only inside this block: it creates the files and is closed again before their
        // modes are changed.
        TestService first(TestService::quietOptions(), folder);
    }
    // Opens up everything inside the folder, files and subfolders alike. The folder itself is not
    // among the entries.
    for (const auto &entry : fs::recursive_directory_iterator(folder->path()))
        fs::permissions(entry.path(), fs::perms::all, fs::perm_options::replace);
    // The second start on the same folder has to narrow the modes of what is already there.
    TestService again(TestService::quietOptions(), folder);
    EXPECT_EQ(modeOf(again.dataDir() / "vorsai.sqlite3"), ownerOnlyFile);
    EXPECT_EQ(modeOf(again.dataDir() / "media"), ownerOnlyFolder);
}
