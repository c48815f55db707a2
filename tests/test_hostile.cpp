// The client against a service that misbehaves on purpose: answers nested
// deep enough to exhaust the stack, redirects to another host, answers that
// stall, drip, never end, end too soon or are far too large.
#include "FakeBrowser.h"
#include "FakeService.h"
#include "RawApi.h"
#include "TaskRunner.h"
#include "api/Api.h"
#include "api/ApiException.h"
#include "api/Endpoints.h"

#include <QElapsedTimer>
#include <QTest>
#include <functional>

using namespace std::chrono_literals;

using Call = std::function<QCoro::Task<>(Api &)>;
Q_DECLARE_METATYPE(Call)

namespace {

// These texts are compared with the client's messages character for character, so a change of
// wording there has to be repeated here.
const QString invalidResponse = QStringLiteral("The server returned an invalid response.");
const QString redirectRefused
    = QStringLiteral("The server redirected the request to another address, which is not followed.");
const QString stoppedResponding = QStringLiteral("The server stopped responding.");
const QString tooLarge = QStringLiteral("The server's answer is too large.");

/// Where a redirect sends the request, relative to the service.
enum class Elsewhere { OtherPort, OtherHostName, OtherScheme };

/// A JSON object whose text is exactly `size` bytes long.
QByteArray objectOfSize(qsizetype size)
{
    // The frame alone is 10 bytes and index 8 lies between the two quotes of the value, so the
    // padding goes in there: size 4096 gives 4086 times 'x'. `size` must be at least 10.
    const QByteArray frame = R"({"pad":""})";
    return QByteArray(frame).insert(8, QByteArray(size - frame.size(), 'x'));
}

/// `depth` arrays inside each other, around `inner`.
QByteArray nested(int depth, const QByteArray &inner = {})
{
    // nested(2) gives "[[]]" and nested(2, "1") gives "[[1]]"; with depth 0 only `inner` is left.
    return QByteArray(depth, '[') + inner + QByteArray(depth, ']');
}

} // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template, which has to
// be done at global scope.
Q_DECLARE_METATYPE(Elsewhere)

class HostileTest : public QObject
{
    Q_OBJECT

    FakeService *m_service = nullptr;
    // Both objects live for one table row only. Between cleanup() and the next init() the pointers
    // dangle, so the _data functions must not use them.
    Api *m_api = nullptr;

private Q_SLOTS:
    // Runs before each row, so scripted answers, recorded requests, the access token and changed
    // limits do not carry over from one row to the next.
    void init()
    {
        m_service = new FakeService(this);
        // The service has to exist first, as the client is built with its address.
        m_api = new Api(m_service->baseUrl(), this);
    }
    void cleanup()
    {
        // The reverse order of init(): the client goes while the server it was pointed at is still
        // there.
        delete m_api;
        delete m_service;
    }

    // Turning a value into text, copying and comparing it recurse once per
    // level: a deep answer is refused before anything walks it.
    void deepNesting_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message"); ///< empty: accepted

