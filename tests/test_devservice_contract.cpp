// The local development service's answers to the requests the application
// sends (those test_api pins for each typed call), through the journey of a
// user: every answer member a screen reads must be there, with the type the
// decoders expect. The answers are taken as read, before any record is made.

#include "DevServiceProcess.h"
#include "RawApi.h"
#include "Requirements.h"
#include "TaskRunner.h"
#include "api/Api.h"
#include "api/ApiException.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <initializer_list>
#include <utility>

namespace {

// An Optional kind also accepts null, but the member itself must still be there, since conforms()
// looks for the key before it looks at the kind. Integer is narrower than Number: a JSON 3 passes
// both, while 3.0 passes only Number.
enum class Kind { Integer, Number, Text, OptionalText, Flag, Array, Object, OptionalObject };

const char *kindName(Kind kind)
{
    // No default case, so that a compiler which checks switches over enums can point here, and in
    // hasKind(), when a Kind is added. The return after the switch is for a value outside the
    // enum.
    switch (kind) {
    case Kind::Integer:
        return "an integer";
    case Kind::Number:
        return "a number";
    case Kind::Text:
        return "text";
    case Kind::OptionalText:
        return "text or null";
    case Kind::Flag:
        return "a boolean";
    case Kind::Array:
        return "an array";
    case Kind::Object:
        return "an object";
    case Kind::OptionalObject:
        return "an object or null";
    }
    return "?";
}

bool hasKind(const Json &value, Kind kind)
{
    switch (kind) {
    case Kind::Integer:
        return value.is_number_integer();
    case Kind::Number:
        return value.is_number();
    case Kind::Text:
        return value.is_string();
    case Kind::OptionalText:
        return value.is_string() || value.is_null();
    case Kind::Flag:
        return value.is_boolean();
    case Kind::Array:
        return value.is_array();
    case Kind::Object:
        return value.is_object();
    case Kind::OptionalObject:
        return value.is_object() || value.is_null();
    }
    return false;
}

using Members = std::initializer_list<std::pair<const char *, Kind>>;

/// Fails the test unless `object` has every member with its kind.
bool conforms(const Json &object, Members members, const QString &what)
{
    // Tested first, so that an answer of the wrong shape, such as null or an array, gets a message
    // of its own instead of a complaint about its first member.
    if (!object.is_object()) {
        qWarning().noquote() << what << "is not an object:" << QString::fromStdString(object.dump());
        return false;
    }
    // Stops at the first member that is wrong, so one run reports one fault per object. Members
    // that the list doesn't name are let through: the service may send more than the screens read.
    for (const auto &[key, kind] : members) {
        // The order matters: on a const Json, [] with an absent key is undefined, so contains()
        // has to come before the kind is looked at. The dump in the message is cut to 400
        // characters to keep the log readable.
        if (!object.contains(key) || !hasKind(object[key], kind)) {
            qWarning().noquote() << what << "member" << key << "should be" << kindName(kind) << "in"
                                 << QString::fromStdString(object.dump()).left(400);
            return false;
        }
    }
    return true;
}

bool isTimestamp(const Json &value)
{
    // Checks the shape only: "2024-05-01 09:30:00" passes and "2024-05-01T09:30:00Z" does not, yet
    // "2024-99-99 99:99:99" passes too. It is static so that the pattern is built once, not for
    // every record.
    static const QRegularExpression format(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"));
    return value.is_string() && format.match(QString::fromStdString(value.get<std::string>())).hasMatch();
}

bool isArtist(const Json &artist)
{
    return conforms(artist,
        { { "id", Kind::Integer }, { "username", Kind::Text }, { "display_name", Kind::Text },
            { "bio", Kind::Text }, { "avatar_url", Kind::OptionalText }, { "cover_url", Kind::OptionalText },
            { "verified", Kind::Flag }, { "following", Kind::Flag }, { "follower_count", Kind::Integer },
            { "following_count", Kind::Integer }, { "track_count", Kind::Integer } },
        QStringLiteral("artist"));
}

bool isTrack(const Json &track)
{
    // The artist is read only after conforms() has shown that the member is there and is an
    // object; swapping the two sides of the && would read a member that may be absent.
    return conforms(track,
               { { "id", Kind::Integer }, { "play_count", Kind::Integer }, { "like_count", Kind::Integer },
                   { "repost_count", Kind::Integer }, { "comment_count", Kind::Integer },
                   { "title", Kind::Text }, { "slug", Kind::Text }, { "external_source", Kind::Text },
                   { "description", Kind::OptionalText }, { "audio_url", Kind::OptionalText },
                   { "cover_url", Kind::OptionalText }, { "external_url", Kind::OptionalText },
                   { "liked", Kind::Flag }, { "reposted", Kind::Flag }, { "is_soundcloud", Kind::Flag },
                   { "artist", Kind::Object } },
               QStringLiteral("track"))
        && isArtist(track["artist"]);
}

// Takes a plain function pointer, so that the is...() checks can be passed by name. An empty array
// passes, so a test that needs content has to check empty() itself; anything but an array fails.
bool allOf(const Json &array, bool (*check)(const Json &))
{
    if (!array.is_array())
        return false;
    for (const auto &element : array) {
        if (!check(element))
            return false;
    }
    return true;
}

// Says nothing of the playlist's tracks: the entries of library.php are checked with this alone,
// and playlistLifecycle() checks the tracks of a playlist it opened separately.
bool isPlaylist(const Json &playlist)
{
    return conforms(playlist,
        { { "id", Kind::Integer }, { "track_count", Kind::Integer }, { "title", Kind::Text },
            { "description", Kind::Text }, { "visibility", Kind::Text },
            { "cover_url", Kind::OptionalText } },
        QStringLiteral("playlist"));
}

bool isComment(const Json &comment)
{
    return conforms(comment,
               { { "body", Kind::Text }, { "created_at", Kind::Text }, { "user", Kind::Object } },
               QStringLiteral("comment"))
        && isTimestamp(comment["created_at"]) && isArtist(comment["user"]);
}

bool isConversation(const Json &conversation)
{
    // Both nested checks depend on conforms() having passed: "user" is then known to be an object
    // and "last_message_at" to be text, which still has to have the form of a timestamp.
    return conforms(conversation,
               { { "id", Kind::Integer }, { "unread_count", Kind::Integer }, { "user", Kind::Object },
                   { "last_message", Kind::Text }, { "last_message_at", Kind::Text } },
               QStringLiteral("conversation"))
        && isArtist(conversation["user"]) && isTimestamp(conversation["last_message_at"]);
}

bool isMessage(const Json &message)
{
    return conforms(message,
               { { "body", Kind::Text }, { "created_at", Kind::Text }, { "mine", Kind::Flag },
                   { "read", Kind::Flag } },
               QStringLiteral("message"))
        && isTimestamp(message["created_at"]);
}

bool isNotification(const Json &notification)
{
    if (!conforms(notification,
            { { "id", Kind::Integer }, { "type", Kind::Text }, { "message", Kind::Text },
                { "read", Kind::Flag }, { "created_at", Kind::Text }, { "actor", Kind::OptionalObject },
                { "track", Kind::OptionalObject } },
            QStringLiteral("notification")))
        return false;
    // A null actor or track is fine, but one that is there must be usable: the actor a full
    // artist, the track just an id and a title. The track is not put through isTrack(), which
    // would ask for members a notification need not carry.
    if (notification["actor"].is_object() && !isArtist(notification["actor"]))
        return false;
    return !notification["track"].is_object()
        || conforms(notification["track"], { { "id", Kind::Integer }, { "title", Kind::Text } },
            QStringLiteral("track"));
}

bool isSession(const Json &session)
{
    // "last_seen_at" need only be text here; it is not held to the timestamp form that comments,
    // messages and conversations must keep.
    return conforms(session,
        { { "id", Kind::Integer }, { "type", Kind::Text }, { "device", Kind::Text },
            { "current", Kind::Flag }, { "ip_address", Kind::Text }, { "last_seen_at", Kind::Text } },
        QStringLiteral("session"));
}

// Needs an object with a numeric "id"; get() throws on another type. Call it after a check such as
// isTrack() or is_object(), as the tests do with a track they picked.
qint64 idOf(const Json &object)
{
    return object["id"].get<qint64>();
}

QString text(const Json &value)
{
    // Anything but a string becomes a null QString instead of an exception, so a comparison with
    // the expected text fails and shows both values.
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

/// The query that names one record by its id.
QueryItems byId(qint64 id)
{
    return { { QStringLiteral("id"), QString::number(id) } };
}

/// The query of a feed, as the application asks for one.
QueryItems feedQuery()
{
    return { { QStringLiteral("limit"), QStringLiteral("50") } };
}

/// A sign-in with a password, as the application sends it.
QCoro::Task<Json> signIn(Api &api, const QString &identity, const QString &password, const QString &code)
{
    // The code is sent even when it is empty. So the same request serves an account without a
    // second factor and the case in signInWithTwoFactor() where the code is left out.
    return RawApi(api).call(QStringLiteral("login.php"),
        { .auth = false,
            .body = Json { { "identity", identity.toStdString() }, { "password", password.toStdString() },
                { "two_factor_code", code.toStdString() } },
            .method = "POST" });
}

/// The first track of `tracks` with audio, by an artist other than `me`;
/// null when there is none.
Json othersPlayableTrack(const Json &tracks, qint64 me)
{
    // The first match in the feed's order wins. A track whose "audio_url" is null is passed over,
    // and so is one by `me`. The null at the end is a Json null, so callers test the result with
    // is_object() before they take an id from it.
    for (const auto &track : tracks) {
        if (track["audio_url"].is_string() && idOf(track["artist"]) != me)
            return track;
    }
    return nullptr;
}

/// A short silent WAV file: what a person might pick in the upload form.
QByteArray wavBytes()
{
    // 8000 samples at 8000 per second make one second of sound. With two bytes a sample that is
    // 16000 bytes of data, and the whole file comes to 44 + 16000 = 16044 bytes.
    const quint32 samples = 8000;
    // Zero is silence in signed 16-bit samples, so the zero-filled array is already the finished
    // sound.
    QByteArray data(static_cast<int>(samples * 2), '\0');
    QByteArray wav;
    // WAV numbers have their lowest byte first, whatever the machine's own order: 16000 is 0x3E80
    // and is written as 80 3E 00 00.
    const auto le32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            wav.append(char((v >> (8 * i)) & 0xFF));
    };
    const auto le16 = [&](quint16 v) { wav.append(char(v & 0xFF)).append(char(v >> 8)); };
    wav.append("RIFF");
    // The RIFF size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk
    // and 8 for the data chunk's header make 36, and the samples bring it to 16036.
    le32(36 + data.size());
    wav.append("WAVEfmt ");
    // The format chunk has 16 bytes: PCM (1), one channel, 8000 samples a second, 16000 bytes a
    // second, 2 bytes a frame, 16 bits a sample. The fields depend on each other: bytes a second
    // is rate times bytes a frame, so a change to the rate or the sample size must be made in all
    // of them.
    le32(16);
    le16(1);
    le16(1);
    le32(8000);
    le32(16000);
    le16(2);
    le16(16);
    wav.append("data");
    le32(data.size());
    return wav + data;
}

} // namespace

// The functions share one running service, so what one posts is still there for the next. Comment,
// follower and unread counts are therefore compared with a value read earlier in the same
// function, not with a fixed number. A function that ends or renews a session signs in anew for
// it, so that m_api and m_second stay signed in.
class DevServiceContractTest : public QObject
{
    Q_OBJECT

