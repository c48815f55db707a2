// The demo content of a new data folder: enough of everything for every
// screen, real audio and pictures, and the two demo accounts.

#include "Clock.h"
#include "TestService.h"
#include "Totp.h"
#include "demo/DemoContent.h"

#include <gtest/gtest.h>
#include <set>
#include <sndfile.h>

using namespace testing_support;

namespace {

class DemoContent : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Options options = TestService::quietOptions();
        options.seedDemo = true;
        dataDir = std::make_shared<TempDir>();
        service = std::make_unique<TestService>(options, dataDir);
        demoUser = service->login(demo::plainAccount, demo::password);
    }
    static void TearDownTestSuite() { service.reset(); }

    static std::int64_t count(const char *sql)
    {
        std::lock_guard lock(service->backend().db.mutex());
        return service->backend().db.integer(sql).value_or(0);
    }

    static std::string localPath(const Json &url)
    {
        return url.get<std::string>().substr(service->baseUrl().size());
    }

    static inline std::shared_ptr<TempDir> dataDir;
    static inline std::unique_ptr<TestService> service;
    static inline Session demoUser;
};

} // namespace

TEST_F(DemoContent, HasArtistsTracksAndSoundCloudTracks)
{
    EXPECT_GE(count("SELECT COUNT(*) FROM users"), 12);
    EXPECT_GE(count("SELECT COUNT(*) FROM users WHERE verified = 1"), 3);
    EXPECT_GE(count("SELECT COUNT(*) FROM users WHERE verified = 0"), 3);
    const auto tracks = count("SELECT COUNT(*) FROM tracks");
    EXPECT_GE(tracks, 50);
    EXPECT_LE(tracks, 70);

    const auto latest = service->get(api("feed.php?limit=100"), demoUser.accessToken);
    int soundCloud = 0;
    for (const auto &track : latest.body["tracks"]) {
        if (track["external_source"] != "soundcloud")
            continue;
        ++soundCloud;
        EXPECT_TRUE(track["is_soundcloud"].get<bool>());
        EXPECT_EQ(track["external_url"].get<std::string>().rfind("https://soundcloud.com/", 0), 0u);
        EXPECT_TRUE(track["audio_url"].is_null());
    }
    EXPECT_GE(soundCloud, 3);
}

TEST_F(DemoContent, AudioIsRealVariedAndSmall)
{
    const auto latest = service->get(api("feed.php?limit=100"), demoUser.accessToken);
    std::set<std::int64_t> seconds;
    double shortest = 1e9;
    double longest = 0;
    for (const auto &track : latest.body["tracks"]) {
        if (track["audio_url"].is_null())
            continue;
        const auto path = service->backend().media.audioDir() / localPath(track["audio_url"]).substr(13);
        SF_INFO info {};
        SNDFILE *sound = sf_open(path.c_str(), SFM_READ, &info);
        ASSERT_NE(sound, nullptr) << path;
        sf_close(sound);
        EXPECT_EQ(info.format & SF_FORMAT_TYPEMASK, SF_FORMAT_OGG);
        const double length = static_cast<double>(info.frames) / info.samplerate;
        EXPECT_NEAR(length, track["duration"].get<double>(), 0.05);
        shortest = std::min(shortest, length);
        longest = std::max(longest, length);
        seconds.insert(static_cast<std::int64_t>(length));
    }
    EXPECT_LE(shortest, 10.0);
    EXPECT_GE(longest, 30.0);
    EXPECT_LE(longest, 61.0);
    EXPECT_GE(seconds.size(), 15u) << "lengths should vary";

    std::uintmax_t total = 0;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(dataDir->path() / "media"))
        total += entry.is_regular_file() ? entry.file_size() : 0;
    EXPECT_LT(total, 60u * 1024 * 1024);
}

TEST_F(DemoContent, PicturesAndAudioAreServed)
{
    // Not every artist has both pictures: the first track of one who has.
    const auto latest = service->get(api("feed.php?limit=100"), demoUser.accessToken);
    Json track;
    for (const auto &candidate : latest.body["tracks"]) {
        if (candidate["artist"]["avatar_url"].is_string() && candidate["artist"]["cover_url"].is_string()) {
            track = candidate;
            break;
        }
    }
    ASSERT_TRUE(track.is_object());
    for (const auto &url :
        { track["cover_url"], track["artist"]["avatar_url"], track["artist"]["cover_url"] }) {
        const auto picture = service->client().Get(localPath(url));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->status, 200);
        EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
        EXPECT_EQ(picture->body.substr(1, 3), "PNG");
    }
}

