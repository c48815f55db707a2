/*
 * Drives the sign-in screen against a scripted service, first through LoginState alone and then
 * through the QML view with keys and clicks. A test scripts the answer to login.php, runs an
 * attempt to its end, and compares the request body, the state's error and flags, and the tokens
 * held by the client and the vault. The World is declared before the Screen or view that holds
 * pointers into it, so it is destroyed after them. Since go() turns the state busy at once but the
 * answer comes later, results are read only after waiting for busy to end.
 */
#include "ClientFixture.h"
#include "QmlHarness.h"
#include "TestWindow.h"
#include "ui/signin/LoginState.h"

#include <QDir>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

namespace {

// A complete session answer, for tests in which the token values themselves do not matter.
const Json signedIn = { { "access_token", "access-1" }, { "refresh_token", "refresh-1" } };

/// A sign-in screen's world: the service, the client and the store.
struct World : ClientFixture
{
    /// The body of a sign-in request, exactly as sent.
    [[nodiscard]] QByteArray loginBody(qsizetype attempt) const
    {
        // Counts login.php requests from 0 in the order they came, so the request must have
        // arrived before its body is asked for.
        return service.apiRequests("login.php").at(attempt).body;
    }
};

/// A state wired to the world, as the view wires it.
struct Screen
{
    // Held by reference: the World has to outlive the Screen.
    World &world;
    LoginState state;
    // Declared after state because its initializer connects to it; members are built in the order
    // they are declared.
    QSignalSpy loggedIn { &state, &LoginState::loggedIn };

    explicit Screen(World &world)
        : world(world)
    {
        // Hands over a pointer into the World and comes before any go().
        state.setContext(&world.context);
    }

    /// Runs one password attempt to its end.
    void signIn()
    {
        state.go();
        // Checked without waiting: go() must be busy by the time it returns, or the wait below
        // would pass before the attempt had begun. A failed check here leaves only this helper,
        // not the test that called it.
        QVERIFY(state.busy());
        QTRY_VERIFY_WITH_TIMEOUT(!state.busy(), 10000);
    }
};

// The request body the service should get. It goes through the same serializer type of call for
// each test, so bodies can be compared byte by byte, and a missing code is an empty string rather
// than a missing key.
QByteArray body(const char *identity, const char *password, const char *code)
{
    return json::serialize(
        { { "identity", identity }, { "password", password }, { "two_factor_code", code } });
}

/// The visible text item under `root` that shows exactly `text`.
QQuickItem *itemShowing(QQuickItem *root, const QString &text)
{
    // Searches the QObject children at every depth, but not root itself. The class is matched by
    // name because QQuickText has no public header, and isVisible() is also false for an item
    // inside a hidden parent.
    for (QQuickItem *item : root->findChildren<QQuickItem *>()) {
        if (item->inherits("QQuickText") && item->isVisible() && item->property("text").toString() == text)
            return item;
    }
    // Null is a useful answer too: a test can use it to show that a text is gone.
    return nullptr;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// one it is named after. Each test that signs in builds its own World, so no tokens, requests or
// scripted answers carry over.
class TestLogin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The state

    void sendsTheFieldsAsTheServiceExpects()
    {
        World world;
        world.service.onApi("login.php", ScriptedAnswer::json(401, { { "error", "Invalid credentials." } }));
        Screen screen(world);
        screen.state.setIdentityField(QStringLiteral("  dj@example.com\t"));
        screen.state.setPasswordField(QStringLiteral("  pass word  "));
        screen.signIn();
        // The identity loses its blanks and its tab, while the password keeps both spaces at each
        // end, since a blank can be part of a password.
        QCOMPARE(world.loginBody(0), body("dj@example.com", "  pass word  ", ""));
        // There is no session yet, so no token may go along with the request.
        QVERIFY(!world.service.apiRequests("login.php").at(0).hasHeader("Authorization"));
    }

    void refusals_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        // Whether an earlier attempt has already brought up the code field, so that rows can show
        // it being hidden again as well as shown.
        QTest::addColumn<bool>("codeFieldBefore");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("codeFieldAfter");

        // Taken together the rows fix the rule: the code field shows after a 401 whose message
        // speaks of two-factor, in capitals or not, and any other refusal here leaves it hidden.
        QTest::newRow("two-factor code asked for")
            << 401 << QByteArray(R"({"error":"Two-factor code required."})") << false
            << "Two-factor code required." << true;
        QTest::newRow("asked for in capitals")
            << 401 << QByteArray(R"({"error":"Enter your TWO-FACTOR code"})") << false
            << "Enter your TWO-FACTOR code" << true;
        QTest::newRow("another 401 hides the code field")
            << 401 << QByteArray(R"({"error":"Invalid credentials."})") << true << "Invalid credentials."
            << false;
        // The words alone are not enough, the status has to be 401 as well.
        QTest::newRow("403 about two-factor does not ask for a code")
            << 403 << QByteArray(R"({"error":"two-factor is locked for this account"})") << false
            << "two-factor is locked for this account" << false;
        // With no message to show, the status stands in for it: 503 gives "HTTP 503".
        QTest::newRow("a refusal without a message")
            << 503 << QByteArray("{}") << true << "HTTP 503" << false;
        QTest::newRow("an answer that is not JSON") << 500 << QByteArray("<html>oops</html>") << false
                                                    << "The server returned an invalid response." << false;
    }

