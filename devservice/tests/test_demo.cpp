// The demo content of a new data folder: enough of everything for every
// screen, real audio and pictures, and the two demo accounts.

#include "Clock.h"
#include "TestService.h"
#include "Totp.h"
#include "demo/DemoContent.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sndfile.h>
#include <sstream>
#include <sys/stat.h>

using namespace testing_support;

namespace {

// Seeds one temporary data folder with demo content, signs in to the plain demo account, and lets
// the tests read what came out: over HTTP as demoUser, by SQL through count(), or straight from
// the media files. Rendering and seeding are slow, so the service, its folder and the session are
// static and shared by the whole suite. The tests therefore must not change content that another
// one checks. The one test that restarts the service puts a new one, with a new session, in the
// same members, so the tests after it still find both.
class DemoContent : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Options options = TestService::quietOptions();
        options.seedDemo = true;
        // The fixture keeps its own reference to the folder, so the folder survives a service that
        // is destroyed and can be handed to the next one.
        dataDir = std::make_shared<TempDir>();
        service = std::make_unique<TestService>(options, dataDir);
        demoUser = service->login(demo::plainAccount, demo::password);
    }
    // Stops the service here rather than during static destruction. The folder goes later, with
    // the fixture's own reference, so it outlasts the service that works in it.
    static void TearDownTestSuite() { service.reset(); }

    static std::int64_t count(const char *sql)
    {
        // The running service uses this same database object, so the query holds its mutex. A
        // query without a value reads as 0, which the lower bounds in the tests reject.
        std::lock_guard lock(service->backend().db.mutex());
        return service->backend().db.integer(sql).value_or(0);
    }

    static std::string localPath(const Json &url)
    {
        // Cuts by length alone: with a base URL of 21 characters, the first 21 go and "/x/a.ogg"
        // stays. The value has to be a string that starts with the base URL; a null makes get()
        // throw.
        return url.get<std::string>().substr(service->baseUrl().size());
    }

    static std::filesystem::path audioFileOf(const Json &track)
    {
        // The last segment of the URL is taken as the file's name in the audio folder. Callers
        // first leave out tracks whose audio_url is null, as localPath() needs a string.
        const auto path = localPath(track["audio_url"]);
        return service->backend().media.audioDir() / path.substr(path.rfind('/') + 1);
    }

    /// The long mixes, shortest first, and where each stands in the feed.
    static std::vector<std::pair<Json, std::size_t>> mixes()
    {
        // The suite allows at most 70 demo tracks, so one page of 100 has room for them all.
        const auto latest = service->get(api("feed.php?limit=100"), demoUser.accessToken);
        std::vector<std::pair<Json, std::size_t>> found;
        for (std::size_t place = 0; place < latest.body["tracks"].size(); ++place) {
            const auto &track = latest.body["tracks"][place];
            if (isMix(track))
                found.emplace_back(track, place);
        }
        // Sorting comes after the places were noted, so each mix keeps its index in the feed.
        // Callers rely on the order: one pairs the mixes with a table by index, another takes the
        // last as the longest. The lambda is generic, which is why get needs the word template.
        std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) {
            return a.first["duration"].template get<double>() < b.first["duration"].template get<double>();
        });
        return found;
    }

    // Ten minutes divides the two groups with room to spare: the ordinary tracks are checked to
    // last 61 seconds at most, the mixes an hour or more.
    static bool isMix(const Json &track) { return track["duration"].get<double>() > 600; }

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
    // Bounded on both sides: the upper limit also keeps the whole feed within the single page of
    // 100 that the other tests ask for.
    EXPECT_GE(tracks, 50);
    EXPECT_LE(tracks, 70);

    const auto latest = service->get(api("feed.php?limit=100"), demoUser.accessToken);
    int soundCloud = 0;
    for (const auto &track : latest.body["tracks"]) {
        // A null source compares unequal to the string too, so the service's own tracks are
        // skipped here.
        if (track["external_source"] != "soundcloud")
            continue;
        ++soundCloud;
        EXPECT_TRUE(track["is_soundcloud"].get<bool>());
        // rfind with position 0 can match at the very start only, which makes this a test for the
        // prefix.
        EXPECT_EQ(track["external_url"].get<std::string>().rfind("https://soundcloud.com/", 0), 0u);
        // Tests that open audio files rely on this null to pass over the SoundCloud tracks.
        EXPECT_TRUE(track["audio_url"].is_null());
    }
    EXPECT_GE(soundCloud, 3);
}

