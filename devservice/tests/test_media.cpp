// Audio and pictures as a player and an image loader fetch them, and the
// upload that adds them.

#include "TestService.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

using namespace testing_support;

namespace {

// Runs real services and compares what they send over HTTP with the files in their media folders.
// The `Media` tests share one service, user and track, set up once, so what one test uploads is
// still there for the next. Tests that need other options, a small upload limit or a cut in the
// audio, start a service of their own. Uploads go through `upload` and `form`, while the broken
// connections are written byte by byte on a `RawConnection`.
std::string fileBytes(const std::filesystem::path &path)
{
    std::ifstream stream(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>() };
}

/// Bytes that pass for a PNG picture: the signature and some filler.
std::string pngBytes()
{
    // The result is the same on each call, so a picture fetched back can be compared with a second
    // call.
    return std::string("\x89PNG\r\n\x1A\n", 8) + std::string(200, '\x01');
}

// Shared state lives in static members. Because tracks and files pile up over the suite, tests
// compare counts with an earlier count or a lower bound, never with a fixed total.
class Media : public ::testing::Test
{
protected:
    // The steps depend on one another: the track needs the user's id, and the audio address needs
    // the track.
    static void SetUpTestSuite()
    {
        service = std::make_unique<TestService>(TestService::quietOptions());
        uploader = service->signUp("uploader");
        trackId = service->createTrack(uploader.userId, "Range test");
        const auto track = service->get(api("track.php?id=" + std::to_string(trackId)), uploader.accessToken);
        audioUrl = track.body["track"]["audio_url"].get<std::string>();
        audioPath = audioUrl.substr(service->baseUrl().size());
        // The file name is what follows the last slash, which holds only while the address has no
        // query behind it. Reading the bytes from disk gives the tests an expected value that did
        // not come over HTTP.
        audio = fileBytes(service->backend().media.audioDir() / audioPath.substr(audioPath.rfind('/') + 1));
    }
    // Ends the service with the suite; a static pointer would otherwise keep it until the program
    // exits.
    static void TearDownTestSuite() { service.reset(); }

    // Takes the token as an argument so that a refused sign-in can be tried with an otherwise good
    // form.
    static httplib::Result upload(const httplib::MultipartFormDataItems &items, const std::string &token)
    {
        httplib::Headers headers { { "Authorization", "Bearer " + token },
            { "X-Device-Name", "Vorsai Test" } };
        return service->client().Post(api("upload.php").c_str(), headers, items);
    }

    // A form the service accepts when the audio is real. `UploadRefusals` changes it by position:
    // title at 0, visibility at 4, audio last. Moving or adding fields means adjusting those
    // indexes.
    static httplib::MultipartFormDataItems form(const std::string &audioName, const std::string &audioBytes)
    {
        // Each item is name, content, file name and content type. The audio is sent as plain
        // bytes, so its content type gives no hint of the format.
        return {
            { "title", "Fresh upload", "", "" },
            { "description", "Made today", "", "" },
            { "genre", "House", "", "" },
            { "tags", "new, test", "", "" },
            { "visibility", "public", "", "" },
            { "track_type", "original", "", "" },
            { "downloads_enabled", "1", "", "" },
            { "audio", audioBytes, audioName, "application/octet-stream" },
        };
    }

    static inline std::unique_ptr<TestService> service;
    static inline Session uploader;
    static inline std::int64_t trackId = 0;
    static inline std::string audioUrl;
    static inline std::string audioPath;
    static inline std::string audio;
};

} // namespace

TEST_F(Media, AudioAddressesAreAbsoluteOnTheServiceAddress)
{
    // `rfind` with position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(audioUrl.rfind(service->baseUrl() + "/media/audio/", 0), 0u) << audioUrl;
    EXPECT_EQ(service->baseUrl(), "http://127.0.0.1:" + std::to_string(service->service().port()));
}

TEST_F(Media, RangeRequests)
{
    expectServedInRanges(*service, audioPath, audio);
}