    DevServiceProcess m_service;
    // Empty until initTestCase() has started the service; an Api made before that would have no
    // address to ask.
    QUrl m_baseUrl;
    // The secret of the two-factor demo account in base32, read from the service's banner and
    // turned into a code by currentCode() whenever one is needed.
    QString m_twoFactorKey;
    // What every function may use, made before any runs, so that each runs
    // alone or in any order.
    Api *m_api = nullptr; // the demo account
    Api *m_second = nullptr; // the two-factor demo account
    // Known in advance so that tests can tell their own account from others: it rules out the
    // account's own tracks in othersPlayableTrack() and is who the second account writes back to.
    qint64 m_myId = 0;
    qint64 m_secondId = 0;
    qint64 m_trackId = 0; // a track of someone else, with audio
    qint64 m_artistId = 0;

    // Opens a new session on each call, also for an account that is already signed in. The Api
    // belongs to the test object and lives until that goes, so callers must not delete it. Both
    // demo accounts have the same password; only the two-factor one needs `code`.
    Api *signedIn(const QString &identity, const QString &code = QString())
    {
        auto *api = new Api(m_baseUrl, this);
        const Json answer = testing::wait(signIn(*api, identity, QStringLiteral("vorsai-demo"), code));
        api->setAccessToken(QString::fromStdString(answer["access_token"].get<std::string>()));
        api->setRefreshToken(QString::fromStdString(answer["refresh_token"].get<std::string>()));
        return api;
    }