TEST_F(DemoContent, AudioIsRealVariedAndSmall)
{
    const auto latest = service->get(api("feed.php?limit=100"), demoUser.accessToken);
    std::set<std::int64_t> seconds;
    // Starting values beyond any real length, so the first file measured replaces both.
    double shortest = 1e9;
    double longest = 0;
    std::set<std::filesystem::path> mixFiles; // a machine's, linked into every data folder
    for (const auto &track : latest.body["tracks"]) {
        if (track["audio_url"].is_null())
            continue;
        const auto path = audioFileOf(track);
        // The mixes have a test of their own. Here they would break the bound on the longest
        // track, and their paths are kept so that the size total below can leave them out.
        if (isMix(track)) {
            mixFiles.insert(path);
            continue;
        }
        // libsndfile expects a zeroed info when it opens a file for reading, and fills it in
        // during sf_open. The handle can be closed at once, since only the info is used
        // afterwards.
        SF_INFO info {};
        SNDFILE *sound = sf_open(path.c_str(), SFM_READ, &info);
        ASSERT_NE(sound, nullptr) << path;
        sf_close(sound);
        // The format field combines container and encoding; the mask leaves the container.
        EXPECT_EQ(info.format & SF_FORMAT_TYPEMASK, SF_FORMAT_OGG);
        // A frame holds one sample of each channel, so the channel count does not matter:
        // 1,345,050 frames at 44,100 a second are 30.5 seconds. Without the cast the division
        // would drop the half.
        const double length = static_cast<double>(info.frames) / info.samplerate;
        EXPECT_NEAR(length, track["duration"].get<double>(), 0.05);
        shortest = std::min(shortest, length);
        longest = std::max(longest, length);
        // Cut to whole seconds, so 30.2 and 30.9 count as one length. Fifteen different values
        // thus mean lengths that differ audibly, not by rounding.
        seconds.insert(static_cast<std::int64_t>(length));
    }
    EXPECT_LE(shortest, 10.0);
    EXPECT_GE(longest, 30.0);
    EXPECT_LE(longest, 61.0);
    EXPECT_GE(seconds.size(), 15u) << "lengths should vary";

    std::uintmax_t total = 0;
    // Pictures count as well as audio. The condition is evaluated before the ?:, so file_size is
    // asked of regular files outside mixFiles only. The lookup compares paths as text, so both
    // sides have to spell the folder alike.
    for (const auto &entry : std::filesystem::recursive_directory_iterator(dataDir->path() / "media"))
        total += entry.is_regular_file() && !mixFiles.contains(entry.path()) ? entry.file_size() : 0;
    EXPECT_LT(total, 60u * 1024 * 1024);
}

