/*
 * Tests signing in through a provider's page in the browser, from the button to the saved tokens,
 * and then the loopback HTTP server that takes the browser's callback. A Run joins the client
 * fixture, a browser played by the test and the state of the sign-in screen. A test sets the
 * service's answer and the browser's visits first, because the sign-in opens the browser, and then
 * checks the error, the signal, the vault and the port. The later tests drive LoopbackServer with
 * raw sockets, and the last one reads codes and errors out of callback addresses.
 */
#include "ClientFixture.h"
#include "DroppedAnswer.h"
#include "FakeBrowser.h"
#include "Pauses.h"
#include "Requirements.h"
#include "TaskRunner.h"
#include "platform/LoopbackServer.h"
#include "ui/signin/LoginState.h"
#include "ui/signin/SocialSignIn.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QUrlQuery>

namespace {

// runs() compares the body of the accepted callback with these bytes exactly, so a change to the
// page the app serves has to be made here too. The server tests hand it to LoopbackServer as their
// page.
const QByteArray page
    = "<!doctype html><html><body style=\"background:#090d13;color:white;font-family:Arial;"
      "text-align:center;padding-top:80px\"><h2>Vorsai</h2><p>Sign-in complete. You can return "
      "to the Windows app.</p><script>window.close();</script></body></html>";

/// Whether anything accepts connections on 127.0.0.1:`port`.
bool listening(quint16 port)
{
    // A refused connection ends the wait early; the two seconds only run out when nothing answers
    // at all. A server that does listen sees a connection that sends nothing.
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, port);
    return probe.waitForConnected(2000);
}

/// Sends `request` as it stands to 127.0.0.1:`port` and yields the answer's head.
QByteArray rawRequest(quint16 port, const QByteArray &request)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    // The empty answer fails every startsWith() check of the callers, so a missing server cannot
    // pass for a refusal.
    if (!socket.waitForConnected(2000))
        return {};
    socket.write(request);
    QByteArray answer;
    // The event loop that runs in this wait also sends the queued request. The answer may come in
    // pieces, so each poll appends what is there until the blank line that ends the head. After
    // five seconds the caller gets whatever has come.
    if (!QTest::qWaitFor([&] { return (answer += socket.readAll()).contains("\r\n\r\n"); }, 5000))
        qWarning() << "No complete answer to" << request.left(40) << "but" << answer;
    return answer;
}

/// A sign-in screen with the browser played by the test.
struct Run : ClientFixture
{
    // Members go in reverse order: the spy, then the state, then the browser, so the browser
    // outlives the state that opens it.
    FakeBrowser browser;
    // Held by pointer so that a test can destroy the screen in the middle of a run.
    std::unique_ptr<LoginState> state = std::make_unique<LoginState>();
    // Has to come after the state, whose address it takes when it is built.
    QSignalSpy loggedIn { state.get(), &LoginState::loggedIn };

    Run()
    {
        context.setLauncher(&browser);
        state->setContext(&context);
    }

    /// Starts a sign-in with `provider` and waits for its end.
    void signIn(const QString &provider = QStringLiteral("soundcloud"), int timeoutMs = 10000)
    {
        state->social(provider);
        // When the time runs out this fails the test but returns only from signIn(), so the
        // caller's next lines still run.
        QTRY_VERIFY_WITH_TIMEOUT(!state->busy(), timeoutMs);
    }

    // Read from the address the browser was given, so it makes sense only once a sign-in has
    // opened the browser. QUrl::port() gives -1 for an address without a port, which the cast
    // would turn into 65535.
    [[nodiscard]] quint16 callbackPort() const { return quint16(browser.callbackAddress().port()); }
};

} // namespace