// Every face of the track and profile pages shows on some demo record.
TEST_F(DemoContent, ShowsEveryFaceOfTheTrackAndProfilePages)
{
    const auto token = demoUser.accessToken;
    std::set<std::string> faces;
    std::size_t mostComments = 0;
    std::set<std::int64_t> mostCommentAuthors;
    const auto latest = service->get(api("feed.php?limit=100"), token);
    for (const auto &track : latest.body["tracks"]) {
        const auto description = track["description"].get<std::string>();
        if (description.find("\n\n") != description.rfind("\n\n") && description.size() > 600)
            faces.insert("long description");
        const auto page
            = service->get(api("track.php?id=" + std::to_string(track["id"].get<std::int64_t>())), token);
        const auto &comments = page.body["comments"];
        if (comments.size() > mostComments) {
            mostComments = comments.size();
            mostCommentAuthors.clear();
            for (const auto &comment : comments)
                mostCommentAuthors.insert(comment["user"]["id"].get<std::int64_t>());
        }
    }
    EXPECT_GE(mostComments, 200u);
    EXPECT_GE(mostCommentAuthors.size(), 8u);

    for (std::int64_t id = 1;; ++id) {
        const auto profile = service->get(api("profile.php?id=" + std::to_string(id)), token);
        // The first id without a profile ends the walk. Its answer has no
        // "user" at all, and reading a missing key of a const JSON value is
        // undefined (it crashed now and then), so ask first.
        if (!profile.body.contains("user") || !profile.body.at("user").is_object())
            break;
        const auto &user = profile.body["user"];
        faces.insert(user["bio"].get<std::string>().empty() ? "no bio" : "bio");
        faces.insert(user["cover_url"].is_null() ? "no cover" : "cover");
        faces.insert(user["avatar_url"].is_null() ? "no avatar" : "avatar");
        faces.insert(user["verified"].get<bool>() ? "verified" : "unverified");
    }
    EXPECT_EQ(faces,
        (std::set<std::string> { "long description", "bio", "no bio", "cover", "no cover", "avatar",
            "no avatar", "verified", "unverified" }));
}

TEST_F(DemoContent, DemoAccountHasSomethingOnEveryScreen)
{
    const auto token = demoUser.accessToken;
    EXPECT_FALSE(service->get(api("home.php"), token).body["following"].empty());
    EXPECT_FALSE(service->get(api("trending.php?limit=50"), token).body["tracks"].empty());

    const auto library = service->get(api("library.php"), token);
    for (const char *list : { "likes", "reposts", "recently_played", "playlists" })
        EXPECT_FALSE(library.body[list].empty()) << list;
    const auto profile = service->get(api("profile.php?id=" + std::to_string(demoUser.userId)), token);
    EXPECT_FALSE(profile.body["tracks"].empty());

    const auto messages = service->get(api("messages.php"), token);
    EXPECT_GE(messages.body["conversations"].size(), 2u);
    EXPECT_GE(messages.body["unread_count"].get<int>(), 1);

    const auto notifications = service->get(api("notifications.php"), token);
    std::set<std::string> types;
    for (const auto &notification : notifications.body["notifications"])
        types.insert(notification["type"].get<std::string>());
    EXPECT_EQ(types, (std::set<std::string> { "comment", "follow", "like", "message", "repost" }));
    EXPECT_GE(notifications.body["unread_count"].get<int>(), 1);

    const auto security = service->get(api("security.php"), token);
    EXPECT_GE(security.body["sessions"].size(), 2u) << "the demo account shows another device to revoke";
    EXPECT_TRUE(service->get(api("verification.php"), token).body["request"].is_object());
}

// Every face of a notification shows on the demo account's list: each kind
// with and without someone behind it, with and without a track, with and
// without a sentence, read and unread.
TEST_F(DemoContent, NotificationsShowEveryFace)
{
    const auto notifications = service->get(api("notifications.php"), demoUser.accessToken);
    std::set<std::string> faces;
    for (const auto &notification : notifications.body["notifications"]) {
        const bool actor = notification.contains("actor") && notification.at("actor").is_object();
        const bool track = notification.contains("track") && notification.at("track").is_object();
        faces.insert(notification["type"].get<std::string>() + (actor ? " by someone" : " by nobody"));
        faces.insert(std::string(actor ? "actor" : "no actor") + (track ? " and track" : " without track"));
        faces.insert(notification["message"].get<std::string>().empty() ? "no sentence" : "sentence");
        faces.insert(notification["read"].get<bool>() ? "read" : "unread");
    }
    EXPECT_EQ(faces,
        (std::set<std::string> { "like by someone", "like by nobody", "repost by someone", "repost by nobody",
            "follow by someone", "follow by nobody", "comment by someone", "comment by nobody",
            "message by someone", "message by nobody", "actor and track", "actor without track",
            "no actor and track", "no actor without track", "sentence", "no sentence", "read", "unread" }));
}

TEST_F(DemoContent, TwoFactorAccountWorksWithThePrintedKey)
{
    const auto lines = demo::describeAccounts(service->backend());
    std::string secret;
    {
        std::lock_guard lock(service->backend().db.mutex());
        secret = *service->backend().accounts.findByIdentity(demo::twoFactorAccount)->totpSecret;
    }
    bool printed = false;
    for (const auto &line : lines)
        printed = printed || line.find("oathtool --totp -b " + secret) != std::string::npos;
    EXPECT_TRUE(printed);

    const auto refused = service->post(api("login.php"),
        { { "identity", demo::twoFactorAccount }, { "password", demo::password },
            { "two_factor_code", "" } });
    EXPECT_EQ(refused.status, 401);
    EXPECT_NE(refused.error().find("wo-factor"), std::string::npos);
    EXPECT_NO_THROW(
        service->login(demo::twoFactorAccount, demo::password, totp::generate(secret, clock_time::now())));
}

TEST_F(DemoContent, IsCreatedOnlyOnce)
{
    const auto users = count("SELECT COUNT(*) FROM users");
    const auto tracks = count("SELECT COUNT(*) FROM tracks");
    service.reset();
    Options options = TestService::quietOptions();
    options.seedDemo = true;
    service = std::make_unique<TestService>(options, dataDir);
    EXPECT_EQ(count("SELECT COUNT(*) FROM users"), users);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tracks"), tracks);
    demoUser = service->login(demo::plainAccount, demo::password);
}