TEST_F(DemoContent, PicturesAndAudioAreServed)
{
    // Not every artist has both pictures: the first track of one who has.
    const auto latest = service->get(api("feed.php?limit=100"), demoUser.accessToken);
    // Stays null when no artist has both pictures, and the assertion after the loop then stops the
    // test before null is indexed.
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
        // A PNG file begins with one byte outside ASCII, followed by these three letters.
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
        // The first and last blank line differ only if there are at least two of them, so three
        // paragraphs. "a\n\nb" gives 1 and 1, "a\n\nb\n\nc" gives 1 and 4, and a text without any
        // gives npos twice. The size is in bytes, not characters.
        if (description.find("\n\n") != description.rfind("\n\n") && description.size() > 600)
            faces.insert("long description");
        const auto page
            = service->get(api("track.php?id=" + std::to_string(track["id"].get<std::int64_t>())), token);
        const auto &comments = page.body["comments"];
        // The authors are collected anew for each track that takes the lead, so the two checks
        // after the loop speak of one and the same page: many comments, and from several people.
        if (comments.size() > mostComments) {
            mostComments = comments.size();
            mostCommentAuthors.clear();
            for (const auto &comment : comments)
                mostCommentAuthors.insert(comment["user"]["id"].get<std::int64_t>());
        }
    }
    EXPECT_GE(mostComments, 200u);
    EXPECT_GE(mostCommentAuthors.size(), 8u);

    // Walks the ids upwards from 1 and relies on the demo users having no gap between them; a gap
    // would hide the profiles behind it.
    for (std::int64_t id = 1;; ++id) {
        const auto profile = service->get(api("profile.php?id=" + std::to_string(id)), token);
        // The first id without a profile ends the walk. Its answer has no
        // "user" at all, and reading a missing key of a const JSON value is
        // undefined (it crashed now and then), so ask first.
        if (!profile.body.contains("user") || !profile.body.at("user").is_object())
            break;
        const auto &user = profile.body["user"];
        // Each profile adds one side of every pair, so both sides appear only if some users have
        // the thing and others lack it.
        faces.insert(user["bio"].get<std::string>().empty() ? "no bio" : "bio");
        faces.insert(user["cover_url"].is_null() ? "no cover" : "cover");
        faces.insert(user["avatar_url"].is_null() ? "no avatar" : "avatar");
        faces.insert(user["verified"].get<bool>() ? "verified" : "unverified");
    }
    // The code above can insert these nine names and no others, so equality means that each was
    // seen at least once.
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
    // Equality works both ways: a missing kind fails, and so does a kind that is not listed here.
    EXPECT_EQ(types, (std::set<std::string> { "comment", "follow", "like", "message", "repost" }));
    EXPECT_GE(notifications.body["unread_count"].get<int>(), 1);

    const auto security = service->get(api("security.php"), token);
    // In the order the tests are declared, the suite has signed in to this account once by now, so
    // a second session has to come from the seeded data.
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
        // The key may be absent or null, and both count as nobody. contains() has to come first,
        // because at() throws for a missing key.
        const bool actor = notification.contains("actor") && notification.at("actor").is_object();
        const bool track = notification.contains("track") && notification.at("track").is_object();
        faces.insert(notification["type"].get<std::string>() + (actor ? " by someone" : " by nobody"));
        // Actor and track are joined into one name, so all four combinations have to occur, not
        // merely each value somewhere.
        faces.insert(std::string(actor ? "actor" : "no actor") + (track ? " and track" : " without track"));
        faces.insert(notification["message"].get<std::string>().empty() ? "no sentence" : "sentence");
        faces.insert(notification["read"].get<bool>() ? "read" : "unread");
    }
    // Eighteen faces: five kinds with and without an actor make ten, actor and track four, the
    // sentence two and the read mark two.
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
        // The block gives the mutex back before the sign-ins below. Those are handled by the
        // service, which needs the database for them and would wait for this thread.
        std::lock_guard lock(service->backend().db.mutex());
        secret = *service->backend().accounts.findByIdentity(demo::twoFactorAccount)->totpSecret;
    }
    bool printed = false;
    // Looks for the whole command with the stored key in it, so a line that shows an outdated key
    // does not pass.
    for (const auto &line : lines)
        printed = printed || line.find("oathtool --totp -b " + secret) != std::string::npos;
    EXPECT_TRUE(printed);

    // The password is right and only the code is empty, so the refusal can come from the second
    // step alone.
    const auto refused = service->post(api("login.php"),
        { { "identity", demo::twoFactorAccount }, { "password", demo::password },
            { "two_factor_code", "" } });
    EXPECT_EQ(refused.status, 401);
    // Leaves out the first letter, so the message may begin with a capital or not.
    EXPECT_NE(refused.error().find("wo-factor"), std::string::npos);
    // The code depends on the clock, so it is made right at the sign-in and not earlier in the
    // test.
    EXPECT_NO_THROW(
        service->login(demo::twoFactorAccount, demo::password, totp::generate(secret, clock_time::now())));
}