    // Asks oathtool for the code of this moment. A time-based code soon runs out, so call this
    // right before signing in and don't keep the result.
    QString currentCode()
    {
        QProcess oathtool;
        oathtool.start(
            QStringLiteral("oathtool"), { QStringLiteral("--totp"), QStringLiteral("-b"), m_twoFactorKey });
        // waitForFinished() also returns false when the program could not be started. qFatal()
        // ends the run, because QVERIFY leaves its function with a plain return and so can't be
        // used in one that returns a value.
        if (!oathtool.waitForFinished(10000) || oathtool.exitCode() != 0)
            qFatal("oathtool failed");
        return QString::fromUtf8(oathtool.readAllStandardOutput()).trimmed();
    }

private Q_SLOTS:
    // The order is fixed: the address and the banner exist only once the service runs, the second
    // account needs the key from the banner, and the track is chosen with the first account's id.
    // When this function fails or skips, Qt Test runs none of the test functions.
    void initTestCase()
    {
#ifndef VORSAI_DEVSERVICE_EXECUTABLE
        VORSAI_SKIP_WITHOUT("the development service in this build");
#else
        QVERIFY(m_service.start(QStringLiteral(VORSAI_DEVSERVICE_EXECUTABLE)));
        m_baseUrl = m_service.baseUrl();
        // The group takes in the base32 alphabet only, so the key ends at the first other
        // character: "two-factor key: ABCD2345 (demo)" would give ABCD2345.
        const auto key
            = QRegularExpression(QStringLiteral("two-factor key: ([A-Z2-7]+)")).match(m_service.banner());
        QVERIFY(key.hasMatch());
        m_twoFactorKey = key.captured(1);

        m_api = signedIn(QStringLiteral("demo"));
        m_myId = idOf(testing::wait(RawApi(*m_api).get("me.php"))["user"]);
        m_second = signedIn(QStringLiteral("demo2fa"), currentCode());
        m_secondId = idOf(testing::wait(RawApi(*m_second).get("me.php"))["user"]);
        const Json discover = testing::wait(RawApi(*m_api).get("feed.php", feedQuery()));
        // A feed without a suitable track gives null, and the check below then stops the run
        // before idOf() would throw on it.
        const Json track = othersPlayableTrack(discover["tracks"], m_myId);
        QVERIFY(track.is_object());
        m_trackId = idOf(track);
        m_artistId = idOf(track["artist"]);
#endif
    }