class TestSocial : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runs_data()
    {
        // An entry that begins with "?" is a query on the run's own callback address; one that
        // begins with "/" is a path of its own on the same server.
        QTest::addColumn<QStringList>("visits");
        QTest::addColumn<QByteArray>("exchangeAnswer");
        // One status for each visit, in the order of the visits.
        QTest::addColumn<QList<int>>("statuses");
        QTest::addColumn<QString>("exchangedCode"); ///< "" when no exchange is expected
        QTest::addColumn<QString>("error");
        QTest::addColumn<SessionTokens>("saved");

        // The same pair of tokens twice: as the service sends it, and below as the vault should
        // hold it.
        const QByteArray tokens = R"({"access_token":"a-1","refresh_token":"r-1"})";
        const SessionTokens session { QStringLiteral("a-1"), QStringLiteral("r-1") };
        const QString noCode = QStringLiteral("The social login did not return a valid code.");

        QTest::newRow("success") << QStringList { "?code=abc123" } << tokens << QList<int> { 200 } << "abc123"
                                 << "" << session;
        // The fourth visit has a code but lacks the random end of the path, so it gets 404 like
        // the others. Only the fifth reaches the callback and ends the wait.
        QTest::newRow("other paths get 404 and the run goes on")
            << QStringList { "/favicon.ico", "/", "/oauth/callback", "/oauth/callback?code=guessed",
                   "?code=abc" }
            << tokens << QList<int> { 404, 404, 404, 404, 200 } << "abc"
            << "" << session;
        // %2F stands for "/" and %2B for "+", so a%2Fb%2Bc goes to the exchange as a/b+c. The
        // state parameter changes nothing.
        QTest::newRow("a code with escapes")
            << QStringList { "?state=x&code=a%2Fb%2Bc" } << tokens << QList<int> { 200 } << "a/b+c"
            << "" << session;
        // The browser still gets 200 and the page: the failure shows in the app alone, and the
        // code beside the error is not exchanged.
        QTest::newRow("error wins over code")
            << QStringList { "?code=abc&error=access_denied" } << tokens << QList<int> { 200 } << ""
            << "Social login failed: access_denied" << SessionTokens {};
        // In a form's encoding a plus is a space, so User+cancelled%21 reads "User cancelled!".
        QTest::newRow("error as a form encodes it")
            << QStringList { "?error=User+cancelled%21" } << tokens << QList<int> { 200 } << ""
            << "Social login failed: User cancelled!" << SessionTokens {};
        // An error without text counts as no error, and the code is used.
        QTest::newRow("empty error with a code")
            << QStringList { "?error=&code=abc" } << tokens << QList<int> { 200 } << "abc"
            << "" << session;
        QTest::newRow("no query") << QStringList { "?" } << tokens << QList<int> { 200 } << "" << noCode
                                  << SessionTokens {};
        QTest::newRow("empty code") << QStringList { "?code=" } << tokens << QList<int> { 200 } << ""
                                    << noCode << SessionTokens {};
        // The service's own text becomes the error, without the "Social login failed" prefix that
        // an error in the callback gets.
        QTest::newRow("refused code")
            << QStringList { "?code=old" } << QByteArray(R"({"error":"This code has expired."})")
            << QList<int> { 200 } << "old"
            << "This code has expired." << SessionTokens {};
        // Both tokens are required: an answer with status 200 that holds just one is refused
        // whole, and nothing is saved.
        QTest::newRow("no refresh token")
            << QStringList { "?code=abc" } << QByteArray(R"({"access_token":"a-1"})") << QList<int> { 200 }
            << "abc"
            << "The server did not return a valid session." << SessionTokens {};
        QTest::newRow("no access token")
            << QStringList { "?code=abc" } << QByteArray(R"({"access_token":null,"refresh_token":"r-1"})")
            << QList<int> { 200 } << "abc"
            << "The server did not return a valid session." << SessionTokens {};
    }

    void runs()
    {
        QFETCH(QStringList, visits);
        QFETCH(QByteArray, exchangeAnswer);
        QFETCH(QList<int>, statuses);
        QFETCH(QString, exchangedCode);
        QFETCH(QString, error);
        QFETCH(SessionTokens, saved);

        Run run;
        // A row's answer with an "error" key is served with status 400, any other with 200, so the
        // rows need no column for it.
        const bool refused = exchangeAnswer.contains("\"error\"");
        run.service.onApi(
            "social-exchange.php", ScriptedAnswer::jsonText(refused ? 400 : 200, exchangeAnswer));
        run.browser.script = visits;
        // Set up before the sign-in, so that tokens set and then cleared again would be counted as
        // well.
        QSignalSpy clientTokens(&run.api, &Api::tokensChanged);
        run.signIn(QStringLiteral("discord"));

        // signIn() waits for the end of the run only. The visits end in their own time, and their
        // statuses are complete only after this.
        QVERIFY(run.browser.waitForVisits());
        QList<int> got;
        for (const FakeBrowser::Visit &visit : run.browser.visits)
            got.append(visit.status);
        QCOMPARE(got, statuses);
        // In each row the last visit is the one to the callback address, so it is the one that
        // must bring the page.
        const FakeBrowser::Visit callback = run.browser.visits.last();
        QCOMPARE(callback.body, page);
        QCOMPARE(callback.contentType, QByteArray("text/html; charset=utf-8"));

        const QList<RecordedRequest> exchanges = run.service.apiRequests("social-exchange.php");
        QCOMPARE(exchanges.size(), exchangedCode.isEmpty() ? 0 : 1);
        if (!exchangedCode.isEmpty()) {
            QCOMPARE(exchanges.first().body, json::serialize({ { "code", exchangedCode.toStdString() } }));
            // There is no session yet whose token could go with the exchange.
            QVERIFY(!exchanges.first().hasHeader("Authorization"));
        }
        QCOMPARE(run.state->error(), error);
        QCOMPARE(run.loggedIn.count(), error.isEmpty() ? 1 : 0);
        QCOMPARE(run.vault->tokens, saved);
        // A refused answer leaves no token in the client, not even for a moment.
        if (!error.isEmpty()) {
            QCOMPARE(clientTokens.count(), 0);
            // The extra parentheses keep the macro from splitting its arguments at the commas
            // inside the braces.
            QCOMPARE((SessionTokens { run.api.accessToken(), run.api.refreshToken() }), SessionTokens {});
        }
        QVERIFY2(!listening(run.callbackPort()), "the callback port is still open after the run");
    }

    void startAddressNamesProviderAndLoopbackCallback()
    {
        Run run;
        // No visit is scripted, so nobody calls back and the run ends by this timeout. What the
        // browser was asked to open can be read afterwards.
        run.state->setBrowserTimeout(std::chrono::milliseconds(200));
        run.signIn(QStringLiteral("facebook"));
        QCOMPARE(run.browser.opened.size(), 1);
        const QUrl start = run.browser.opened.first();
        // The address is compared without its query, whose items are checked one by one below.
        QCOMPARE(start.adjusted(QUrl::RemoveQuery),
            QUrl(run.service.baseUrl().toString() + "/api/v1/social-start.php"));
        const QUrlQuery query(start);
        QCOMPARE(query.queryItemValue(QStringLiteral("provider")), QStringLiteral("facebook"));
        const QUrl callback = run.browser.callbackAddress();
        QCOMPARE(callback.scheme(), QStringLiteral("http"));
        QCOMPARE(callback.host(), QStringLiteral("127.0.0.1"));
        QVERIFY(callback.port() > 0);
        // A path no other program can guess: 128 random bits, new on every run.
        QVERIFY2(QRegularExpression(QStringLiteral("^/oauth/callback/[0-9a-f]{32}$"))
                     .match(callback.path())
                     .hasMatch(),
            qPrintable(callback.path()));
        Run again;
        again.state->setBrowserTimeout(std::chrono::milliseconds(200));
        again.signIn(QStringLiteral("facebook"));
        // Only the paths are compared, since two servers that live at once have different ports in
        // any case.
        QVERIFY(again.browser.callbackAddress().path() != callback.path());
    }

    void secondCallbackGets404()
    {
        Run run;
        // The exchange takes a moment, so the second callback arrives while the
        // server still listens.
        run.service.onApi("social-exchange.php",
            ScriptedAnswer::json(200, { { "access_token", "a-1" }, { "refresh_token", "r-1" } }).after(400));
        run.browser.script = QStringList { "?code=first", "?code=second" };
        run.signIn();
        QVERIFY(run.browser.waitForVisits());
        QCOMPARE(run.browser.visits.at(0).status, 200);
        QCOMPARE(run.browser.visits.at(1).status, 404);
        // The refused callback gets an empty body, so it does not tell the user that the sign-in
        // is complete.
        QCOMPARE(run.browser.visits.at(1).body, QByteArray());
        QCOMPARE(run.service.apiRequests("social-exchange.php").size(), 1);
        QCOMPARE(
            run.service.apiRequests("social-exchange.php").first().jsonBody().value("code", ""), "first");
        QCOMPARE(run.loggedIn.count(), 1);
    }

    void browserThatCannotOpen()
    {
        Run run;
        run.browser.opens = false;
        // A code is scripted all the same: a visit made although the browser did not open would
        // show as an exchange below.
        run.browser.script = QStringList { "?code=abc" };
        run.signIn();
        QCOMPARE(run.state->error(), QStringLiteral("Could not open your browser."));
        QVERIFY(!listening(run.callbackPort()));
        QCOMPARE(run.service.apiRequests("social-exchange.php").size(), 0);
    }

    // The wait for the browser lasts its whole time, and ends with it.
    void timeOut_data()
    {
        QTest::addColumn<std::optional<std::chrono::milliseconds>>("timeout"); ///< none: the default
        QTest::addColumn<std::chrono::milliseconds>("waited");
        QTest::newRow("set") << std::optional(std::chrono::milliseconds(300))
                             << std::chrono::milliseconds(300);
        // 5 × 60 × 1000 = 300000 ms. The pause is held by the test, so this row takes no longer
        // than the other.
        QTest::newRow("five minutes by default")
            << std::optional<std::chrono::milliseconds>() << std::chrono::milliseconds(300000);
    }
    void timeOut()
    {
        QFETCH(std::optional<std::chrono::milliseconds>, timeout);
        QFETCH(std::chrono::milliseconds, waited);
        Run run;
        HeldPauses clock;
        // The clock records each pause the state asks for and ends it when the test says so. It
        // has to be in place before social() starts the wait.
        run.state->setBrowserPause(clock.pause());
        if (timeout)
            run.state->setBrowserTimeout(*timeout);
        // Not signIn(), which would wait for an end that comes only with endOldest() below.
        run.state->social(QStringLiteral("soundcloud"));
        // One pause and no more, asked for its full length as soon as the run starts.
        QCOMPARE(clock.asked, QList { waited });
        QVERIFY(listening(run.callbackPort())); // the time is not up yet: still waiting
        QVERIFY(run.state->busy());
        QVERIFY(clock.endOldest());
        QTRY_VERIFY(!run.state->busy());
        QCOMPARE(run.state->error(), QStringLiteral("Social login timed out."));
        QVERIFY(!listening(run.callbackPort()));
        // A browser that comes back late finds nobody.
        QCOMPARE(run.browser.visit(QStringLiteral("?code=late")).answered, false);
    }

    void busyRunIgnoresTheButtons()
    {
        Run run;
        run.state->setBrowserTimeout(std::chrono::milliseconds(300));
        run.state->social(QStringLiteral("soundcloud"));
        // Comes while the first run still waits, and must be dropped, not queued: the browser has
        // been opened once even after that run has ended.
        run.state->social(QStringLiteral("discord"));
        QTRY_VERIFY_WITH_TIMEOUT(!run.state->busy(), 5000);
        QCOMPARE(run.browser.opened.size(), 1);
    }

    void newRunClearsTheOldError()
    {
        Run run;
        run.browser.opens = false;
        run.signIn();
        QVERIFY(!run.state->error().isEmpty());
        run.browser.opens = true;
        run.state->setBrowserTimeout(std::chrono::milliseconds(500));
        run.state->social(QStringLiteral("soundcloud"));
        // Checked without running the event loop, so the old text has to be gone by the time
        // social() returns.
        QCOMPARE(run.state->error(), QString());
        // Lets the second run end by its timeout before the Run is destroyed.
        QTRY_VERIFY_WITH_TIMEOUT(!run.state->busy(), 5000);
    }

    // The screen goes while the browser has the sign-in, or while its code
    // is exchanged: the port closes, and the run ends without touching the
    // screen or keeping the tokens.
    void screenGoneClosesTheServer_data()
    {
        QTest::addColumn<bool>("callbackCame");
        QTest::newRow("while the browser has it") << false;
        QTest::newRow("while its code is exchanged") << true;
    }
    void screenGoneClosesTheServer()
    {
        QFETCH(bool, callbackCame);
        Run run;
        // The delay keeps the exchange open long enough for the screen to go in the middle of it.
        run.service.onApi("social-exchange.php",
            ScriptedAnswer::json(200, { { "access_token", "a-1" }, { "refresh_token", "r-1" } }).after(100));
        run.state->social(QStringLiteral("soundcloud"));
        const quint16 port = run.callbackPort();
        QVERIFY(listening(port));
        if (callbackCame) {
            QCOMPARE(run.browser.visit(QStringLiteral("?code=first")).status, 200);
            // Once the service has the request its answer is still 100 ms away. Without this wait
            // the screen could go before the exchange had begun.
            QVERIFY(run.service.waitForRequests(1));
        }
        // Has to exist before the screen goes, or the line written at the end of the run would be
        // missed.
        const LogLines log("vorsai.screens");
        run.state.reset();
        QTRY_VERIFY(!listening(port));
        // This line also marks the end of the run, so the checks after it do not look too early.
        QTRY_COMPARE(log.lines(), QStringList { droppedAnswer });
        QCOMPARE(run.api.accessToken(), QString());
        // Counts writes instead of reading the tokens, so that a save undone later would show too.
        QCOMPARE(run.vault->writes, 0);
    }

    // Cancel ends the wait at once: the port no longer takes connections, the
    // screen is ready for another try without an error, and neither a browser
    // that comes back later nor a code already on its way signs anyone in.
    void cancelEndsTheWaitAtOnce_data()
    {
        QTest::addColumn<bool>("callbackCame");
        QTest::newRow("while the browser has it") << false;
        QTest::newRow("while its code is exchanged") << true;
    }
    void cancelEndsTheWaitAtOnce()
    {
        QFETCH(bool, callbackCame);
        Run run;
        run.service.onApi("social-exchange.php",
            ScriptedAnswer::json(200, { { "access_token", "a-1" }, { "refresh_token", "r-1" } }).after(300));
        run.state->social(QStringLiteral("soundcloud"));
        const quint16 port = run.callbackPort();
        QVERIFY(run.state->busy());
        QVERIFY(run.state->waitingForBrowser());
        if (callbackCame) {
            // From here on the callback is answered and the code is in exchange; Cancel has to
            // work in this phase as well.
            QCOMPARE(run.browser.visit(QStringLiteral("?code=first")).status, 200);
            QVERIFY(run.service.waitForRequests(1));
        }

        // Set up only now, so that changes from the start of the run do not count as Cancel's.
        QSignalSpy changed(run.state.get(), &LoginState::changed);
        run.state->cancelBrowserSignIn();
        // No waiting between Cancel and these checks: the flags, the error and the port have to be
        // right when the call returns.
        QVERIFY(!run.state->busy());
        QVERIFY(!run.state->waitingForBrowser());
        QVERIFY(changed.count() > 0);
        QCOMPARE(run.state->error(), QString());
        QVERIFY2(!listening(port), "the callback port still takes connections after Cancel");

        QCOMPARE(run.browser.visit(QStringLiteral("?code=late")).answered, false);
        // Past the exchange's answer (300 ms), time for a fault to show: a code taken after
        // Cancel would have signed in by now.
        QTest::qWait(500);
        QCOMPARE(run.loggedIn.count(), 0);
        QCOMPARE(run.api.accessToken(), QString());
        QCOMPARE(run.vault->writes, 0);
        QCOMPARE(run.state->error(), QString());
        QVERIFY(!run.state->busy());
        // A request already sent cannot be taken back, so the exchange counts once if the callback
        // came; only its answer is dropped.
        QCOMPARE(run.service.apiRequests("social-exchange.php").size(), callbackCame ? 1 : 0);

        // Ready again: the next button starts a new run on a new port.
        run.state->social(QStringLiteral("discord"));
        QVERIFY(run.state->waitingForBrowser());
        QCOMPARE(run.browser.opened.size(), 2);
        // callbackPort() now reads the address of the second run, not the port that Cancel closed.
        QVERIFY(listening(run.callbackPort()));
        run.state->cancelBrowserSignIn();
    }

    void cancelIsForTheBrowserOnly()
    {
        Run run;
        // The delay leaves time to call Cancel while the password sign-in is under way.
        run.service.onApi(
            "login.php", ScriptedAnswer::json(401, { { "error", "Wrong password." } }).after(200));
        run.state->go();
        QVERIFY(run.state->busy());
        QVERIFY(!run.state->waitingForBrowser());
        // Must do nothing here: the run stays busy and ends with the service's own error.
        run.state->cancelBrowserSignIn();
        QVERIFY(run.state->busy());
        QTRY_VERIFY(!run.state->busy());
        QCOMPARE(run.state->error(), QStringLiteral("Wrong password."));
    }

    // The loopback server on its own

    void serverListensOnLoopbackOnly()
    {
        LoopbackServer server(QStringLiteral("/oauth/callback"), page);
        server.listen();
        QVERIFY(server.isListening());
        QVERIFY(server.port() > 0);
        QCOMPARE(server.callbackUrl(),
            QUrl(QStringLiteral("http://127.0.0.1:%1/oauth/callback").arg(server.port())));
        QSignalSpy settled(&server, &LoopbackServer::settled);
        // With no callback in time the wait yields nothing instead of throwing.
        QCOMPARE(testing::wait(server.waitForCallback(std::chrono::milliseconds(1))), std::nullopt);
        server.close();
        // The wait that ran out and the close after it make one signal together, not two.
        QCOMPARE(settled.count(), 1);
        QVERIFY(!listening(server.port()));
    }

    void serverCannotBeReachedFromTheNetwork()
    {
        LoopbackServer server(QStringLiteral("/oauth/callback"), page);
        server.listen();
        int tried = 0;
        for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
            // The server listens on an IPv4 address, so IPv6 addresses would prove nothing, and
            // loopback ones are meant to reach it.
            if (address.isLoopback() || address.protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            ++tried;
            QTcpSocket socket;
            socket.connectToHost(address, server.port());
            // A refusal and two seconds without an answer both count as out of reach.
            QVERIFY2(!socket.waitForConnected(2000),
                qPrintable(address.toString() + QLatin1String(" reaches the server")));
        }
        // With no address tried the loop has checked nothing, so the test is skipped and not
        // passed.
        if (tried == 0)
            VORSAI_SKIP_ON_THIS_MACHINE("a network address besides the loopback");
    }

    void serverKeepsTheFirstCallback()
    {
        LoopbackServer server(QStringLiteral("/oauth/callback"), page);
        server.listen();
        const QByteArray first = "GET /oauth/callback?code=abc HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        QVERIFY(rawRequest(server.port(), first).startsWith("HTTP/1.1 200 OK\r\n"));
        // The server keeps the request's target as it came: path and query, without scheme or
        // host.
        const QUrl expected = QUrl::fromEncoded("/oauth/callback?code=abc");
        // The callback arrived before anyone waited for it, so the wait has to give the stored
        // one.
        QCOMPARE(testing::wait(server.waitForCallback(std::chrono::seconds(1))), expected);
        QCOMPARE(server.callback(), expected);
        const QByteArray second = "GET /oauth/callback?code=xyz HTTP/1.1\r\n\r\n";
        const QByteArray answer = rawRequest(server.port(), second);
        QVERIFY2(answer.startsWith("HTTP/1.1 404 Not Found\r\n"), answer.constData());
        QCOMPARE(server.callback(), expected);
    }

    void serverRefusesWhatIsNotARequest_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("statusLine");
        QTest::newRow("not HTTP") << QByteArray("hello\r\n\r\n") << QByteArray("HTTP/1.1 400 Bad Request");
        // The path and the code would fit, but a target with scheme and host is refused before
        // they matter.
        QTest::newRow("absolute target")
            << QByteArray("GET http://evil/oauth/callback?code=x HTTP/1.1\r\n\r\n")
            << QByteArray("HTTP/1.1 400 Bad Request");
        // The space splits the request line into four parts where HTTP has three.
        QTest::newRow("a space in the target") << QByteArray("GET /oauth/callback?code=a b HTTP/1.1\r\n\r\n")
                                               << QByteArray("HTTP/1.1 400 Bad Request");
        // 20020 bytes without the blank line that ends a head, so the refusal has to come from the
        // size, while the head is still open.
        QTest::newRow("endless head") << QByteArray("GET /x HTTP/1.1\r\nX: " + QByteArray(20000, 'a'))
                                      << QByteArray("HTTP/1.1 431 Request Header Fields Too Large");
    }

    void serverRefusesWhatIsNotARequest()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, statusLine);

        LoopbackServer server(QStringLiteral("/oauth/callback"), page);
        server.listen();
        const QByteArray answer = rawRequest(server.port(), request);
        QVERIFY2(answer.startsWith(statusLine + "\r\n"), answer.constData());
        QVERIFY(!server.callback());
        // A bad request must not end the wait: the real callback can still come after it.
        QVERIFY(server.isListening());
    }

    void codeReading_data()
    {
        QTest::addColumn<QString>("callback");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("failure");
        QTest::newRow("code") << "/oauth/callback?code=abc"
                              << "abc"
                              << "";
        QTest::newRow("the first of two codes") << "/oauth/callback?code=one&code=two"
                                                << "one"
                                                << "";
        // A name without "=" is treated like an empty code.
        QTest::newRow("a code without a value") << "/oauth/callback?code"
                                                << ""
                                                << "The social login did not return a valid code.";
        // %C3%A9 is the two bytes of "é" in UTF-8; read byte by byte it would give two wrong
        // characters.
        QTest::newRow("UTF-8 in an error") << "/oauth/callback?error=%C3%A9chec"
                                           << ""
                                           << "Social login failed: échec";
    }

    void codeReading()
    {
        QFETCH(QString, callback);
        QFETCH(QString, code);
        QFETCH(QString, failure);
        try {
            // codeFrom() either returns the code or throws the text for the screen, so a row with
            // a failure should never get past this call.
            QCOMPARE(social::codeFrom(QUrl::fromEncoded(callback.toUtf8())), code);
            // Catches a failure row where an empty code is returned instead of thrown: the
            // comparison above would pass, as both sides are empty.
            QVERIFY(failure.isEmpty());
        } catch (const std::runtime_error &error) {
            QCOMPARE(QString::fromUtf8(error.what()), failure);
        }
    }
};

VORSAI_TEST_GUILESS_MAIN(TestSocial)
#include "test_social.moc"