namespace {

/// The time of a line that starts or ends with a time stamp, as tracklists
/// write them ("00:00 Intro", "01. [0:12:34] A - B", "(1:02:33) A — B",
/// "A - B 12:34"), in seconds; -1 for any other line.
int stampedSeconds(const std::string &line)
{
    // Group 1 is the hour and may be missing, 2 the minutes, 3 the seconds. The brackets are
    // optional one by one, and the digits are not checked for range, so "75:00" is accepted as 75
    // minutes.
    static const std::string stamp = R"([\[(]?(?:(\d{1,2}):)?(\d{1,2}):(\d{2})[\])]?)";
    // An optional track number comes first, such as "01." or "3)". White space has to follow the
    // stamp here and precede it in the trailing form, so a line with nothing but a stamp matches
    // neither.
    static const std::regex leading(R"(^(?:\d{1,3}[.)]\s*)?)" + stamp + R"(\s.*)");
    static const std::regex trailing(".*\\s" + stamp + "$");
    std::smatch match;
    // The leading form is tried first, and the trailing one only when it fails. Either way match
    // holds the groups of the form that fitted, with the same numbering.
    if (!std::regex_match(line, match, leading) && !std::regex_match(line, match, trailing))
        return -1;
    // The "0" in front turns a missing hour into 0, where stoi would throw on an empty string:
    // "12:34" gives 754. With an hour, "1:02:33" gives 3600 + 120 + 33 = 3753.
    return std::stoi("0" + match[1].str()) * 3600 + std::stoi(match[2]) * 60 + std::stoi(match[3]);
}

// What tracklistOf() reads out of a description, for the mixes test to compare with its table.
struct Tracklist
{
    // In seconds and in the order of the lines, deliberately unsorted so that a test can see
    // whether they rise.
    std::vector<int> starts;
    bool writtenInHours = false; ///< every time stamp with its hour, "0:12:34"
    bool nonLatinTitle = false; ///< a title in Cyrillic or Japanese
    bool proseAround = false; ///< a line of prose before the list and after it
};

Tracklist tracklistOf(const std::string &description)
{
    Tracklist list;
    // Starts true and is cleared by the first stamp without an hour. With no stamped line at all
    // it stays true, so it says something only when starts is not empty.
    list.writtenInHours = true;
    std::vector<std::string> lines;
    std::istringstream stream(description);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    for (const auto &line : lines) {
        const int seconds = stampedSeconds(line);
        if (seconds < 0)
            continue;
        list.starts.push_back(seconds);
        list.writtenInHours = list.writtenInHours && std::regex_search(line, std::regex(R"(\d:\d\d:\d\d)"));
        // Lead bytes of Cyrillic (U+0400…) and of kana and CJK ideographs (U+3000…) in UTF-8.
        list.nonLatinTitle = list.nonLatinTitle || std::any_of(line.begin(), line.end(), [](char c) {
            // char may be signed, and a byte such as 0xD0 would then be negative and never equal
            // the constants.
            const auto byte = static_cast<unsigned char>(c);
            // A long dash between artist and title starts with 0xE2 and accented Latin letters
            // with lower bytes, so neither counts. Bytes inside a character stay below 0xC0 and
            // cannot be mistaken for a lead byte.
            return byte == 0xD0 || byte == 0xD1 || (byte >= 0xE3 && byte <= 0xE9);
        });
    }
    list.proseAround
        = !lines.empty() && stampedSeconds(lines.front()) < 0 && stampedSeconds(lines.back()) < 0;
    return list;
}

} // namespace