    void signInWithPassword()
    {
        Api *api = signedIn(QStringLiteral("demo"));
        const Json me = testing::wait(RawApi(*api).get("me.php"));
        QVERIFY(isArtist(me["user"]));
        QVERIFY(idOf(me["user"]) > 0);
        QCOMPARE(idOf(me["user"]), m_myId);

        // An Api without tokens, so that the refusal can only be about the password that was sent.
        Api stranger(m_baseUrl);
        const auto refused = testing::failureOf<ApiException>(
            signIn(stranger, QStringLiteral("demo"), QStringLiteral("wrong password"), QString()));
        QVERIFY(refused);
        QCOMPARE(refused->statusCode(), 401);
    }

    void signInWithTwoFactor()
    {
        Api api(m_baseUrl);
        const auto refused = testing::failureOf<ApiException>(
            signIn(api, QStringLiteral("demo2fa"), QStringLiteral("vorsai-demo"), QString()));
        QVERIFY(refused);
        QCOMPARE(refused->statusCode(), 401);
        // A wrong password is answered with 401 as well, so the message is what tells a missing
        // code from it. It is compared in lower case, so that its capitals may change.
        QVERIFY(refused->message().toLower().contains(QStringLiteral("two-factor")));
        Api *second = signedIn(QStringLiteral("demo2fa"), currentCode());
        const Json me = testing::wait(RawApi(*second).get("me.php"));
        QVERIFY(isArtist(me["user"]));
        QCOMPARE(idOf(me["user"]), m_secondId);
    }

    void refreshRotatesTokens()
    {
        Api *api = signedIn(QStringLiteral("demo"));
        // Kept before the first refresh and captured by value, so that both calls below send the
        // very same token.
        const QString oldRefresh = api->refreshToken();
        const auto refresh = [api, oldRefresh] {
            return RawApi(*api).call(QStringLiteral("refresh.php"),
                { .auth = false,
                    .body = Json { { "refresh_token", oldRefresh.toStdString() } },
                    .method = "POST" });
        };
        const Json answer = testing::wait(refresh());
        QVERIFY(answer["access_token"].is_string() && answer["refresh_token"].is_string());
        // A refresh must hand out a different token and use up the old one: the first call
        // succeeds and the second, with the old token, must fail.
        QVERIFY(QString::fromStdString(answer["refresh_token"].get<std::string>()) != oldRefresh);
        QVERIFY(testing::failureOf<ApiException>(refresh()));
    }