TEST_F(Media, RangesOutsideTheFileAreRefused)
{
    // Offsets count from 0, so a file of 5000 bytes ends at 4999 and a range from 5000 starts just
    // past it. The refusal still tells the real size.
    const auto result = service->client().Get(
        audioPath.c_str(), { { "Range", "bytes=" + std::to_string(audio.size()) + "-" } });
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 416);
    EXPECT_EQ(result->get_header_value("Content-Range"), "bytes */" + std::to_string(audio.size()));
}

TEST_F(Media, UnknownAndForgedFileNamesAreNotFound)
{
    // %2F is a slash and %2E a dot. Decoded, the third path climbs two folders from `media/images`
    // to the data folder, where the database lies; it must look no different from a missing file.
    for (const char *path : { "/media/audio/missing.ogg", "/media/audio/..%2Fvorsai.sqlite3",
             "/media/images/%2E%2E%2F%2E%2E%2Fvorsai.sqlite3", "/media/audio/a.b.c" }) {
        const auto result = service->client().Get(path);
        ASSERT_TRUE(result) << path;
        EXPECT_EQ(result->status, 404) << path;
    }
}

TEST_F(Media, UploadPublishesTrackWithCover)
{
    auto items = form("loop.ogg", audio);
    items.push_back({ "cover", pngBytes(), "cover.png", "application/octet-stream" });
    const auto answer = TestService::read(upload(items, uploader.accessToken));
    ASSERT_EQ(answer.status, 201) << answer.raw;
    const auto &track = answer.body["track"];
    EXPECT_EQ(track["title"], "Fresh upload");
    EXPECT_EQ(track["description"], "Made today");
    EXPECT_TRUE(track["downloads_enabled"].get<bool>());
    EXPECT_TRUE(answer.body["message"].is_string());
    // The form sends no duration, so this value has to come from the service's own look at the
    // audio.
    EXPECT_GT(track["duration"].get<double>(), 1.0);

    const auto picture
        = service->client().Get(track["cover_url"].get<std::string>().substr(service->baseUrl().size()));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->status, 200);
    // The cover was uploaded as `application/octet-stream`, so the type served is not simply the
    // one the client declared.
    EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
    EXPECT_EQ(picture->body, pngBytes());
    const auto sound
        = service->client().Get(track["audio_url"].get<std::string>().substr(service->baseUrl().size()));
    EXPECT_EQ(sound->body, audio);

    // At once in the uploader's profile and library uploads.
    const auto profile
        = service->get(api("profile.php?id=" + std::to_string(uploader.userId)), uploader.accessToken);
    // Must stop the test when it fails, since the next line takes the first track. The newest
    // track is expected in front.
    ASSERT_FALSE(profile.body["tracks"].empty());
    EXPECT_EQ(profile.body["tracks"][0]["id"], track["id"]);
    const auto me = service->get(api("me.php"), uploader.accessToken);
    // The track from the suite's setup and this one make two; other tests of the suite may have
    // added more.
    EXPECT_GE(me.body["user"]["track_count"].get<int>(), 2);
}

