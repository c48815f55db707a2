/*
 * Checks the client's API layer in both directions against a scripted HTTP service: what the typed
 * calls put on the wire, and which values or exceptions come out of the answers. A test usually
 * scripts an answer for one endpoint, runs the coroutine to its end and then reads the requests
 * the service recorded. The mapping and character set tests go through RawApi instead of the typed
 * calls, so they see the parsed JSON itself. An answer that arrives but cannot be used is expected
 * as ApiException, a connection that fails or breaks as TransportError.
 */
#include "FakeService.h"
#include "LogLines.h"
#include "RawApi.h"
#include "TaskRunner.h"
#include "api/Api.h"
#include "api/ApiException.h"
#include "api/Endpoints.h"

#include <QTest>
#include <functional>

using Call = std::function<QCoro::Task<>(Api &)>;
// Needed for the data column that holds the calls. As a Call returns a task without a value, calls
// with different results fit into one column.
Q_DECLARE_METATYPE(Call)

namespace {

/// A session of the account page, as the service listed it.
SignInSession listedSession()
{
    SignInSession session;
    // One number and one text on purpose: the revokeSession row expects 12 without quotes and
    // "web" with them.
    session.id = WireValue::of(12);
    session.type = WireValue::of("web");
    return session;
}

} // namespace

class ApiTest : public QObject
{
    Q_OBJECT

    FakeService *m_service = nullptr;
    Api *m_api = nullptr;

private Q_SLOTS:
    // Runs before every test function and every data row, so recorded requests and tokens do not
    // carry over from one row to the next.
    void init()
    {
        // The service comes first because the client is built from its base URL.
        m_service = new FakeService(this);
        m_api = new Api(m_service->baseUrl(), this);
    }
    void cleanup()
    {
        // The client goes before the service it talks to. Deleting a child also takes it off its
        // parent, so the test object does not delete either a second time.
        delete m_api;
        delete m_service;
    }

    // What every typed call sends: method, path, query text as sent, body byte
    // for byte, and whether the bearer token goes with it; and that it takes
    // the answer.
    void endpointShapes_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QByteArray>("rawQuery");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("sendsToken");