    void feeds()
    {
        const Json home = testing::wait(RawApi(*m_api).get("home.php"));
        // allOf() accepts an empty list, hence the separate check: the demo account has to follow
        // someone with tracks, or the home screen would go untested.
        QVERIFY(allOf(home["following"], isTrack));
        QVERIFY(!home["following"].empty());
        const Json trending = testing::wait(RawApi(*m_api).get("trending.php", feedQuery()));
        QVERIFY(allOf(trending["tracks"], isTrack));
        QVERIFY(!trending["tracks"].empty());
        const Json discover = testing::wait(RawApi(*m_api).get("feed.php", feedQuery()));
        QVERIFY(allOf(discover["tracks"], isTrack));
        // At least one track in the feed must be marked as from SoundCloud, so that this kind is
        // among those checked. Reading the flag with get() is sound here because isTrack() has
        // shown it to be a boolean.
        bool soundCloudSeen = false;
        for (const auto &track : discover["tracks"])
            soundCloudSeen = soundCloudSeen || track["is_soundcloud"].get<bool>();
        QVERIFY(soundCloudSeen);
        // Someone else's track to play, comment on and like.
        const Json playable = othersPlayableTrack(discover["tracks"], m_myId);
        QVERIFY(playable.is_object());
        QVERIFY(idOf(playable) > 0);
    }

    void trackWithComments()
    {
        const Json answer = testing::wait(RawApi(*m_api).get("track.php", byId(m_trackId)));
        QVERIFY(isTrack(answer["track"]));
        QVERIFY(allOf(answer["comments"], isComment));
        const int comments = answer["track"]["comment_count"].get<int>();

        // The dash in the text is not ASCII, so reading it back further down also shows that UTF-8
        // survives the way to the service and back.
        const Json posted = testing::wait(RawApi(*m_api).post(
            "comment.php", { { "track_id", m_trackId }, { "body", "Great groove — from the test" } }));
        QVERIFY(isComment(posted["comment"]));
        QCOMPARE(idOf(posted["comment"]["user"]), m_myId);
        const Json again = testing::wait(RawApi(*m_api).get("track.php", byId(m_trackId)));
        QCOMPARE(again["track"]["comment_count"].get<int>(), comments + 1);
        // Comments come oldest first, so the new one must be the last.
        QCOMPARE(text(again["comments"].back()["body"]), QStringLiteral("Great groove — from the test"));
    }

    void likeAndRepost()
    {
        const Json before = testing::wait(RawApi(*m_api).get("track.php", byId(m_trackId)))["track"];
        // Switches the like over and then back, so that both directions are tried whatever the
        // state was at the start: false gives true, then false. The track ends as it began.
        for (const bool active : { !before["liked"].get<bool>(), before["liked"].get<bool>() }) {
            const Json liked = testing::wait(
                RawApi(*m_api).post("like.php", { { "track_id", m_trackId }, { "active", active } }));
            QVERIFY(isTrack(liked["track"]));
            QCOMPARE(liked["track"]["liked"].get<bool>(), active);
        }
        const Json reposted = testing::wait(
            RawApi(*m_api).post("repost.php", { { "track_id", m_trackId }, { "active", true } }));
        QVERIFY(isTrack(reposted["track"]));
        QVERIFY(reposted["track"]["reposted"].get<bool>());
        // No exact count: the repost is set, not switched, and the track may have been reposted
        // before, in which case the number does not move.
        QVERIFY(reposted["track"]["repost_count"].get<int>() >= 1);
    }