        const int deep = 100000;
        QTest::newRow("error 100000 deep")
            << 400 << QByteArray(R"({"error":)" + nested(deep) + "}") << invalidResponse;
        QTest::newRow("a field 100000 deep")
            << 200 << QByteArray(R"({"name":)" + nested(deep) + "}") << invalidResponse;
        QTest::newRow("objects 100000 deep")
            << 200 << QByteArray(R"({"a":)").repeated(deep) + "1" + QByteArray(deep, '}') << invalidResponse;
        QTest::newRow("one level over the bound")
            << 400 << QByteArray(R"({"error":)" + nested(json::maxDepth) + "}") << invalidResponse;
        QTest::newRow("at the bound") << 400 << QByteArray(R"({"error":)" + nested(json::maxDepth - 1) + "}")
                                      << QString::fromLatin1(nested(json::maxDepth - 1));
        QTest::newRow("brackets inside a text do not nest")
            << 400 << QByteArray("{\"error\":\"\\\"" + nested(deep) + "\"}")
            << QStringLiteral("\"") + QString::fromLatin1(nested(deep));
    }
    void deepNesting()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        m_service->onApi("me.php", ScriptedAnswer::jsonText(status, body));
        const auto failure = testing::failureOf<ApiException>(RawApi(*m_api).get("me.php"));
        QVERIFY(failure.has_value());
        QCOMPARE(failure->statusCode(), status);
        QCOMPARE(failure->message(), message);
    }

    // A followed redirect repeats the request with its headers and body, so
    // one to another origin would hand the token or the password to it.
    void redirectsToAnotherOriginAreRefused_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<int>("status");
        QTest::addColumn<Elsewhere>("elsewhere");

        const Call me = [](Api &api) { return testing::ended(endpoints::me(&api)); };
        const Call signIn
            = [](Api &api) { return testing::ended(endpoints::signIn(&api, "dj", "secret-password", "")); };
        const Call like = [](Api &api) { return testing::ended(endpoints::like(&api, 7, true)); };
        QTest::newRow("302 with the token to another port") << me << "me.php" << 302 << Elsewhere::OtherPort;
        QTest::newRow("302 with the token to another host name")
            << me << "me.php" << 302 << Elsewhere::OtherHostName;
        QTest::newRow("302 with the token to https") << me << "me.php" << 302 << Elsewhere::OtherScheme;
        QTest::newRow("307 with the password") << signIn << "login.php" << 307 << Elsewhere::OtherPort;
        QTest::newRow("308 with the password to another host name")
            << signIn << "login.php" << 308 << Elsewhere::OtherHostName;
        QTest::newRow("307 with the token and a body") << like << "like.php" << 307 << Elsewhere::OtherPort;
    }
    void redirectsToAnotherOriginAreRefused()
    {
        QFETCH(Call, call);
        QFETCH(QString, endpoint);
        QFETCH(int, status);
        QFETCH(Elsewhere, elsewhere);

        FakeService other;
        other.onApi(
            endpoint, ScriptedAnswer::json(200, { { "access_token", "a" }, { "refresh_token", "r" } }));
        QByteArray location;
        switch (elsewhere) {
        case Elsewhere::OtherPort:
            location = other.baseUrl().toEncoded();
            break;
        case Elsewhere::OtherHostName: // the same server, reached by another name
            location = "http://localhost:" + QByteArray::number(m_service->port());
            break;
        case Elsewhere::OtherScheme:
            location = "https://127.0.0.1:" + QByteArray::number(other.port());
            break;
        }
        location += FakeService::apiPath(endpoint).toUtf8();
        m_service->onApi(endpoint, ScriptedAnswer::redirect(status, location));
        m_api->setAccessToken(QStringLiteral("secret-token"));

        const auto failure = testing::failureOf<ApiException>(call(*m_api), 5000);
        QVERIFY(failure.has_value());
        QCOMPARE(failure->statusCode(), status);
        QCOMPARE(failure->message(), redirectRefused);
        // Time for a fault to show: a redirect followed anyway would reach either service by now.
        QTest::qWait(100);
        QCOMPARE(m_service->requests().size(), 1);
        QCOMPARE(other.requests().size(), 0);
    }

    void redirectsWithinTheServiceAreFollowed_data()
    {
        QTest::addColumn<QByteArray>("location");
        QTest::newRow("absolute") << QByteArray("BASE/api/v1/moved.php");
        QTest::newRow("relative") << QByteArray("moved.php");
    }
    void redirectsWithinTheServiceAreFollowed()
    {
        QFETCH(QByteArray, location);
        location.replace("BASE", m_service->baseUrl().toEncoded());
        m_service->onApi("me.php", ScriptedAnswer::redirect(307, location));
        m_service->onApi("moved.php", ScriptedAnswer::json(200, { { "ok", true } }));
        m_api->setAccessToken(QStringLiteral("tok"));
        QVERIFY(testing::wait(RawApi(*m_api).get("me.php"), 5000) == (Json { { "ok", true } }));
        QCOMPARE(m_service->apiRequests("moved.php").size(), 1);
        QCOMPARE(
            m_service->apiRequests("moved.php").first().header("Authorization"), QByteArray("Bearer tok"));
    }

    // The launcher hands on web addresses only, whoever calls it.
    void launcherOpensWebAddressesOnly_data()
    {
        QTest::addColumn<QUrl>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << QUrl("https://vorsai.example/track/5") << true;
        QTest::newRow("http with a port and a query") << QUrl("http://127.0.0.1:8642/a?b=c") << true;
        // Scheme and host are case-insensitive in a URL, so capitals must not turn a web address
        // away.
        QTest::newRow("scheme and host in capitals") << QUrl("HTTPS://VORSAI.EXAMPLE/") << true;
        QTest::newRow("an IPv6 host") << QUrl("http://[::1]/") << true;
        QTest::newRow("file") << QUrl("file:///etc/passwd") << false;
        // A host alone is not enough: the scheme decides first.
        QTest::newRow("file with a host") << QUrl("file://server/share/setup.exe") << false;
        QTest::newRow("javascript") << QUrl("javascript:alert(1)") << false;
        QTest::newRow("smb") << QUrl("smb://server/share/setup.exe") << false;
        QTest::newRow("a custom handler") << QUrl("ms-settings:windowsupdate") << false;
        QTest::newRow("ftp") << QUrl("ftp://vorsai.example/setup.exe") << false;
        QTest::newRow("mailto") << QUrl("mailto:dj@vorsai.example") << false;
        QTest::newRow("data") << QUrl("data:text/html,<script>alert(1)</script>") << false;
        // Without a scheme there is nothing to tell a web address from a local path, so both path
        // forms are refused.
        QTest::newRow("a relative path") << QUrl("downloads/setup.exe") << false;
        QTest::newRow("an absolute path") << QUrl("/usr/bin/xcalc") << false;
        // The scheme fits in these three rows but the host is empty; in "http:x" the x is a path.
        QTest::newRow("http without slashes") << QUrl("http:x") << false;
        QTest::newRow("https without a host") << QUrl("https:///nohost") << false;
        QTest::newRow("http and nothing else") << QUrl("http://") << false;
        QTest::newRow("empty") << QUrl() << false;
    }
    void launcherOpensWebAddressesOnly()
    {
        QFETCH(QUrl, address);
        QFETCH(bool, opened);
        FakeBrowser browser;
        // The return value, what reached the browser and the static check must all agree, so that
        // a caller asking isWebAddress() beforehand gets the answer that openUrl() will act on.
        QCOMPARE(browser.openUrl(address), opened);
        QCOMPARE(browser.opened.size(), opened ? 1 : 0);
        QCOMPARE(UrlLauncher::isWebAddress(address), opened);
    }

    // A request on which nothing moves fails; one that keeps moving, however
    // slowly, does not. Limits are a fraction of a second here.
    void stalls_data()
    {
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::addColumn<bool>("stalls");

        const ScriptedAnswer ok = ScriptedAnswer::json(200, { { "ok", true } });
        QTest::newRow("silent") << ScriptedAnswer(ok).after(3000) << true;
        ScriptedAnswer stopsMidBody = ok;
        stopsMidBody.bodyBytesSent = 4;
        QTest::newRow("stops in the middle of the body") << stopsMidBody << true;
        ScriptedAnswer stopsWithoutLength = ok;
        stopsWithoutLength.announceLength = false;
        QTest::newRow("never ends a body without a length") << stopsWithoutLength << true;
        QTest::newRow("slow, within the limit") << ScriptedAnswer(ok).after(150) << false;
        ScriptedAnswer drips = ok;
        drips.dripMs = 120; // 11 bytes: longer than the limit in all
        QTest::newRow("drips below the limit") << drips << false;
    }
    void stalls()
    {
        QFETCH(ScriptedAnswer, answer);
        QFETCH(bool, stalls);
        m_api->setStallTimeout(400ms);
        m_service->onApi("me.php", answer);
        QElapsedTimer clock;
        clock.start();
        if (!stalls) {
            QVERIFY(testing::wait(RawApi(*m_api).get("me.php"), 5000) == (Json { { "ok", true } }));
            return;
        }
        const auto failure = testing::failureOf<TransportError>(RawApi(*m_api).get("me.php"), 5000);
        QVERIFY(failure.has_value());
        QCOMPARE(failure->message(), stoppedResponding);
        QCOMPARE(errorText(*failure), stoppedResponding);
        // Ended by the limit, well before the silent answer's 3 seconds.
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    }

    void sizeBound_data()
    {
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::addColumn<bool>("refused");

        const int bound = 4096;
        QTest::newRow("at the bound") << ScriptedAnswer::jsonText(200, objectOfSize(bound)) << false;
        QTest::newRow("one byte over") << ScriptedAnswer::jsonText(200, objectOfSize(bound + 1)) << true;
        QTest::newRow("a refusal over the bound")
            << ScriptedAnswer::jsonText(400, objectOfSize(bound * 10)) << true;
        // Refused on the announcement, without waiting for a byte of the body.
        ScriptedAnswer announced = ScriptedAnswer::jsonText(200, "{}");
        announced.headers.emplaceBack("Content-Length", "1000000000000");
        QTest::newRow("announces a terabyte") << announced << true;
        // Refused once the bytes received pass the bound, though the answer goes on.
        ScriptedAnswer unannounced = ScriptedAnswer::jsonText(200, objectOfSize(bound * 4));
        unannounced.announceLength = false;
        QTest::newRow("no length, goes on past the bound") << unannounced << true;
        ScriptedAnswer closed = unannounced;
        closed.body = objectOfSize(bound);
        closed.ending = ScriptedAnswer::Ending::Close;
        QTest::newRow("no length, ends at the bound") << closed << false;
    }
    void sizeBound()
    {
        QFETCH(ScriptedAnswer, answer);
        QFETCH(bool, refused);
        m_api->setMaxAnswerBytes(4096);
        m_service->onApi("me.php", answer);
        if (!refused) {
            QVERIFY(testing::wait(RawApi(*m_api).get("me.php"), 5000).is_object());
            return;
        }
        const auto failure = testing::failureOf<ApiException>(RawApi(*m_api).get("me.php"), 5000);
        QVERIFY(failure.has_value());
        QCOMPARE(failure->statusCode(), answer.status);
        QCOMPARE(failure->message(), tooLarge);
    }

    // A compressed answer is bounded by what it inflates to: one that grows
    // past the bound is refused as soon as it does, not after the silence
    // limit; one that stays within it is read whole.
    void compressedAnswers_data()
    {
        QTest::addColumn<qsizetype>("inflated");
        QTest::addColumn<bool>("refused");
        QTest::newRow("within the bound") << qsizetype(20 * 1024 * 1024) << false;
        QTest::newRow("past the bound") << qsizetype(Api::defaultMaxAnswerBytes + 16 * 1024 * 1024) << true;
    }
    void compressedAnswers()
    {
        QFETCH(qsizetype, inflated);
        QFETCH(bool, refused);
        // "deflate" is the zlib stream that qCompress() makes after its own length prefix.
        ScriptedAnswer answer = ScriptedAnswer::jsonText(200, qCompress(objectOfSize(inflated), 9).mid(4));
        answer.headers.emplaceBack("Content-Encoding", "deflate");
        m_service->onApi("me.php", answer);
        QElapsedTimer clock;
        clock.start();
        if (!refused) {
            const Json received = testing::wait(RawApi(*m_api).get("me.php"), 20000);
            QCOMPARE(qsizetype(received.at("pad").get_ref<const std::string &>().size()), inflated - 10);
            return;
        }
        const auto failure = testing::failureOf<ApiException>(RawApi(*m_api).get("me.php"), 20000);
        QVERIFY(failure.has_value());
        QCOMPARE(failure->message(), tooLarge);
        // As soon as it grows past the bound: long before the silence limit.
        QVERIFY2(clock.elapsed() < std::chrono::milliseconds(Api::defaultStallTimeout).count() / 3,
            qPrintable(QStringLiteral("refused after %1 ms").arg(clock.elapsed())));
    }

    // The reply holds a bounded part of an answer at a time (so a fast answer
    // of megabytes is not taken in on the interface thread at once): answers
    // many times that part arrive whole, and the size bound still holds
    // across the parts.
    void answersLargerThanTheReadBuffer_data()
    {
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<bool>("announced");
        QTest::addColumn<qint64>("bound");
        QTest::addColumn<bool>("refused");

        const qsizetype part = 256 * 1024;
        const qint64 plenty = 64 * 1024 * 1024;
        QTest::newRow("one part exactly") << part << true << plenty << false;
        QTest::newRow("one byte more than a part") << part + 1 << true << plenty << false;
        QTest::newRow("8 MiB, announced") << qsizetype(8 * 1024 * 1024) << true << plenty << false;
        QTest::newRow("8 MiB, no length") << qsizetype(8 * 1024 * 1024) << false << plenty << false;
        QTest::newRow("no length, past a bound of four parts")
            << 4 * part + 1 << false << qint64(4 * part) << true;
        QTest::newRow("no length, at a bound of four parts")
            << 4 * part << false << qint64(4 * part) << false;
    }
    void answersLargerThanTheReadBuffer()
    {
        QFETCH(qsizetype, size);
        QFETCH(bool, announced);
        QFETCH(qint64, bound);
        QFETCH(bool, refused);
        m_api->setMaxAnswerBytes(bound);
        ScriptedAnswer answer = ScriptedAnswer::jsonText(200, objectOfSize(size));
        answer.announceLength = announced;
        if (!announced)
            answer.ending = ScriptedAnswer::Ending::Close;
        m_service->onApi("me.php", answer);
        if (refused) {
            const auto failure = testing::failureOf<ApiException>(RawApi(*m_api).get("me.php"), 10000);
            QVERIFY(failure.has_value());
            QCOMPARE(failure->message(), tooLarge);
            return;
        }
        const Json received = testing::wait(RawApi(*m_api).get("me.php"), 10000);
        QCOMPARE(qsizetype(received.at("pad").get_ref<const std::string &>().size()), size - 10);
    }

    // A transfer that breaks after the status is no answer, whatever the
    // bytes that did arrive would parse as.
    void cutOffAnswers_data()
    {
        QTest::addColumn<ScriptedAnswer>("answer");

        ScriptedAnswer lies = ScriptedAnswer::json(200, { { "ok", true } });
        lies.headers.emplaceBack("Content-Length", "1000");
        lies.ending = ScriptedAnswer::Ending::Close;
        QTest::newRow("announces more than it sends, then closes") << lies;
        ScriptedAnswer refusalCut = ScriptedAnswer::json(500, { { "error", "Oops." } });
        refusalCut.headers.emplaceBack("Content-Length", "1000");
        refusalCut.ending = ScriptedAnswer::Ending::Close;
        QTest::newRow("a refusal cut off") << refusalCut;
        ScriptedAnswer reset = ScriptedAnswer::jsonText(200, objectOfSize(2000));
        reset.bodyBytesSent = 500;
        reset.ending = ScriptedAnswer::Ending::Reset;
        QTest::newRow("reset in the middle of the body") << reset;
    }
    void cutOffAnswers()
    {
        QFETCH(ScriptedAnswer, answer);
        m_service->onApi("me.php", answer);
        const auto failure = testing::failureOf<TransportError>(RawApi(*m_api).get("me.php"), 5000);
        QVERIFY(failure.has_value());
        QVERIFY(!failure->message().isEmpty());
        QVERIFY(failure->message() != invalidResponse);
    }
};

// Runs on a QCoreApplication: the tests need an event loop for the sockets but no display.
QTEST_GUILESS_MAIN(HostileTest)
#include "test_hostile.moc"