        // Columns are filled by position, and the typed parameters turn the literals into what the
        // columns declare: a bare literal streamed into a row becomes a QString, which does not
        // fit a QByteArray column.
        auto row = [](const char *name, Call call, QByteArray method, QString endpoint, QByteArray query,
                       QByteArray body, bool token) {
            QTest::newRow(name) << call << method << endpoint << query << body << token;
        };
        // The spaces around the password must survive, and an empty second-factor code is sent as
        // "" rather than left out.
        row(
            "signIn",
            [](Api &a) { return testing::ended(endpoints::signIn(&a, "dj@example.com", " pass word ", "")); },
            "POST", "login.php", "",
            R"({"identity":"dj@example.com","password":" pass word ","two_factor_code":""})", false);
        // The value in the body is the refresh token that endpointShapes sets on the client; the
        // call itself takes no token.
        row(
            "refresh", [](Api &a) { return testing::ended(endpoints::refresh(&a)); }, "POST", "refresh.php",
            "", R"({"refresh_token":"refresh-1"})", false);
        // A POST with nothing to say still carries an empty JSON object, not an empty body.
        row(
            "signOut", [](Api &a) { return testing::ended(endpoints::signOut(&a)); }, "POST", "logout.php",
            "", "{}", true);
        row(
            "exchangeSocialCode",
            [](Api &a) { return testing::ended(endpoints::exchangeSocialCode(&a, "c0de")); }, "POST",
            "social-exchange.php", "", R"({"code":"c0de"})", false);
        row(
            "me", [](Api &a) { return testing::ended(endpoints::me(&a)); }, "GET", "me.php", "", "", true);
        row(
            "homeFeed", [](Api &a) { return testing::ended(endpoints::homeFeed(&a)); }, "GET", "home.php", "",
            "", true);
        // The caller passes no limit; the call adds it to the query by itself, as the trending row
        // does too.
        row(
            "discoverFeed", [](Api &a) { return testing::ended(endpoints::discoverFeed(&a)); }, "GET",
            "feed.php", "limit=50", "", true);
        row(
            "trendingFeed", [](Api &a) { return testing::ended(endpoints::trendingFeed(&a)); }, "GET",
            "trending.php", "limit=50", "", true);
        // A space becomes "+", so a real plus has to go out as %2B or it would be read as a space.
        // "&" becomes %26, as it would otherwise start a new parameter, and "é" becomes its two
        // UTF-8 bytes, %C3%A9.
        row(
            "search", [](Api &a) { return testing::ended(endpoints::search(&a, "deep house & café+")); },
            "GET", "search.php", "q=deep+house+%26+caf%C3%A9%2B&limit=30", "", true);
        row(
            "track", [](Api &a) { return testing::ended(endpoints::track(&a, 42)); }, "GET", "track.php",
            "id=42", "", true);
        // The same request as for `track`: the two calls differ in what they take from the answer,
        // not in what they ask.
        row(
            "trackPage", [](Api &a) { return testing::ended(endpoints::trackPage(&a, 42)); }, "GET",
            "track.php", "id=42", "", true);
        // The body carries the wanted state rather than a request to flip it; this row sends false
        // and the repost row true.
        row(
            "like", [](Api &a) { return testing::ended(endpoints::like(&a, 7, false)); }, "POST", "like.php",
            "", R"({"track_id":7,"active":false})", true);
        row(
            "repost", [](Api &a) { return testing::ended(endpoints::repost(&a, 7, true)); }, "POST",
            "repost.php", "", R"({"track_id":7,"active":true})", true);
        // Quotes inside the text have to be escaped: the body on the wire is
        // {"track_id":7,"body":"Nice \"drop\""}.
        row(
            "comment", [](Api &a) { return testing::ended(endpoints::comment(&a, 7, "Nice \"drop\"")); },
            "POST", "comment.php", "", "{\"track_id\":7,\"body\":\"Nice \\\"drop\\\"\"}", true);
        row(
            "profile", [](Api &a) { return testing::ended(endpoints::profile(&a, 9)); }, "GET", "profile.php",
            "id=9", "", true);
        // Uploads are read from the profile answer, so the request equals that of the row above.
        row(
            "uploads", [](Api &a) { return testing::ended(endpoints::uploads(&a, 9)); }, "GET", "profile.php",
            "id=9", "", true);
        row(
            "follow", [](Api &a) { return testing::ended(endpoints::follow(&a, 9, true)); }, "POST",
            "follow.php", "", R"({"user_id":9,"active":true})", true);
        row(
            "library", [](Api &a) { return testing::ended(endpoints::library(&a)); }, "GET", "library.php",
            "", "", true);
        // Shares library.php with the reading call above; the method and the body tell the two
        // apart.
        row(
            "recordListen", [](Api &a) { return testing::ended(endpoints::recordListen(&a, 5)); }, "POST",
            "library.php", "", R"({"track_id":5})", true);
        row(
            "createPlaylist",
            [](Api &a) { return testing::ended(endpoints::createPlaylist(&a, "Late night", "private")); },
            "POST", "playlists.php", "", R"({"action":"create","title":"Late night","visibility":"private"})",
            true);
        row(
            "playlist", [](Api &a) { return testing::ended(endpoints::playlist(&a, 3)); }, "GET",
            "playlists.php", "id=3", "", true);
        // Two different ids, 3 and 11, so that playlist and track changing places in the body
        // would show.
        row(
            "removeFromPlaylist",
            [](Api &a) { return testing::ended(endpoints::removeFromPlaylist(&a, 3, 11)); }, "POST",
            "playlists.php", "", R"({"action":"remove","playlist_id":3,"track_id":11})", true);
        row(
            "deletePlaylist", [](Api &a) { return testing::ended(endpoints::deletePlaylist(&a, 3)); }, "POST",
            "playlists.php", "", R"({"action":"delete","playlist_id":3})", true);
        row(
            "conversations", [](Api &a) { return testing::ended(endpoints::conversations(&a)); }, "GET",
            "messages.php", "", "", true);
        row(
            "conversation", [](Api &a) { return testing::ended(endpoints::conversation(&a, 8)); }, "GET",
            "conversation.php", "id=8", "", true);
        row(
            "sendMessage", [](Api &a) { return testing::ended(endpoints::sendMessage(&a, 9, "hi")); }, "POST",
            "send-message.php", "", R"({"user_id":9,"body":"hi"})", true);
        row(
            "notifications", [](Api &a) { return testing::ended(endpoints::notifications(&a)); }, "GET",
            "notifications.php", "", "", true);
        // The count has no endpoint of its own: it is asked for with the request that lists the
        // notifications.
        row(
            "notificationCount", [](Api &a) { return testing::ended(endpoints::notificationCount(&a)); },
            "GET", "notifications.php", "", "", true);
        row(
            "markNotificationRead",
            [](Api &a) { return testing::ended(endpoints::markNotificationRead(&a, 4)); }, "POST",
            "notifications.php", "", R"({"id":4})", true);
        // Differs from marking a single one just by the missing id, so an id lost from the row
        // above would turn that request into this one.
        row(
            "markAllNotificationsRead",
            [](Api &a) { return testing::ended(endpoints::markAllNotificationsRead(&a)); }, "POST",
            "notifications.php", "", "{}", true);
        row(
            "account", [](Api &a) { return testing::ended(endpoints::account(&a)); }, "GET", "account.php",
            "", "", true);
        row(
            "updateAccount",
            [](Api &a) { return testing::ended(endpoints::updateAccount(&a, "DJ Ö", "bio", "a@b.c")); },
            "POST", "account.php", "",
            R"({"action":"update_profile","display_name":"DJ Ö","bio":"bio","email":"a@b.c"})", true);
        row(
            "deactivateAccount",
            [](Api &a) { return testing::ended(endpoints::deactivateAccount(&a, "pw")); }, "POST",
            "account.php", "", R"({"action":"deactivate","password":"pw"})", true);
        row(
            "security", [](Api &a) { return testing::ended(endpoints::security(&a)); }, "GET", "security.php",
            "", "", true);
        // An empty current password is sent as an empty text; the member is not dropped.
        row(
            "changePassword", [](Api &a) { return testing::ended(endpoints::changePassword(&a, "", "n3w")); },
            "POST", "security.php", "",
            R"({"action":"change_password","current_password":"","new_password":"n3w"})", true);
        row(
            "beginTwoFactor", [](Api &a) { return testing::ended(endpoints::beginTwoFactor(&a)); }, "POST",
            "security.php", "", R"({"action":"begin_2fa"})", true);
        row(
            "enableTwoFactor, its fields after the action in order",
            [](Api &a) { return testing::ended(endpoints::enableTwoFactor(&a, "ABC", "123456")); }, "POST",
            "security.php", "", R"({"action":"enable_2fa","secret":"ABC","code":"123456"})", true);
        // Password and code are both texts, so the compiler would not notice a swap; the different
        // values here do.
        row(
            "disableTwoFactor",
            [](Api &a) { return testing::ended(endpoints::disableTwoFactor(&a, "pw", "654321")); }, "POST",
            "security.php", "", R"({"action":"disable_2fa","password":"pw","code":"654321"})", true);
        row(
            "revokeSession, its id and type as listed",
            [](Api &a) { return testing::ended(endpoints::revokeSession(&a, listedSession())); }, "POST",
            "security.php", "", R"({"action":"revoke_session","id":12,"type":"web"})", true);
        row(
            "revokeOtherSessions, the action alone",
            [](Api &a) { return testing::ended(endpoints::revokeOtherSessions(&a)); }, "POST", "security.php",
            "", R"({"action":"revoke_others"})", true);
        row(
            "verification", [](Api &a) { return testing::ended(endpoints::verification(&a)); }, "GET",
            "verification.php", "", "", true);
        row(
            "requestVerification",
            [](Api &a) { return testing::ended(endpoints::requestVerification(&a, "I play clubs")); }, "POST",
            "verification.php", "", R"({"reason":"I play clubs"})", true);
        // Goes out without the token although one is set, like signing in, refreshing and
        // exchanging a social code.
        row(
            "latestRelease", [](Api &a) { return testing::ended(endpoints::latestRelease(&a)); }, "GET",
            "windows-update.php", "", "", false);
    }
    void endpointShapes()
    {
        QFETCH(Call, call);
        QFETCH(QByteArray, method);
        QFETCH(QString, endpoint);
        QFETCH(QByteArray, rawQuery);
        QFETCH(QByteArray, body);
        QFETCH(bool, sendsToken);

        // One small object answers all rows. It holds none of the records the calls read, because
        // this test looks at the request and not at the result.
        m_service->onApi(endpoint, ScriptedAnswer::json(200, Json { { "ok", true } }));
        // Both tokens are set for every row, so a missing Authorization header proves that the
        // call withheld the token, not that there was none.
        m_api->setAccessToken("access-1");
        m_api->setRefreshToken("refresh-1");
        testing::wait(call(*m_api));

        // Rules out a repeated or additional request, and makes sure there is one for first()
        // below: a failed comparison leaves the function.
        QCOMPARE(m_service->requests().size(), 1);
        const RecordedRequest request = m_service->requests().first();
        QCOMPARE(request.method, method);
        QCOMPARE(request.path, FakeService::apiPath(endpoint));
        // Compared undecoded, so "+" and "%20" count as different. A call without a query must not
        // leave a lone "?" behind.
        const QByteArray expectedTarget
            = FakeService::apiPath(endpoint).toUtf8() + (rawQuery.isEmpty() ? QByteArray() : "?" + rawQuery);
        QCOMPARE(request.rawTarget, expectedTarget);
        QCOMPARE(request.body, body);
        QCOMPARE(request.hasHeader("Authorization"), sendsToken);
        if (sendsToken)
            QCOMPARE(request.header("Authorization"), QByteArray("Bearer access-1"));
    }

    void headersInOrder()
    {
        m_service->onApi("me.php", ScriptedAnswer::json(200, Json::object()));
        m_api->setAccessToken("tok");
        testing::wait(endpoints::me(m_api));
        const RecordedRequest request = m_service->requests().first();
        QCOMPARE(request.header("Accept"), QByteArray("application/json"));
        QCOMPARE(request.header("X-Device-Name"), QByteArray("Vorsai Windows"));
        // Expected on a GET too, although it has no body.
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json; charset=utf-8"));
        const QList<QByteArray> names = request.headerNames();
        // indexOf gives -1 for a name that is missing, which would pass as coming first; the value
        // checks above rule that out for the first three names.
        QVERIFY(names.indexOf("accept") < names.indexOf("x-device-name"));
        QVERIFY(names.indexOf("x-device-name") < names.indexOf("content-type"));
        QVERIFY(names.indexOf("content-type") < names.indexOf("authorization"));
    }

    void noTokenMeansNoAuthorization()
    {
        m_service->onApi("me.php", ScriptedAnswer::json(200, Json::object()));
        testing::wait(endpoints::me(m_api));
        // The header has to be absent altogether, not sent as "Bearer" with nothing after it.
        QVERIFY(!m_service->requests().first().hasHeader("Authorization"));
    }

    void socialStartUrlEncodesTheCallback()
    {
        const QUrl url = m_api->socialStartUrl("discord", "http://127.0.0.1:5000/oauth/callback");
        // The colons and slashes of the callback are encoded as %3A and %2F, so the whole address
        // stays one query value. The expected text is split in the middle of a "%2F"; the
        // adjoining literals join up again.
        QCOMPARE(url.toEncoded(),
            m_service->baseUrl().toEncoded()
                + "/api/v1/"
                  "social-start.php?provider=discord&callback=http%3A%2F%2F127.0.0.1%3A5000%2Foauth%"
                  "2Fcallback");
        // The address is only built here; nothing may be sent to the service.
        QCOMPARE(m_service->requests().size(), 0);
    }

    // How answers become values or failures.
    void answerMapping_data()
    {
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message"); // empty: success

        // Even a success status needs a JSON object as its body: an empty one is a failure that
        // keeps the status, 204 here.
        QTest::newRow("204 empty") << ScriptedAnswer::raw(204, "", "") << 204
                                   << "The server returned an invalid response.";
        QTest::newRow("200 empty body") << ScriptedAnswer::jsonText(200, QByteArray()) << 200
                                        << "The server returned an invalid response.";
        QTest::newRow("422 with error") << ScriptedAnswer::jsonText(422, R"({"error":"Title is too long."})")
                                        << 422 << "Title is too long.";
        // An error that is not text is shown by its text form, so the number 17 becomes "17".
        QTest::newRow("401 numeric error") << ScriptedAnswer::jsonText(401, R"({"error":17})") << 401 << "17";
        // A null error counts as none, and the message falls back to the status, as in the next
        // row where the member is absent.
        QTest::newRow("400 null error")
            << ScriptedAnswer::jsonText(400, R"({"error":null})") << 400 << "HTTP 400";
        QTest::newRow("503 without error")
            << ScriptedAnswer::jsonText(503, R"({"detail":"x"})") << 503 << "HTTP 503";
        // The body is judged before the status text is chosen: what is not JSON gives the message
        // for an invalid response, not "HTTP 500".
        QTest::newRow("500 HTML") << ScriptedAnswer::raw(500, "text/html", "<html><body>Oops</body></html>")
                                  << 500 << "The server returned an invalid response.";
        // Valid JSON, but a list; an answer has to be an object.
        QTest::newRow("200 list") << ScriptedAnswer::jsonText(200, "[1,2]") << 200
                                  << "The server returned an invalid response.";
        QTest::newRow("200 text") << ScriptedAnswer::raw(200, "text/plain", "ok") << 200
                                  << "The server returned an invalid response.";
        // C3 opens a sequence of two bytes, but 28 is "(" and no continuation byte. The answer is
        // refused rather than patched with a replacement character.
        QTest::newRow("malformed UTF-8") << ScriptedAnswer::jsonText(200, QByteArray("{\"a\":\"\xC3\x28\"}"))
                                         << 200 << "The server returned an invalid response.";
        QTest::newRow("non-ASCII under us-ascii")
            << ScriptedAnswer::raw(200, "application/json; charset=us-ascii", "{\"a\":\"\xE9\"}") << 200
            << "The server returned an invalid response.";
        // C0 AF spells "/" in two bytes where one is enough, which UTF-8 forbids.
        QTest::newRow("overlong UTF-8") << ScriptedAnswer::jsonText(200, QByteArray("{\"a\":\"\xC0\xAF\"}"))
                                        << 200 << "The server returned an invalid response.";
        // ED A0 80 would decode to U+D800, half of a surrogate pair and not a character.
        QTest::newRow("UTF-8 surrogate")
            << ScriptedAnswer::jsonText(200, QByteArray("{\"a\":\"\xED\xA0\x80\"}")) << 200
            << "The server returned an invalid response.";
        // F4 90 80 80 would be U+110000, the first value past the end of Unicode.
        QTest::newRow("UTF-8 beyond U+10FFFF")
            << ScriptedAnswer::jsonText(200, QByteArray("{\"a\":\"\xF4\x90\x80\x80\"}")) << 200
            << "The server returned an invalid response.";
        // E2 announces three bytes, but the closing quote comes after two.
        QTest::newRow("UTF-8 sequence cut short")
            << ScriptedAnswer::jsonText(200, QByteArray("{\"a\":\"\xE2\x82\"}")) << 200
            << "The server returned an invalid response.";
        // Text without a charset is read as Latin-1, where the mark is three ordinary characters
        // in front of "{}", so the parser refuses it.
        QTest::newRow("UTF-8 byte-order mark under Latin-1") << ScriptedAnswer::raw(
            200, "text/plain", "\xEF\xBB\xBF{}") << 200 << "The server returned an invalid response.";
        QTest::newRow("UTF-8 byte-order mark under us-ascii")
            << ScriptedAnswer::raw(200, "application/json; charset=us-ascii", "\xEF\xBB\xBF{}") << 200
            << "The server returned an invalid response.";
        // The charset applies to failures too: E9 and E0 are "é" and "à" in Latin-1, though
        // invalid as UTF-8 in this place.
        QTest::newRow("error text of a Latin-1 answer")
            << ScriptedAnswer::raw(409, "text/plain; charset=latin1", "{\"error\":\"D\xE9j\xE0 pris\"}")
            << 409 << QStringLiteral("Déjà pris");
        // The member matters only together with a failing status; here the object is returned as
        // it is.
        QTest::newRow("error member ignored on success")
            << ScriptedAnswer::jsonText(200, R"({"error":"x"})") << 200 << "";
    }
    void answerMapping()
    {
        QFETCH(ScriptedAnswer, answer);
        QFETCH(int, status);
        QFETCH(QString, message);
        m_service->onApi("me.php", answer);
        // Rows with no message expect success and end here, as there is no failure to inspect.
        if (message.isEmpty()) {
            QVERIFY(testing::wait(RawApi(*m_api).get("me.php")).is_object());
            return;
        }
        const auto failure = testing::failureOf<ApiException>(RawApi(*m_api).get("me.php"));
        QVERIFY(failure.has_value());
        QCOMPARE(failure->statusCode(), status);
        QCOMPARE(failure->message(), message);
        // The same text has to come out of message(), of what() as UTF-8, and of errorText; the
        // "Déjà pris" row shows that accents survive all three.
        QCOMPARE(QString::fromUtf8(failure->what()), message);
        QCOMPARE(errorText(*failure), message);
    }

    void characterSets_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("name");
        // One name in two encodings: "é" is C3 A9 in UTF-8 and the single byte E9 in Latin-1.
        const QByteArray utf8Body = "{\"name\":\"Ren\xC3\xA9\"}";
        const QByteArray latin1Body = "{\"name\":\"Ren\xE9\"}";
        QTest::newRow("json without charset is UTF-8")
            << QByteArray("application/json") << utf8Body << QStringLiteral("René");
        // The odd result is intended: without a charset UTF-8 is assumed for JSON but not for
        // HTML, so C3 and A9 are read as "Ã" and "©".
        QTest::newRow("html without charset is Latin-1")
            << QByteArray("text/html") << utf8Body << QStringLiteral("RenÃ©");
        QTest::newRow("explicit Latin-1")
            << QByteArray("text/plain; charset=ISO-8859-1") << latin1Body << QStringLiteral("René");
        // A charset that is named but unknown leads to Latin-1, not back to the UTF-8 that JSON
        // gets when no charset is named.
        QTest::newRow("unknown charset is Latin-1")
            << QByteArray("application/json; charset=klingon") << latin1Body << QStringLiteral("René");
        QTest::newRow("no Content-Type is Latin-1") << QByteArray() << latin1Body << QStringLiteral("René");
        // Under UTF-8 the mark is skipped; the mapping rows above show it refused under Latin-1
        // and us-ascii.
        QTest::newRow("UTF-8 byte-order mark")
            << QByteArray("application/json") << "\xEF\xBB\xBF" + utf8Body << QStringLiteral("René");
        // U+1F3B5 lies beyond 16 bits, so the QString holds it as a surrogate pair.
        QTest::newRow("four-byte UTF-8")
            << QByteArray("application/json; charset=UTF-8") << QByteArray("{\"name\":\"\xF0\x9F\x8E\xB5\"}")
            << QString::fromUtf8("\xF0\x9F\x8E\xB5");
        // The charset is recognised in capitals and inside quotes.
        QTest::newRow("plain ASCII") << QByteArray("application/json; charset=\"US-ASCII\"")
                                     << QByteArray("{\"name\":\"Rene\"}") << QStringLiteral("Rene");
    }
    void characterSets()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, name);
        m_service->onApi("me.php", ScriptedAnswer::raw(200, contentType, body));
        const Json answer = testing::wait(RawApi(*m_api).get("me.php"));
        QCOMPARE(json::textOf(answer["name"]), name);
    }

    // The screen gets words a person can act on; the network's own reason
    // goes to the log.
    void connectionRefusedIsATransportError()
    {
        // Taken before the service closes, so the client is aimed at a port where nobody listens
        // any more.
        const QUrl base = m_service->baseUrl();
        m_service->close();
        Api api(base);
        LogLines log("vorsai.api");
        const auto failure = testing::failureOf<TransportError>(endpoints::me(&api));
        QVERIFY(failure.has_value());
        QCOMPARE(errorText(*failure),
            QStringLiteral("Could not reach Vorsai. Check your connection and try again."));
        // One failed call writes one line, which also makes at(0) below valid.
        QCOMPARE(log.lines().size(), 1);
        QVERIFY2(log.lines().at(0).contains(QStringLiteral("/api/v1/me.php - Connection refused")),
            qPrintable(log.lines().at(0)));
    }

    void droppedConnectionIsATransportError()
    {
        m_service->onApi("me.php", ScriptedAnswer::dropped());
        const auto failure = testing::failureOf<TransportError>(endpoints::me(m_api));
        QVERIFY(failure.has_value());
        QCOMPARE(failure->message(),
            QStringLiteral("Could not reach Vorsai. Check your connection and try again."));
    }

    // Reset after the status and part of the body: the answer broke off.
    void answerResetMidwayIsATransportError()
    {
        ScriptedAnswer answer = ScriptedAnswer::jsonText(200, R"({"user":{"id":1}})");
        // Of the 17 bytes just {"use goes out, so the status 200 has arrived but the JSON is
        // incomplete.
        answer.bodyBytesSent = 5;
        answer.ending = ScriptedAnswer::Ending::Reset;
        m_service->onApi("me.php", answer);
        // The status that came through does not make this an ApiException, and the text differs
        // from that of a service never reached.
        const auto failure = testing::failureOf<TransportError>(endpoints::me(m_api));
        QVERIFY(failure.has_value());
        QCOMPARE(failure->message(),
            QStringLiteral("The connection to Vorsai broke off. Check your connection and try again."));
    }

    void tokenChangeAffectsOnlyLaterRequests()
    {
        // The delayed answer keeps the first call open while the token changes.
        m_service->onApi("me.php", ScriptedAnswer::json(200, Json::object()).after(200));
        m_api->setAccessToken("first");
        // A QCoro task starts running when it is called, not when it is awaited, so this request
        // takes its token before the next line replaces it.
        auto pending = endpoints::me(m_api);
        m_api->setAccessToken("second");
        // Tasks can be moved but not copied, hence the std::move.
        testing::wait(std::move(pending));
        testing::wait(endpoints::me(m_api));
        QCOMPARE(m_service->requests().at(0).header("Authorization"), QByteArray("Bearer first"));
        QCOMPARE(m_service->requests().at(1).header("Authorization"), QByteArray("Bearer second"));
    }
};

// Provides the event loop for service and client without needing a display.
QTEST_GUILESS_MAIN(ApiTest)
#include "test_api.moc"