    void profileAndFollow()
    {
        const Json profile = testing::wait(RawApi(*m_api).get("profile.php", byId(m_artistId)));
        QVERIFY(isArtist(profile["user"]));
        // The name of the list is the failure message; without it a failure would not say which of
        // the three was wrong.
        for (const char *list : { "tracks", "reposts", "likes" })
            QVERIFY2(allOf(profile[list], isTrack), list);
        const bool following = profile["user"]["following"].get<bool>();
        const int followers = profile["user"]["follower_count"].get<int>();
        const Json followed = testing::wait(
            RawApi(*m_api).post("follow.php", { { "user_id", m_artistId }, { "active", !following } }));
        QVERIFY(isArtist(followed["user"]));
        QCOMPARE(followed["user"]["following"].get<bool>(), !following);
        // The count moves with the switch: of 10 followers, 9 are left when the account was
        // following and 11 are there when it was not. The new state is left in place.
        QCOMPARE(followed["user"]["follower_count"].get<int>(), followers + (following ? -1 : 1));
    }

    void search()
    {
        // A single common letter, so that the one query finds both tracks and artists.
        const Json answer
            = testing::wait(RawApi(*m_api).get("search.php", { { "q", "a" }, { "limit", "30" } }));
        QVERIFY(allOf(answer["tracks"], isTrack));
        QVERIFY(allOf(answer["artists"], isArtist));
        QVERIFY(!answer["tracks"].empty());
        QVERIFY(!answer["artists"].empty());
    }

    void libraryAndListens()
    {
        // Posting a track to library.php records a listen. The list of recent plays has the newest
        // first, so the track must then be at index 0.
        testing::wait(RawApi(*m_api).post("library.php", { { "track_id", m_trackId } }));
        const Json library = testing::wait(RawApi(*m_api).get("library.php"));
        for (const char *list : { "likes", "reposts", "recently_played" })
            QVERIFY2(allOf(library[list], isTrack), list);
        QVERIFY(allOf(library["playlists"], isPlaylist));
        QCOMPARE(idOf(library["recently_played"][0]), m_trackId);
    }

    void playlistLifecycle()
    {
        testing::wait(RawApi(*m_api).post("playlists.php",
            { { "action", "create" }, { "title", "Contract mix" }, { "visibility", "private" } }));
        // The id is looked up by title in the library, since the answer to "create" is not read
        // here. It stays 0 when no playlist has the title, which the check after the loop catches.
        qint64 playlistId = 0;
        const Json library = testing::wait(RawApi(*m_api).get("library.php"));
        for (const auto &playlist : library["playlists"]) {
            if (playlist["title"] == "Contract mix")
                playlistId = idOf(playlist);
        }
        QVERIFY(playlistId > 0);
        testing::wait(RawApi(*m_api).post("playlists.php",
            { { "action", "add" }, { "playlist_id", playlistId }, { "track_id", m_trackId } }));
        Json playlist = testing::wait(RawApi(*m_api).get("playlists.php", byId(playlistId)))["playlist"];
        QVERIFY(isPlaylist(playlist));
        QVERIFY(allOf(playlist["tracks"], isTrack));
        QCOMPARE(playlist["track_count"].get<int>(), 1);
        QCOMPARE(text(playlist["visibility"]), QStringLiteral("private"));

        testing::wait(RawApi(*m_api).post("playlists.php",
            { { "action", "remove" }, { "playlist_id", playlistId }, { "track_id", m_trackId } }));
        // Read again from the service, because the copy above still holds the track that was just
        // removed.
        playlist = testing::wait(RawApi(*m_api).get("playlists.php", byId(playlistId)))["playlist"];
        QVERIFY(playlist["tracks"].empty());
        testing::wait(
            RawApi(*m_api).post("playlists.php", { { "action", "delete" }, { "playlist_id", playlistId } }));
        // The deleted playlist must be answered with 404, not with an empty one.
        const auto gone
            = testing::failureOf<ApiException>(RawApi(*m_api).get("playlists.php", byId(playlistId)));
        QVERIFY(gone);
        QCOMPARE(gone->statusCode(), 404);
    }