// Hours-long mixes to seek in: one with a tracklist in minutes, one with a
// tracklist in hours, one without any, by demo artists and among the newest.
TEST_F(DemoContent, LongMixesWithAndWithoutTracklists)
{
    struct Expected
    {
        double seconds;
        std::size_t fewestChapters;
        std::size_t mostChapters;
        bool inHours;
        bool nonLatinTitle;
    };
    // In order of rising length, as mixes() returns them, because row and mix are paired by index.
    const Expected expected[] = {
        { 3600, 10, 12, false, false },
        { 5400, 0, 2, false, false }, // no tracklist: a time or two in its prose at most
        { 7200, 15, 20, true, true },
    };
    const auto found = mixes();
    // Has to stop the test on a mismatch: a further mix would index past the end of the table.
    ASSERT_EQ(found.size(), std::size(expected));
    for (std::size_t i = 0; i < found.size(); ++i) {
        const auto &[track, place] = found[i];
        const auto &want = expected[i];
        const auto title = track["title"].get<std::string>();
        EXPECT_NEAR(track["duration"].get<double>(), want.seconds, 1.0) << title;
        EXPECT_LT(place, 10u) << title << " is one of the newest";
        EXPECT_TRUE(track["cover_url"].is_string()) << title;

        const auto file = audioFileOf(track);
        SF_INFO info {};
        SNDFILE *sound = sf_open(file.c_str(), SFM_READ, &info);
        ASSERT_NE(sound, nullptr) << title;
        sf_close(sound);
        EXPECT_NEAR(static_cast<double>(info.frames) / info.samplerate, want.seconds, 1.0) << title;
        // 24,000 bits are 3,000 bytes a second, so the one-hour mix has to stay below 10,800,000
        // bytes, container included.
        EXPECT_LT(std::filesystem::file_size(file), want.seconds * 24000 / 8)
            << title << ": 24 kbit/s at most";

        const auto list = tracklistOf(track["description"].get<std::string>());
        EXPECT_GE(list.starts.size(), want.fewestChapters) << title;
        EXPECT_LE(list.starts.size(), want.mostChapters) << title;
        // The checks below need a first and a last chapter, which a mix without a tracklist need
        // not have.
        if (want.fewestChapters == 0)
            continue;
        EXPECT_EQ(list.starts.front(), 0) << title;
        // Searches for a neighbour that is not later than the one before it. In 0, 300, 300 it
        // finds the second pair, so repeated times fail as well as falling ones.
        EXPECT_EQ(std::adjacent_find(list.starts.begin(), list.starts.end(), std::greater_equal<>()),
            list.starts.end())
            << title << ": its times rise";
        EXPECT_LT(list.starts.back(), want.seconds) << title;
        EXPECT_EQ(list.writtenInHours, want.inHours) << title;
        EXPECT_EQ(list.nonLatinTitle, want.nonLatinTitle) << title;
        EXPECT_TRUE(list.proseAround) << title;
    }
}

// The mixes take half a minute to render, so a machine renders them once:
// every data folder links the same files of the shared cache.
TEST_F(DemoContent, MixesAreLinkedFromTheSharedCache)
{
    const auto cache = demo::mixCacheDir();
    struct stat cacheStat
    {
    };
    struct stat dataStat
    {
    };
    ASSERT_EQ(::stat(cache.c_str(), &cacheStat), 0);
    ASSERT_EQ(::stat(dataDir->path().c_str(), &dataStat), 0);
    // A hard link cannot cross file systems, so on two devices there is nothing to check.
    if (cacheStat.st_dev != dataStat.st_dev)
        GTEST_SKIP() << "the cache is on another file system: data folders get copies";
    for (const auto &[track, place] : mixes()) {
        const auto file = audioFileOf(track);
        // equivalent() asks whether both paths lead to the same file on disk. A copy with the same
        // bytes is a different file and does not pass.
        const bool linked
            = std::any_of(std::filesystem::directory_iterator(cache), std::filesystem::directory_iterator(),
                [&](const auto &entry) { return std::filesystem::equivalent(entry.path(), file); });
        EXPECT_TRUE(linked) << track["title"];
    }
}

TEST_F(DemoContent, MixesAreServedInRangesToSeekIn)
{
    // The last mix is the longest. The value is copied, since the vector it comes from is gone at
    // the end of the statement.
    const auto longest = mixes().back().first;
    std::ifstream stream(audioFileOf(longest), std::ios::binary);
    // The file as it is on disk, read whole and in binary, is the reference for the ranges the
    // service returns.
    const std::string bytes { std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>() };
    expectServedInRanges(*service, localPath(longest["audio_url"]), bytes);
}

TEST_F(DemoContent, IsCreatedOnlyOnce)
{
    const auto users = count("SELECT COUNT(*) FROM users");
    const auto tracks = count("SELECT COUNT(*) FROM tracks");
    // The old service has to be gone before the new one opens the folder. Assigning straight to
    // the pointer would build the second while the first still ran.
    service.reset();
    Options options = TestService::quietOptions();
    // Seeding is asked for again on purpose: the folder already has its content, and equal counts
    // show that nothing was added.
    options.seedDemo = true;
    service = std::make_unique<TestService>(options, dataDir);
    EXPECT_EQ(count("SELECT COUNT(*) FROM users"), users);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tracks"), tracks);
    // Renews the shared session, so the tests that follow use one made with the service now
    // running.
    demoUser = service->login(demo::plainAccount, demo::password);
}