TEST_F(Media, UploadRefusals)
{
    struct Case
    {
        const char *name;
        httplib::MultipartFormDataItems items;
        int status;
    };
    // Each form below departs from the accepted one in a single point, so a refusal can be traced
    // to it.
    auto noTitle = form("loop.ogg", audio);
    noTitle.erase(noTitle.begin());
    auto longTitle = form("loop.ogg", audio);
    longTitle[0].content = std::string(161, 't');
    auto badVisibility = form("loop.ogg", audio);
    badVisibility[4].content = "everyone";
    auto badCover = form("loop.ogg", audio);
    badCover.push_back({ "cover", "GIF89a not allowed", "cover.png", "application/octet-stream" });
    auto coverNamedWrong = form("loop.ogg", audio);
    // The counterpart of `badCover`: here the bytes are a good picture and only the name is wrong.
    coverNamedWrong.push_back({ "cover", pngBytes(), "cover.bmp", "application/octet-stream" });
    auto noAudio = form("loop.ogg", audio);
    noAudio.pop_back();
    auto badUtf8 = form("loop.ogg", audio);
    // 0xC3 opens a two-byte UTF-8 character and needs a byte from 0x80 to 0xBF after it; 0x28 is a
    // plain "(".
    badUtf8[0].content = "\xC3\x28 broken";
    // Missing or invalid fields, an empty audio file among them, give 400; a file whose name or
    // content is not of an accepted kind gives 415.
    const Case cases[] = {
        { "missing title", noTitle, 400 },
        { "title too long", longTitle, 400 },
        { "unknown visibility", badVisibility, 400 },
        { "missing audio", noAudio, 400 },
        { "title not UTF-8", badUtf8, 400 },
        { "audio named like audio, but text inside", form("song.mp3", "just some text, no audio here"), 415 },
        { "audio content, but a document's name", form("notes.txt", audio), 415 },
        { "empty audio", form("empty.ogg", ""), 400 },
        { "cover that is no picture", badCover, 415 },
        { "cover with a name that is no picture", coverNamedWrong, 415 },
    };
    // Counted as a difference because the folder already holds the audio of earlier tests.
    const auto filesBefore
        = std::distance(std::filesystem::directory_iterator(service->backend().media.audioDir()),
            std::filesystem::directory_iterator());
    for (const auto &c : cases) {
        const auto answer = TestService::read(upload(c.items, uploader.accessToken));
        EXPECT_EQ(answer.status, c.status) << c.name << ": " << answer.raw;
        EXPECT_TRUE(answer.body.contains("error")) << c.name;
    }
    const auto filesAfter
        = std::distance(std::filesystem::directory_iterator(service->backend().media.audioDir()),
            std::filesystem::directory_iterator());
    EXPECT_EQ(filesAfter, filesBefore) << "refused uploads leave no files behind";
    // Checked without waiting, so a refused upload must have cleared its staged files by the time
    // its answer is read.
    EXPECT_TRUE(std::filesystem::is_empty(service->backend().media.stagingDir()));
    // Only the token is wrong here, so 401 cannot stem from the form.
    EXPECT_EQ(TestService::read(upload(form("loop.ogg", audio), "bad-token")).status, 401);
}

TEST(UploadLimit, LargerThanTheLimitIs413AsJson)
{
    Options options = TestService::quietOptions();
    options.maxUploadMb = 1;
    TestService service(options);
    const auto session = service.signUp("bulky");
    // 4 + 1536 * 1024 = 1572868 bytes, well over 1 MB. It begins with the Ogg signature so that
    // size is the reason for the refusal.
    const std::string big = "OggS" + std::string(1536 * 1024, 'a');
    httplib::MultipartFormDataItems items { { "title", "Too big", "", "" },
        { "audio", big, "big.ogg", "application/octet-stream" } };
    const auto answer = TestService::read(service.client().Post(
        api("upload.php").c_str(), { { "Authorization", "Bearer " + session.accessToken } }, items));
    EXPECT_EQ(answer.status, 413);
    EXPECT_NE(answer.error().find("1 MB"), std::string::npos) << answer.raw;
    EXPECT_TRUE(std::filesystem::is_empty(service.backend().media.stagingDir()));
    // This service has its own folder and no track was created in it, so the folder can be
    // expected empty outright.
    EXPECT_TRUE(std::filesystem::is_empty(service.backend().media.audioDir()));
}