    void uploadWithCover()
    {
        QTemporaryDir files;
        const QString audioPath = files.filePath(QStringLiteral("Contract Take.wav"));
        QFile audio(audioPath);
        QVERIFY(audio.open(QIODevice::WriteOnly));
        audio.write(wavBytes());
        // Closing writes out what is still buffered; otherwise the upload could read a file that
        // is cut short.
        audio.close();
        const QString coverPath = files.filePath(QStringLiteral("cover.png"));
        QImage cover(64, 64, QImage::Format_RGB32);
        cover.fill(QColor(0x16, 0x8c, 0xff));
        QVERIFY(cover.save(coverPath));

        const Json answer = testing::wait(RawApi(*m_api).upload(TrackUpload { .audioPath = audioPath,
            .coverPath = coverPath,
            .title = QStringLiteral("Contract Take"),
            .description = QStringLiteral("Uploaded"),
            .genre = QStringLiteral("Test"),
            .tags = QString(),
            .visibility = QStringLiteral("public"),
            .trackType = QStringLiteral("original"),
            .downloadsEnabled = false }));
        QVERIFY(isTrack(answer["track"]));
        QVERIFY(answer["message"].is_string());
        QVERIFY(answer["track"]["audio_url"].is_string());
        // rfind() with position 0 looks at the start only, so this means "begins with": the
        // cover's address must be a full one on this service, not a bare path.
        QVERIFY(answer["track"]["cover_url"].get<std::string>().rfind(m_baseUrl.toString().toStdString(), 0)
            == 0);
        const Json uploads = testing::wait(RawApi(*m_api).get("profile.php", byId(m_myId)))["tracks"];
        // The profile lists the newest upload first.
        QCOMPARE(idOf(uploads[0]), idOf(answer["track"]));
    }

    void messagesBothWays()
    {
        const Json sent = testing::wait(RawApi(*m_api).post(
            "send-message.php", { { "user_id", m_secondId }, { "body", "Hello from the test" } }));
        QVERIFY(sent["conversation_id"].is_number_integer());
        QVERIFY(isMessage(sent["message"]));
        QVERIFY(sent["message"]["mine"].get<bool>());
        const qint64 conversationId = sent["conversation_id"].get<qint64>();

        // The inbox is read before the conversation is opened, since opening it marks its messages
        // as read and would take them out of the unread count.
        const Json inbox = testing::wait(RawApi(*m_second).get("messages.php"));
        QVERIFY(allOf(inbox["conversations"], isConversation));
        QVERIFY(inbox["unread_count"].is_number_integer());
        QVERIFY(inbox["unread_count"].get<int>() >= 1);
        const Json thread = testing::wait(RawApi(*m_second).get("conversation.php", byId(conversationId)));
        QVERIFY(allOf(thread["messages"], isMessage));
        QCOMPARE(text(thread["messages"].back()["body"]), QStringLiteral("Hello from the test"));
        // "mine" depends on who asks: the message that was the sender's own above is not the
        // receiver's.
        QVERIFY(!thread["messages"].back()["mine"].get<bool>());

        const int myUnread = testing::wait(RawApi(*m_api).get("messages.php"))["unread_count"].get<int>();
        const Json reply = testing::wait(
            RawApi(*m_second).post("send-message.php", { { "user_id", m_myId }, { "body", "Got it" } }));
        // The reply must land in the same conversation, not open a second one for the other
        // direction.
        QCOMPARE(reply["conversation_id"].get<qint64>(), conversationId);
        QCOMPARE(testing::wait(RawApi(*m_api).get("messages.php"))["unread_count"].get<int>(), myUnread + 1);
        const Json mine = testing::wait(RawApi(*m_api).get("conversation.php", byId(conversationId)));
        // The last two messages are the greeting and the reply, so size() - 2 is the greeting,
        // this account's own. With just those two that is index 0. It counts as read because the
        // second account opened the conversation above.
        QVERIFY(mine["messages"][mine["messages"].size() - 2]["read"].get<bool>()); // the other side read it
    }

    void notificationsMarkedRead()
    {
        const Json list = testing::wait(RawApi(*m_api).get("notifications.php"));
        QVERIFY(allOf(list["notifications"], isNotification));
        const int unread = list["unread_count"].get<int>();
        QVERIFY(unread >= 1);
        qint64 unreadId = 0;
        for (const auto &notification : list["notifications"]) {
            // There is no break, so the last unread notification in the list is the one taken. The
            // check on `unread` above makes sure that there is something to mark.
            if (!notification["read"].get<bool>())
                unreadId = idOf(notification);
        }
        testing::wait(RawApi(*m_api).post("notifications.php", { { "id", unreadId } }));
        QCOMPARE(
            testing::wait(RawApi(*m_api).get("notifications.php"))["unread_count"].get<int>(), unread - 1);
        // With an id, one notification is marked; with an empty object, all that are left. From 3
        // unread the count goes to 2 and then to 0.
        testing::wait(RawApi(*m_api).post("notifications.php", Json::object()));
        QCOMPARE(testing::wait(RawApi(*m_api).get("notifications.php"))["unread_count"].get<int>(), 0);
    }