    void refusals()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(bool, codeFieldBefore);
        QFETCH(QString, error);
        QFETCH(bool, codeFieldAfter);

        World world;
        int attempts = 0;
        // The count goes up on every request, whatever the row. With codeFieldBefore, request 0
        // gets the two-factor question and request 1 the row's answer; without it, request 0
        // already gets the row's answer.
        world.service.onApi("login.php", [&](const RecordedRequest &) {
            if (attempts++ == 0 && codeFieldBefore)
                return ScriptedAnswer::json(401, { { "error", "Two-factor code required." } });
            return ScriptedAnswer::jsonText(status, answer);
        });
        Screen screen(world);
        if (codeFieldBefore) {
            screen.signIn();
            // Makes sure the field really was up, or a row that expects it hidden afterwards would
            // prove nothing.
            QVERIFY(screen.state.twoFactorRequired());
        }
        screen.signIn();
        QCOMPARE(screen.state.error(), error);
        QCOMPARE(screen.state.twoFactorRequired(), codeFieldAfter);
        QCOMPARE(screen.loggedIn.count(), 0);
        // A refusal must not even write empty tokens over what the store holds.
        QCOMPARE(world.vault->writes, 0);
    }

    void codeIsSentEvenWhileItsFieldIsHidden()
    {
        World world;
        // One answer for each of the three attempts below, taken in order: the first shows the
        // code field, the second hides it, and the third meets it hidden.
        const QList<ScriptedAnswer> answers {
            ScriptedAnswer::json(401, { { "error", "Two-factor code required." } }),
            ScriptedAnswer::json(401, { { "error", "Invalid credentials." } }),
            ScriptedAnswer::json(401, { { "error", "Invalid credentials." } }),
        };
        int attempt = 0;
        world.service.onApi("login.php", [&](const RecordedRequest &) { return answers.at(attempt++); });
        Screen screen(world);
        screen.state.setIdentityField(QStringLiteral("dj"));
        screen.state.setPasswordField(QStringLiteral("pw"));
        screen.signIn();
        screen.state.setCodeField(QStringLiteral(" 123456 "));
        screen.signIn();
        // The field is hidden now, but the code typed into it is still in the state, and the next
        // attempt has to send it.
        QVERIFY(!screen.state.twoFactorRequired());
        screen.signIn();
        QCOMPARE(world.loginBody(0), body("dj", "pw", ""));
        // Typed as " 123456 ", sent without the blanks.
        QCOMPARE(world.loginBody(1), body("dj", "pw", "123456"));
        QCOMPARE(world.loginBody(2), body("dj", "pw", "123456"));
    }

    void successKeepsTheSession_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<SessionTokens>("tokens");

        QTest::newRow("both tokens") << QByteArray(R"({"access_token":"a-1","refresh_token":"r-1"})")
                                     << SessionTokens { QStringLiteral("a-1"), QStringLiteral("r-1") };
        QTest::newRow("no refresh token")
            << QByteArray(R"({"access_token":"a-1"})") << SessionTokens { QStringLiteral("a-1"), QString() };
        // A null counts as a missing token and must not become the text "null".
        QTest::newRow("a null refresh token") << QByteArray(R"({"access_token":"a-1","refresh_token":null})")
                                              << SessionTokens { QStringLiteral("a-1"), QString() };
        // A numeric token is taken as its digits: 12345 becomes "12345".
        QTest::newRow("a number as token")
            << QByteArray(R"({"access_token":12345,"refresh_token":"r-1"})")
            << SessionTokens { QStringLiteral("12345"), QStringLiteral("r-1") };
    }

    void successKeepsTheSession()
    {
        QFETCH(QByteArray, answer);
        QFETCH(SessionTokens, tokens);

        World world;
        world.service.onApi("login.php", ScriptedAnswer::jsonText(200, answer));
        Screen screen(world);
        screen.signIn();
        QCOMPARE(screen.loggedIn.count(), 1);
        // The client and the store must end up with the same pair. The extra parentheses keep the
        // comma inside the braces from splitting the macro's arguments.
        QCOMPARE((SessionTokens { world.api.accessToken(), world.api.refreshToken() }), tokens);
        QCOMPARE(world.vault->tokens, tokens);
        QCOMPARE(screen.state.error(), QString());
    }

    // A success status alone is no sign-in: without an access token there is
    // no session, and nothing goes into the client or the store.
    void answerWithoutASessionIsRefused_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("codeFieldBefore");

        QTest::newRow("an error with status 200") << QByteArray(R"({"error":"Database is down."})") << false;
        // With status 200 even this message is no question: the code field stays hidden and the
        // general error is shown.
        QTest::newRow("a two-factor demand with status 200")
            << QByteArray(R"({"error":"Two-factor code required."})") << false;
        QTest::newRow("an empty object") << QByteArray("{}") << false;
        QTest::newRow("a null access token")
            << QByteArray(R"({"access_token":null,"refresh_token":"r-1"})") << false;
        // The one row that starts with the code field up, so the last check also covers a field
        // that has to stay visible.
        QTest::newRow("an empty access token")
            << QByteArray(R"({"access_token":"","refresh_token":"r-1"})") << true;
    }

    void answerWithoutASessionIsRefused()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, codeFieldBefore);

        World world;
        int attempts = 0;
        world.service.onApi("login.php", [&](const RecordedRequest &) {
            if (attempts++ == 0 && codeFieldBefore)
                return ScriptedAnswer::json(401, { { "error", "Two-factor code required." } });
            return ScriptedAnswer::jsonText(200, answer);
        });
        Screen screen(world);
        if (codeFieldBefore)
            screen.signIn();
        screen.signIn();
        // The same text for every row, even where the answer carries an error message of its own.
        QCOMPARE(screen.state.error(), QStringLiteral("The server did not return a valid session."));
        QCOMPARE(screen.loggedIn.count(), 0);
        QCOMPARE(world.vault->writes, 0);
        QCOMPARE(world.api.accessToken(), QString());
        QCOMPARE(world.api.refreshToken(), QString());
        // Whether a code is needed is as unknown as before: its field stays as it was.
        QCOMPARE(screen.state.twoFactorRequired(), codeFieldBefore);
    }

    // Without a connection the screen says so instead of silently going back
    // to "Sign in"; whether a code is needed is still unknown.
    void transportFailureShowsWhy_data()
    {
        QTest::addColumn<bool>("codeField");
        QTest::newRow("code field hidden") << false;
        QTest::newRow("code field shown") << true;
    }

    void transportFailureShowsWhy()
    {
        QFETCH(bool, codeField);

        World world;
        world.service.onApi(
            "login.php", ScriptedAnswer::json(401, { { "error", "Two-factor code required." } }));
        Screen screen(world);
        // Only this first attempt reaches the service; it leaves both the code field and an old
        // error on the screen.
        if (codeField)
            screen.signIn();
        // From here nothing answers, so the next attempt fails without any HTTP status.
        world.service.close();
        screen.signIn();
        QVERIFY2(!screen.state.error().isEmpty(), "a failed sign-in without a connection shows nothing");
        // With the code field shown, the old message is still there when this attempt starts, so a
        // text that is merely not empty would not prove that the failure was reported.
        QVERIFY(screen.state.error() != QLatin1String("Two-factor code required."));
        QCOMPARE(screen.state.twoFactorRequired(), codeField);
        QCOMPARE(screen.loggedIn.count(), 0);
    }

    void unsavedSessionShowsWhy()
    {
        World world;
        world.service.onApi("login.php", ScriptedAnswer::json(200, signedIn));
        // Neither place takes the tokens: no vault, and a folder where the file goes.
        world.vault->writeFailure = QStringLiteral("no credential store");
        QVERIFY(QDir(world.folder.path()).mkdir(QStringLiteral("session.json")));
        Screen screen(world);
        screen.signIn();
        // Only the fixed beginning is compared, not the reason that follows it.
        QVERIFY(screen.state.error().startsWith(QLatin1String("Could not save your session: ")));
        // The service accepted the sign-in, but a session that could not be saved does not count
        // as signed in.
        QCOMPARE(screen.loggedIn.count(), 0);
    }

    void resultIsDroppedWhenTheScreenIsGone()
    {
        World world;
        // The delay leaves time to destroy the screen while its request is still open.
        world.service.onApi("login.php", ScriptedAnswer::json(200, signedIn).after(300));
        auto screen = std::make_unique<Screen>(world);
        screen->state.go();
        // The request has to be at the service before the screen goes; otherwise the test could
        // pass because nothing was ever sent.
        QVERIFY(world.service.waitForRequests(1));
        screen.reset();
        // Past the answer (300 ms), time for a fault to show: a gone screen would keep its tokens.
        QTest::qWait(600);
        QCOMPARE(world.api.accessToken(), QString());
        QCOMPARE(world.vault->writes, 0);
    }

    // The view

    void cardShowsItsPartsInOrder()
    {
        World world;
        TestWindow window;
        QmlHarness harness;
        QQuickItem *root = createView(harness, window, world);
        QVERIFY(root);

        // Listed from top to bottom, as the loop below expects to meet them.
        const QStringList texts { QStringLiteral("Welcome to Vorsai"),
            QStringLiteral("Sign in to your Vorsai account"), QStringLiteral("Username or email"),
            QStringLiteral("Password"), QStringLiteral("Sign in"), QStringLiteral("or continue with"),
            QStringLiteral("SoundCloud") };
        QQuickItem *icon = harness.find(QStringLiteral("appIcon"));
        QVERIFY(icon);
        QCOMPARE(icon->size(), QSizeF(88, 88));
        // Positions are compared in scene coordinates, because y() is relative to each item's own
        // parent.
        qreal above = icon->mapToScene({}).y();
        for (const QString &text : texts) {
            // The whole text has to match, so "Sign in" does not find "Sign in to your Vorsai
            // account".
            QQuickItem *item = itemShowing(root, text);
            QVERIFY2(item, qPrintable(text));
            const qreal y = item->mapToScene({}).y();
            // Strictly below: two parts on the same line fail here, which is why the other two
            // providers are checked apart from this list.
            QVERIFY2(y > above, qPrintable(text + QLatin1String(" is not below the part before it")));
            above = y;
        }
        const qreal providerRow = itemShowing(root, QStringLiteral("SoundCloud"))->mapToScene({}).y();
        for (const char *provider : { "Discord", "Facebook" })
            QCOMPARE(itemShowing(root, QString::fromLatin1(provider))->mapToScene({}).y(), providerRow);
        QCOMPARE(harness.find(QStringLiteral("loginCard"))->width(), 430.0);
        QVERIFY(!harness.find(QStringLiteral("codeField"))->isVisible());
        QVERIFY(!harness.find(QStringLiteral("errorLine"))->isVisible());
        QCOMPARE(harness.find(QStringLiteral("passwordField"))->property("echoMode").toInt(), 2); // Password
    }

    void typedFieldsSignIn()
    {
        World world;
        world.service.onApi("login.php", ScriptedAnswer::json(200, signedIn));
        TestWindow window;
        QmlHarness harness;
        QVERIFY(createView(harness, window, world));
        // Connected by name, because the page is found as a plain QQuickItem, which has no
        // loggedIn member to point at.
        QSignalSpy loggedIn(harness.find(QStringLiteral("loginPage")), SIGNAL(loggedIn()));

        type(harness, QStringLiteral("identityField"), QStringLiteral(" dj "));
        type(harness, QStringLiteral("passwordField"), QStringLiteral("secret "));
        harness.click(harness.find(QStringLiteral("signInButton")));
        QTRY_COMPARE(loggedIn.count(), 1);
        // The same trimming as through the state alone: " dj " becomes "dj" and "secret " keeps
        // its blank.
        QCOMPARE(world.loginBody(0), body("dj", "secret ", ""));
    }

    void enterRunsTheSignIn_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("attempts");
        // Return in the user name field sends nothing, while in the other two fields it sends one
        // attempt.
        QTest::newRow("user name: nothing") << QStringLiteral("identityField") << 0;
        QTest::newRow("password") << QStringLiteral("passwordField") << 1;
        QTest::newRow("two-factor code") << QStringLiteral("codeField") << 1;
    }

    void enterRunsTheSignIn()
    {
        QFETCH(QString, field);
        QFETCH(int, attempts);

        World world;
        TestWindow window;
        QmlHarness harness;
        LoginState *state = showAskingForCode(harness, window, world);
        QVERIFY(state);
        // The code field is hidden until the service asks for a code, so one attempt has to run
        // before anything can be typed there. Its request is then cleared: the count goes from 1
        // to 0, and Return brings it to the expected 1.
        if (field == QLatin1String("codeField")) {
            state->go(); // shows the code field
            // Once the field is visible the answer has come, so the request was recorded before
            // the list is cleared.
            QTRY_VERIFY(harness.find(field)->isVisible());
            world.service.clearRequests();
        }
        type(harness, field, QStringLiteral("x"));
        QTest::keyClick(harness.window(), Qt::Key_Return);
        QTRY_VERIFY(!state->busy());
        // Time for a fault to show: a sign-in sent by the last key would arrive by now.
        QTest::qWait(50);
        QCOMPARE(world.service.apiRequests("login.php").size(), attempts);
    }

    // Asked for the code, the user types it next, and the question is no
    // fault; the same answer to a code that was sent says it was wrong.
    void askedCodeTakesTheFocus()
    {
        World world;
        TestWindow window;
        QmlHarness harness;
        LoginState *state = showAskingForCode(harness, window, world);
        QVERIFY(state);
        QQuickItem *code = harness.find(QStringLiteral("codeField"));
        QQuickItem *errorLine = harness.find(QStringLiteral("errorLine"));
        // Read anew on every call, since the line's colour is expected to change between the two
        // attempts.
        const auto lineColour = [&] { return errorLine->property("color").value<QColor>(); };
        const QColor errorColour
            = harness.find(QStringLiteral("loginPage"))->property("errorColour").value<QColor>();

        type(harness, QStringLiteral("passwordField"), QStringLiteral("secret"));
        QTest::keyClick(harness.window(), Qt::Key_Return);
        QTRY_VERIFY(!state->busy());
        // This attempt carried no code, so the service's answer is a question: the line shows it,
        // but not in the error colour.
        QVERIFY(state->codeAsked());
        QTRY_VERIFY(code->hasActiveFocus());
        QVERIFY(errorLine->isVisible());
        QVERIFY(lineColour() != errorColour);

        type(harness, QStringLiteral("codeField"), QStringLiteral("123456"));
        QTest::keyClick(harness.window(), Qt::Key_Return);
        QTRY_COMPARE(world.service.apiRequests("login.php").size(), 2);
        QTRY_VERIFY(!state->busy());
        // The service gave the same answer as before, but this time a code had been sent, so it
        // now counts as an error.
        QVERIFY(!state->codeAsked());
        QCOMPARE(lineColour(), errorColour);
        // The focus stays in the field, ready for another code to be typed.
        QVERIFY(code->hasActiveFocus());
    }

    void busyAttemptDisablesTheButtonsOnly()
    {
        World world;
        // Half a second of waiting, enough to look at the busy screen before the answer changes
        // it.
        world.service.onApi(
            "login.php", ScriptedAnswer::json(401, { { "error", "Two-factor code required." } }).after(500));
        TestWindow window;
        QmlHarness harness;
        QVERIFY(createView(harness, window, world));
        const QStringList buttons { QStringLiteral("signInButton"), QStringLiteral("soundcloudButton"),
            QStringLiteral("discordButton"), QStringLiteral("facebookButton") };
        const QStringList fields { QStringLiteral("identityField"), QStringLiteral("passwordField") };

        harness.click(harness.find(QStringLiteral("signInButton")));
        QVERIFY(harness.find<LoginState>(QStringLiteral("loginState"))->busy());
        for (const QString &name : buttons)
            QVERIFY2(!harness.find(name)->isEnabled(), qPrintable(name));
        // The fields stay enabled, since an item that is disabled loses the keyboard focus.
        for (const QString &name : fields)
            QVERIFY2(harness.find(name)->isEnabled(), qPrintable(name));
        QVERIFY(harness.find(QStringLiteral("signInSpinner"))->isVisible());
        // The button's label gives way to the spinner. The longer line that begins with the same
        // words does not count as a match.
        QVERIFY(!itemShowing(harness.root(), QStringLiteral("Sign in")));

        QTRY_VERIFY_WITH_TIMEOUT(harness.find(QStringLiteral("signInButton"))->isEnabled(), 5000);
        for (const QString &name : buttons)
            QVERIFY2(harness.find(name)->isEnabled(), qPrintable(name));
        QVERIFY(!harness.find(QStringLiteral("signInSpinner"))->isVisible());
        QVERIFY(harness.find(QStringLiteral("codeField"))->isVisible());
        QVERIFY(harness.find(QStringLiteral("errorLine"))->isVisible());
        QCOMPARE(harness.find(QStringLiteral("errorLine"))->property("text").toString(),
            QStringLiteral("Two-factor code required."));
    }

    void providerButtonsOpenTheBrowser_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("provider");
        QTest::newRow("SoundCloud") << QStringLiteral("soundcloudButton") << QStringLiteral("soundcloud");
        QTest::newRow("Discord") << QStringLiteral("discordButton") << QStringLiteral("discord");
        QTest::newRow("Facebook") << QStringLiteral("facebookButton") << QStringLiteral("facebook");
    }

    void providerButtonsOpenTheBrowser()
    {
        QFETCH(QString, button);
        QFETCH(QString, provider);

        World world;
        TestWindow window;
        QmlHarness harness;
        QVERIFY(createView(harness, window, world));
        harness.click(harness.find(button));
        QCOMPARE(window.browser.opened.size(), 1);
        // The provider is read from the query of the opened address, so the rest of that address
        // can change without breaking this test.
        const QUrlQuery start(window.browser.opened.first());
        QCOMPARE(start.queryItemValue(QStringLiteral("provider")), provider);
        // Still busy after the click: the attempt lasts until the browser comes back or the user
        // cancels.
        QVERIFY(harness.find<LoginState>(QStringLiteral("loginState"))->busy());
    }

    // While the browser has the sign-in, the screen says where to finish it
    // and offers Cancel, which gives it up at once and makes the screen as
    // it was before.
    void browserWaitCanBeCancelled()
    {
        World world;
        TestWindow window;
        QmlHarness harness;
        QVERIFY(createView(harness, window, world));
        QQuickItem *wait = harness.find(QStringLiteral("browserWait"));
        QVERIFY(!wait->isVisible());

        harness.click(harness.find(QStringLiteral("discordButton")));
        QVERIFY(wait->isVisible());
        QCOMPARE(harness.find(QStringLiteral("browserHint"))->property("text").toString(),
            QStringLiteral("Finish signing in in your browser"));
        QVERIFY(harness.find(QStringLiteral("signInSpinner"))->isVisible());
        // Under the busy button.
        QTRY_VERIFY(
            wait->mapToScene({}).y() > harness.find(QStringLiteral("signInButton"))->mapToScene({}).y());

        harness.click(harness.find(QStringLiteral("cancelBrowserButton")));
        // Checked without waiting, because Cancel has to take effect within the click.
        QVERIFY(!wait->isVisible());
        QVERIFY(!harness.find(QStringLiteral("signInSpinner"))->isVisible());
        for (const char *name : { "signInButton", "soundcloudButton", "discordButton", "facebookButton" })
            QVERIFY2(harness.find(QString::fromLatin1(name))->isEnabled(), name);
        QVERIFY(!harness.find(QStringLiteral("errorLine"))->isVisible());
        // A browser that comes back after the cancel gets no answer, so its late code cannot sign
        // anyone in.
        QCOMPARE(window.browser.visit(QStringLiteral("?code=late")).answered, false);
    }