namespace {

// Polls every 10 ms for about five seconds at most. `done` is called once more at the end, even
// after it has held, so it must be safe to repeat and keep its answer.
template<typename Predicate> bool waitFor(Predicate done)
{
    for (int i = 0; i < 500 && !done(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return done();
}

// Counts the direct entries only; the folder must exist, or the iterator throws.
std::ptrdiff_t filesIn(const std::filesystem::path &dir)
{
    return std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator());
}

} // namespace

// A client that gives up half way through the audio (a cancelled upload, a
// dropped connection) leaves no track, no stored file and nothing staged.
TEST_F(Media, AbortedUploadLeavesNothing)
{
    // `at` throws when the profile has no track list, so a failed request is not mistaken for zero
    // tracks.
    const auto tracksOf = [] {
        return service->get(api("profile.php?id=" + std::to_string(uploader.userId)), uploader.accessToken)
            .body.at("tracks")
            .size();
    };
    const auto tracksBefore = tracksOf();
    const auto audioFilesBefore = filesIn(service->backend().media.audioDir());
    const std::string boundary = "----half-way";
    std::string body;
    for (const auto &[name, value] : { std::pair { "title", "Never finished" }, { "visibility", "public" } })
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value
            + "\r\n";
    // The audio part is left open: half of the bytes and no closing boundary.
    body += "--" + boundary
        + "\r\nContent-Disposition: form-data; name=\"audio\"; filename=\"loop.ogg\"\r\n"
          "Content-Type: application/octet-stream\r\n\r\n"
        + audio.substr(0, audio.size() / 2);
    // Announces the size of the whole audio and 4096 bytes beyond what is sent, so the service
    // keeps waiting for more and cannot take the upload as complete.
    const std::string head = "POST " + api("upload.php") + " HTTP/1.1\r\nHost: 127.0.0.1\r\n"
        + "Authorization: Bearer " + uploader.accessToken + "\r\n"
        + "Content-Type: multipart/form-data; boundary=" + boundary + "\r\n"
        + "Content-Length: " + std::to_string(body.size() + audio.size() + 4096) + "\r\n\r\n";

    RawConnection connection(service->service().port());
    ASSERT_TRUE(connection.connected());
    ASSERT_TRUE(connection.send(head + body));
    // The audio is streamed to the staging folder as it comes.
    ASSERT_TRUE(waitFor([&] { return !std::filesystem::is_empty(service->backend().media.stagingDir()); }));
    // Closed only once a staged file has been seen; otherwise the checks below could pass because
    // nothing had arrived yet.
    connection.close();

    // The service notices the closed connection in its own time, so this waits. The stored files
    // and tracks are compared afterwards, when the upload has been given up.
    EXPECT_TRUE(waitFor([&] { return std::filesystem::is_empty(service->backend().media.stagingDir()); }))
        << "the half-received file is deleted";
    EXPECT_EQ(filesIn(service->backend().media.audioDir()), audioFilesBefore);
    EXPECT_EQ(tracksOf(), tracksBefore);
}

// --audio-cut-after: an audio answer ends after that many bytes of its body,
// its connection closed, however it was asked for; a resumed request gets
// the next bytes, cut again. Pictures are served whole.
TEST(AudioCut, AnswersEndAfterTheCutAndResumeFromThere)
{
    Options options = TestService::quietOptions();
    options.audioCutAfterBytes = 1000;
    TestService service(options);
    const Session owner = service.signUp("cutter");
    const auto trackId = service.createTrack(owner.userId, "Cut short");
    const auto track = service.get(api("track.php?id=" + std::to_string(trackId)), owner.accessToken);
    const std::string path
        = track.body["track"]["audio_url"].get<std::string>().substr(service.baseUrl().size());
    const std::string audio
        = fileBytes(service.backend().media.audioDir() / path.substr(path.rfind('/') + 1));
    // Both rounds must be cut before the end of the file. The second covers bytes 1000 to 1999, so
    // exactly 2000 bytes would let it finish as a whole answer.
    ASSERT_GT(audio.size(), 2000u);

    for (const std::size_t from : { std::size_t(0), std::size_t(1000) }) {
        RawConnection connection(service.service().port());
        ASSERT_TRUE(connection.send("GET " + path
            + " HTTP/1.1\r\nHost: 127.0.0.1\r\nRange: bytes=" + std::to_string(from) + "-\r\n\r\n"));
        // The head announces the whole rest; the body stops at the cut.
        const WireAnswer answer = connection.readAnswer();
        EXPECT_EQ(answer.status, 0); // no whole answer
        // For a file of 5000 bytes the second round announces 4000 and delivers 1000, which is how
        // a player can tell that the answer was cut.
        EXPECT_NE(
            answer.head.find("content-length: " + std::to_string(audio.size() - from)), std::string::npos)
            << answer.head;
        // The unfinished answer is left here with its head, so the body starts four characters
        // after the blank line is found. Comparing all that follows catches bytes too many as well
        // as too few.
        const std::string &received = connection.unread();
        EXPECT_EQ(received.substr(received.find("\r\n\r\n") + 4), audio.substr(from, 1000));
    }
}