    void accountAndVerification()
    {
        const Json account = testing::wait(RawApi(*m_api).get("account.php"));
        QVERIFY(conforms(account["user"],
            { { "display_name", Kind::Text }, { "bio", Kind::Text }, { "email", Kind::Text } },
            QStringLiteral("account")));
        // The new name stays on the demo account afterwards. Other functions recognise the account
        // by its id, so they don't notice.
        const Json updated = testing::wait(RawApi(*m_api).post("account.php",
            { { "action", "update_profile" }, { "display_name", "Avery Tested" },
                { "bio", "Bio from the contract test" }, { "email", "avery@vorsai.test" } }));
        QVERIFY(updated["message"].is_string());
        QCOMPARE(text(testing::wait(RawApi(*m_api).get("account.php"))["user"]["display_name"]),
            QStringLiteral("Avery Tested"));

        const Json verification = testing::wait(RawApi(*m_api).get("verification.php"));
        QVERIFY(verification["verified"].is_boolean());
        // Null stands for no request made yet; once one is posted, the answer must hold a request
        // with its status and note.
        QVERIFY(verification["request"].is_object() || verification["request"].is_null());
        const Json requested
            = testing::wait(RawApi(*m_api).post("verification.php", { { "reason", "Weekly releases" } }));
        QVERIFY(conforms(requested["request"], { { "status", Kind::Text }, { "admin_note", Kind::Text } },
            QStringLiteral("request")));
        QCOMPARE(text(requested["request"]["status"]), QStringLiteral("pending"));
        QVERIFY(requested["message"].is_string());
    }

    void sessionsRevoked()
    {
        // Makes sure that there is a session besides the current one to revoke, even when this
        // function runs alone.
        Api *other = signedIn(QStringLiteral("demo"));
        const Json security = testing::wait(RawApi(*m_api).get("security.php"));
        QVERIFY(security["two_factor_enabled"].is_boolean());
        QVERIFY(security["has_password"].get<bool>());
        QVERIFY(allOf(security["sessions"], isSession));
        int current = 0;
        // Starts as null and ends as the last session in the list that is not the current one.
        // m_api's own is never picked, since revoking that would sign out the Api the other
        // functions use.
        Json revocable;
        for (const auto &session : security["sessions"]) {
            current += session["current"].get<bool>() ? 1 : 0;
            if (!session["current"].get<bool>())
                revocable = session;
        }
        QCOMPARE(current, 1);
        QVERIFY(revocable.is_object());
        const Json revoked = testing::wait(RawApi(*m_api).post("security.php",
            { { "action", "revoke_session" }, { "id", revocable["id"] }, { "type", revocable["type"] } }));
        QVERIFY(allOf(revoked["sessions"], isSession));
        QCOMPARE(revoked["sessions"].size(), security["sessions"].size() - 1);

        const Json others
            = testing::wait(RawApi(*m_api).post("security.php", { { "action", "revoke_others" } }));
        // Only the asking session is left. This ends the sessions that other functions opened for
        // the demo account, but those don't use them again, and m_second belongs to another
        // account.
        QCOMPARE(others["sessions"].size(), size_t(1));
        // `other` must be refused whichever of the two steps ended its session: it may have been
        // the one picked from the list.
        const auto signedOut = testing::failureOf<ApiException>(RawApi(*other).get("me.php"));
        QVERIFY(signedOut);
        QCOMPARE(signedOut->statusCode(), 401);
    }

    void updateCheck()
    {
        // No sign-in on purpose: the update check has to answer someone who has no session.
        Api api(m_baseUrl);
        const Json update
            = testing::wait(RawApi(api).call(QStringLiteral("windows-update.php"), { .auth = false }));
        QVERIFY(conforms(update,
            { { "latest_version", Kind::Text }, { "release_notes", Kind::Text },
                { "download_url", Kind::Text } },
            QStringLiteral("update")));
    }

    // A session of its own: the one every other function uses stays.
    void signOut()
    {
        Api *api = signedIn(QStringLiteral("demo"));
        testing::wait(RawApi(*api).post("logout.php", Json::object()));
        const auto refused = testing::failureOf<ApiException>(RawApi(*api).get("me.php"));
        QVERIFY(refused);
        QCOMPARE(refused->statusCode(), 401);
    }
};

// No GUI application is needed: QImage, which draws the cover in uploadWithCover(), works without
// one, whereas a QPixmap would not.
VORSAI_TEST_GUILESS_MAIN(DevServiceContractTest)
#include "test_devservice_contract.moc"