private:
    // Creates the sign-in view in a window with the World's client and session as its properties.
    // The added errorColour property lets a test read the theme's colour from C++. Callers check
    // the result for null before they go on.
    static QQuickItem *createView(QmlHarness &harness, TestWindow &window, World &world)
    {
        return harness.create(TestWindow::wrap(R"(
        Login {
            readonly property color errorColour: Theme.error
            anchors.fill: parent
        })"),
            window.properties({ { QStringLiteral("api"), QVariant::fromValue(&world.api) },
                { QStringLiteral("session"), QVariant::fromValue(&world.session) } }),
            { 1000, 800 });
    }

    /// The view over a service that asks every attempt for a two-factor code.
    static LoginState *showAskingForCode(QmlHarness &harness, TestWindow &window, World &world)
    {
        world.service.onApi(
            "login.php", ScriptedAnswer::json(401, { { "error", "Two-factor code required." } }));
        // Null on failure, so that the caller's own check ends the test; a QVERIFY cannot be used
        // in a function that returns a value.
        if (!createView(harness, window, world))
            return nullptr;
        return harness.find<LoginState>(QStringLiteral("loginState"));
    }

    // Types one key at a time, as a user would, so the text reaches the state through the view.
    // Only Latin-1 characters can be sent this way.
    static void type(QmlHarness &harness, const QString &field, const QString &text)
    {
        QQuickItem *item = harness.find(field);
        QVERIFY(item);
        item->forceActiveFocus();
        for (const QChar character : text)
            QTest::keyClick(harness.window(), character.toLatin1());
        // Keys add to what is already there, so the field has to be empty at the start. For the
        // password field, text is what was typed and not the dots on the screen.
        QCOMPARE(item->property("text").toString(), text);
    }
};

// The view tests need an application with windows and key events, which a main without a GUI would
// not give them.
QTEST_MAIN(TestLogin)
#include "test_login.moc"
