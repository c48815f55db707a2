// Account settings: the faces of a load, the profile save and its header
// reload, the verification request, and the security actions with their
// prompts (password, two-factor sign-in, sessions, deactivation); the QR
// code of the authenticator set-up read back by a real decoder.
#include "FakeService.h"
#include "ItemSearch.h"
#include "QmlHarness.h"
#include "Requirements.h"
#include "SampleTracks.h"
#include "ScreenWorld.h"
#include "ScriptedDialogs.h"
#include "ShellSections.h"
#include "TaskRunner.h"
#include "TestWindow.h"
#include "platform/QrCode.h"
#include "ui/AsyncCallback.h"
#include "ui/TimeText.h"
#include "ui/account/AccountDialogs.h"
#include "ui/account/AccountSettingsPageState.h"
#include "ui/account/RecoveryCodesFile.h"
#include "ui/library/PlaylistPageState.h"
#include "ui/shell/ShellState.h"

#include <QCoroTimer>
#include <QFileInfo>
#include <QProcess>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

using World = ScreenWorld;

// The page as the window would hold it. What it needs from outside, such as `reloadHeader`, is
// handed to create() next to this text.
const QByteArray pageQml = R"(
import QtQuick
import Vorsai

AccountSettingsPage {
    anchors.fill: parent
}
)";

// The lengths matter to countersOfTheProfile(): the display name has 10 characters and the bio 24.
const Json demoUser = { { "display_name", "Nadia Voss" }, { "bio", "Deep house from Leipzig." },
    { "email", "nadia@vorsai.test" } };

// Device, address and time are fixed, and sessionCard_data() repeats them in its expected lines.
// Changing one here means changing those rows too.
Json session(qint64 id, const char *type, bool current)
{
    return { { "id", id }, { "type", type }, { "device", "Firefox on Linux" }, { "current", current },
        { "ip_address", "10.0.0.7" }, { "last_seen_at", "2024-11-03 21:15:00" } };
}

// The parameters are Json and not bool or a list, so that tests can send wrong types, such as 1
// for a flag or a string for the sessions.
Json securityOf(Json twoFactor, Json hasPassword, Json sessions)
{
    return { { "two_factor_enabled", twoFactor }, { "has_password", hasPassword }, { "sessions", sessions } };
}

// The order counts: revokeOne() takes index 0 as the current session and index 1, with id 2 and
// type "web", as the one to revoke.
const Json plainSecurity
    = securityOf(false, true, Json::array({ session(1, "desktop", true), session(2, "web", false) }));
const Json unverified = { { "verified", false }, { "request", nullptr } };

/// A real key URI as the service's set-up hands it out.
const QString setupUri = QStringLiteral(
    "otpauth://totp/"
    "Vorsai:demo?secret=JBMRJ6EKCWZR0FQOGWITP2VPTILP1DCI&issuer=Vorsai&algorithm=SHA1&digits=6&period=30");

/// The shell's header reload, counting its runs.
struct HeaderReload
{
    int runs = 0;
    // The lambda captures `this`, so the struct must stay where it was built and live until the
    // last save that may call it has finished.
    AsyncCallback callback { [this]() -> QCoro::Task<> {
        ++runs;
        co_return;
    } };
};

/// What zbarimg reads in the picture at `path`; "" when it reads nothing.
QString decodeQr(const QString &path)
{
    // A picture without a readable code makes zbarimg exit with a code other than 0, which gives
    // the same empty result as a timeout. Trimming removes the printed line end, so the result can
    // be compared with the URI directly.
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), { QStringLiteral("--raw"), QStringLiteral("-q"), path });
    if (!zbar.waitForFinished(20000) || zbar.exitCode() != 0)
        return {};
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

} // namespace

// Tests work on two levels. Those that use loaded() or newState() drive the page's state directly
// and answer its prompts from a script; those that use showPage() or a QmlHarness of their own
// look at the drawn items. Both talk to the fake service in `m_world`, which has to know its
// answers before the action starts and records the requests for the checks afterwards.
class AccountSettingsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<World> m_world;
    // The world's context holds a plain pointer to this object from init() on, so this object must
    // not be replaced without setting the context again.
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    // Null unless the test shows the page in it. shown() and textOf() search this harness when
    // they get no item to search within.
    std::unique_ptr<QmlHarness> m_qml;

    // Scripts the three answers that one load needs. A later onApi() for the same method and
    // endpoint takes the place of the one set here, which is how tests make a single request slow
    // or failing. `account` is the whole answer, with the user under its "user" key.
    void serve(const Json &account, const Json &security, const Json &verification)
    {
        m_world->service.onApi("GET", "account.php", ScriptedAnswer::json(200, account));
        m_world->service.onApi("GET", "security.php", ScriptedAnswer::json(200, security));
        m_world->service.onApi("GET", "verification.php", ScriptedAnswer::json(200, verification));
    }

    // The state has its context but has asked the service for nothing yet, so a test can attach
    // spies or change an answer before the first load.
    std::unique_ptr<AccountSettingsPageState> newState()
    {
        auto state = std::make_unique<AccountSettingsPageState>();
        state->setContext(&m_world->context);
        return state;
    }

    /// A state that has loaded the demo account with `security`.
    std::unique_ptr<AccountSettingsPageState> loaded(const Json &security = plainSecurity)
    {
        // Leaves one GET per endpoint in the service's record. Checks that count requests must
        // include them; posts() and postBodies() do not see them.
        serve({ { "user", demoUser } }, security, unverified);
        auto state = newState();
        testing::wait(state->loadAsync());
        return state;
    }

    // Returns null when the page cannot be created or is still busy after 5 seconds, so callers
    // wrap it in QVERIFY. A page whose load failed is returned too, because it is no longer busy.
    QQuickItem *showPage(const Json &security, const Json &verification)
    {
        serve({ { "user", demoUser } }, security, verification);
        m_qml = std::make_unique<QmlHarness>();
        // The page gets a null header callback: outside the shell there is no header to reload.
        // The window is far taller than a usual one, which gives the stacked cards room.
        QQuickItem *root = m_qml->create(pageQml,
            m_world->inputs(
                { { QStringLiteral("reloadHeader"), QVariant::fromValue<AsyncCallback *>(nullptr) } }),
            { 1000, 2400 });
        // The load starts with the page and runs in the event loop, so items must not be looked up
        // before the busy mark has gone.
        if (root && !QTest::qWaitFor([&] { return !shown("pageBusy"); }, 5000))
            return nullptr;
        return root;
    }

    // Gives the first match or null, which lets a test check absence with the same call. Without
    // `within` it needs `m_qml`, so showPage() or a harness stored there must come first.
    [[nodiscard]] QQuickItem *shown(const QString &name, QQuickItem *within = nullptr) const
    {
        const auto found = itemsearch::allNamed<QQuickItem>(within ? within : m_qml->root(), name, true);
        return found.isEmpty() ? nullptr : found.first();
    }
    [[nodiscard]] QString textOf(const QString &name, QQuickItem *within = nullptr) const
    {
        // A missing item yields a text of its own and not "", so a failed comparison tells an
        // absent label from an empty one.
        QQuickItem *item = shown(name, within);
        return item ? item->property("text").toString() : QStringLiteral("<not shown>");
    }
    [[nodiscard]] QList<RecordedRequest> posts(const QString &endpoint) const
    {
        // The load and the save use the same endpoints and differ in the method, so the GET
        // requests are filtered out here.
        QList<RecordedRequest> found;
        for (const auto &request : m_world->service.apiRequests(endpoint)) {
            if (request.method == "POST")
                found << request;
        }
        return found;
    }
    [[nodiscard]] QStringList postBodies() const
    {
        // Covers every endpoint, so an empty list proves that nothing was sent anywhere. The
        // bodies are kept as raw text: comparisons also fix the order of the keys and the spaces
        // inside values.
        QStringList bodies;
        for (const auto &request : m_world->service.requests()) {
            if (request.method == "POST")
                bodies << QString::fromUtf8(request.body);
        }
        return bodies;
    }
    /// The set-up on the service: a key, then the recovery codes for the
    /// code "123456" and a refusal for any other, each after `delay` ms.
    void scriptSetUp(int delay)
    {
        // The handler keeps no state between requests. It judges a code by its value alone, so the
        // number of wrong tries makes no difference. The key comes back without delay; `delay`
        // holds back just the answers to a code, which is the time in which the dialog shows
        // itself busy.
        m_world->service.on(
            "POST", FakeService::apiPath("security.php"), [delay](const RecordedRequest &request) {
                const Json body = request.jsonBody();
                if (body.at("action") == "begin_2fa")
                    return ScriptedAnswer::json(
                        200, { { "secret", "JBFHX9CSUMMI2IFV" }, { "otpauth_uri", setupUri.toStdString() } });
                if (body.at("code") != "123456")
                    return ScriptedAnswer::json(
                        400, { { "error", "Invalid two-factor authentication code." } })
                        .after(delay);
                return ScriptedAnswer::json(
                    200, { { "recovery_codes", Json::array({ "aaaa-bbbb", "cccc-dddd" }) } })
                    .after(delay);
            });
    }
    /// "begin_2fa", "enable_2fa:<code>": the set-up's requests in order.
    [[nodiscard]] QStringList setUpRequests() const
    {
        // A try with the code 000000 becomes "enable_2fa:000000", and a request without a code is
        // its action alone. One list thus shows both the order of the requests and that the key
        // was asked for once.
        QStringList sent;
        for (const auto &request : posts(QStringLiteral("security.php"))) {
            const Json body = request.jsonBody();
            QString line = QString::fromStdString(body.at("action").get<std::string>());
            if (body.contains("code"))
                line += u':' + QString::fromStdString(body.at("code").get<std::string>());
            sent << line;
        }
        return sent;
    }
    /// The window's dialog host in `host`, asked by the page from now on.
    bool hostDialogs(QmlHarness &host)
    {
        // Puts real dialogs in place of the scripted ones from init(), so `m_dialogs` records
        // nothing afterwards. The context points into `host`, which must live as long as an action
        // may still ask something.
        if (!host.create(R"(
            import QtQuick
            import Vorsai
            DialogHost {
                anchors.fill: parent
            })",
                { { QStringLiteral("context"), QVariant::fromValue(&m_world->context) } }, { 1000, 800 }))
            return false;
        m_world->context.setDialogs(host.root()->property("dialogs").value<Dialogs *>());
        return true;
    }
    /// The set-up dialog once it has opened with the keyboard in its code
    /// field; null when it does not.
    static QObject *setUpDialog(QmlHarness &host)
    {
        // Waiting for the focus matters because type() sends its keys to the window and not to a
        // field; sent too early they would be lost.
        QObject *dialog = openedDialog(host, QStringLiteral("authenticatorDialog"));
        auto *code = dialog ? dialog->findChild<QQuickItem *>(QStringLiteral("authenticatorCode")) : nullptr;
        return code && QTest::qWaitFor([code] { return code->hasActiveFocus(); }, 5000) ? dialog : nullptr;
    }
    /// The dialog named `name` once it has opened; null when none does.
    static QObject *openedDialog(QmlHarness &host, const QString &name)
    {
        // The search is repeated on every pass because the dialog does not exist until the action
        // under test asks for it. "opened" turns true when the opening transition is over, so a
        // click does not hit a dialog that is still moving.
        QObject *dialog = nullptr;
        const bool opened = QTest::qWaitFor(
            [&] {
                dialog = host.root()->findChild<QObject *>(name);
                return dialog && dialog->property("opened").toBool();
            },
            5000);
        return opened ? dialog : nullptr;
    }
    /// Types `text` into what has the keyboard in `host`'s window.
    static void type(QmlHarness &host, const QString &text)
    {
        // The conversion covers Latin-1 alone; other characters would arrive as 0. The tests type
        // digits.
        for (const QChar character : text)
            QTest::keyClick(host.window(), character.toLatin1());
    }
    [[nodiscard]] QStringList promptLabels() const
    {
        // A prompt is labelled by its text, or by its title when it has none: "prompt:Current
        // password". The list shows the kind and the order of the questions at once.
        QStringList labels;
        for (const auto &request : m_dialogs->requests)
            labels << request.kind + u':' + (request.text.isEmpty() ? request.title : request.text);
        return labels;
    }

private Q_SLOTS:
    void init()
    {
        // A new world for each test function and each data row, so scripted answers, recorded
        // requests and messages do not carry over.
        m_world = std::make_unique<World>();
        m_dialogs = std::make_unique<ScriptedDialogs>();
        m_world->context.setDialogs(m_dialogs.get());
    }
    void cleanup()
    {
        // The page goes first, because its items still use the context, the dialogs and the
        // service. The world goes last, since the other two are reached through it.
        m_qml.reset();
        m_dialogs.reset();
        m_world.reset();
    }

    // ---- load ---------------------------------------------------------------

    // The three requests leave together: while the account answer is held
    // back, the other two have already arrived.
    void loadAsksForAllThreeAtOnce()
    {
        serve({ { "user", demoUser } }, plainSecurity, unverified);
        // Replaces the quick account answer from serve() with one held back for 1500 ms.
        m_world->service.onApi(
            "GET", "account.php", ScriptedAnswer::json(200, { { "user", demoUser } }).after(1500));
        auto state = newState();
        auto loading = state->loadAsync();
        // The limit of 1000 ms lies below the delay of 1500 ms. Requests sent one after another,
        // with the account first, would stand at one here and the check would fail.
        QVERIFY(testing::spinUntil([&] { return m_world->service.requests().size() == 3; }, 1000));
        QVERIFY(state->loading());
        // A task can be moved but not copied. Waiting for it also keeps the load from running on
        // into cleanup().
        testing::wait(std::move(loading));
        QVERIFY(!state->loading());
        QCOMPARE(state->error(), QString());
        QCOMPARE(state->displayNameField(), QStringLiteral("Nadia Voss"));
    }

    // Only a load that succeeds replaces what is typed; a failure shows its
    // text and keeps the fields and the request as they were.
    void fieldsAreOverwrittenOnlyBySuccessfulLoads()
    {
        auto state = loaded();
        state->setDisplayNameField(QStringLiteral("typed"));
        // Just one of the three answers fails; account and security still succeed. The typed name
        // must survive all the same, so a load takes effect as a whole or not at all.
        m_world->service.onApi("GET", "verification.php",
            ScriptedAnswer::json(503, { { "error", "Verification is resting." } }));
        testing::wait(state->loadAsync());
        QCOMPARE(state->error(), QStringLiteral("Verification is resting."));
        QCOMPARE(state->displayNameField(), QStringLiteral("typed"));

        // A user that is not an object leaves the fields too, without an error.
        serve({ { "user", "nobody" } }, plainSecurity, unverified);
        testing::wait(state->loadAsync());
        QCOMPARE(state->error(), QString());
        QCOMPARE(state->displayNameField(), QStringLiteral("typed"));

        // Once the user is an object, odd values turn into text: null becomes "", the number 7
        // becomes "7", and the missing email becomes "". The typed name is gone because this load
        // succeeded.
        serve({ { "user", { { "display_name", nullptr }, { "bio", 7 } } } }, plainSecurity, unverified);
        testing::wait(state->loadAsync());
        QCOMPARE(state->displayNameField(), QString());
        QCOMPARE(state->bioField(), QStringLiteral("7"));
        QCOMPARE(state->emailField(), QString());
    }

    // Typing notifies the fields alone, so the page is not rebuilt on every
    // key; a load notifies them too, so the view shows what came.
    void typingNotifiesTheFieldsAlone()
    {
        serve({ { "user", demoUser } }, plainSecurity, unverified);
        auto state = newState();
        // Both spies are attached before the load, so its own notification is part of the count of
        // fieldsChanged.
        QSignalSpy fields(state.get(), &AccountSettingsPageState::fieldsChanged);
        QSignalSpy rebuilds(state.get(), &AccountSettingsPageState::changed);
        testing::wait(state->loadAsync());
        QCOMPARE(fields.count(), 1);
        // The load rebuilds the page, which is expected; the record is cleared so that the check
        // below covers the typing alone.
        rebuilds.clear();
        state->setDisplayNameField(QStringLiteral("Night Owl"));
        state->setEmailField(QStringLiteral("owl@example.test"));
        state->setBioField(QStringLiteral("Deep house"));
        // One notification from the load and one from each of the three setters make 4.
        QCOMPARE(fields.count(), 4);
        QCOMPARE(rebuilds.count(), 0);
    }

    // Flags count only as the boolean true, and the page says what is off.
    void flagsAreOnlyTheBooleanTrue_data()
    {
        QTest::addColumn<Json>("value");
        QTest::addColumn<bool>("on");
        QTest::newRow("true") << Json(true) << true;
        QTest::newRow("1") << Json(1) << false;
        QTest::newRow("\"true\"") << Json("true") << false;
        QTest::newRow("null") << Json(nullptr) << false;
    }
    void flagsAreOnlyTheBooleanTrue()
    {
        QFETCH(Json, value);
        QFETCH(bool, on);
        // The same value goes into three flags at once: two-factor, password and verification. One
        // row therefore checks that all three treat 1, "true" and null as off.
        QVERIFY(showPage(securityOf(value, value, Json::array()), { { "verified", value } }));
        QQuickItem *twoFactor = shown(QStringLiteral("twoFactorRow"));
        QCOMPARE(textOf(QStringLiteral("rowTitle"), twoFactor),
            on ? QStringLiteral("Two-factor authentication is ON")
               : QStringLiteral("Two-factor authentication is OFF"));
        // Exactly one of the two buttons is shown, so the offered action cannot contradict the
        // title.
        QCOMPARE(bool(shown(QStringLiteral("setUpTwoFactorButton"))), !on);
        QCOMPARE(bool(shown(QStringLiteral("disableTwoFactorButton"))), on);
        QCOMPARE(textOf(QStringLiteral("rowTitle"), shown(QStringLiteral("passwordRow"))),
            on ? QStringLiteral("Change password") : QStringLiteral("Set a password"));
        QCOMPARE(textOf(QStringLiteral("rowTitle"), shown(QStringLiteral("verificationRow"))),
            on ? QStringLiteral("Verified account") : QStringLiteral("Not verified"));
    }

    void sessionCard_data()
    {
        QTest::addColumn<Json>("sessions");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("revokeButtons");
        QTest::addColumn<bool>("othersEnabled");
        // The current session has no revoke button, and with no other session the button for the
        // others is disabled.
        QTest::newRow("only this one")
            << Json::array({ session(1, "desktop", true) }) << "1 active session"
            << QStringList { "Firefox on Linux (This device)" }
            << QStringList { "10.0.0.7  •  Last seen: 2024-11-03 21:15:00" } << 0 << false;
        QTest::newRow("none") << Json::array() << "0 active sessions" << QStringList {} << QStringList {} << 0
                              << false;
        // A value that is not a list counts as an empty one and is not reported as a failed load.
        QTest::newRow("not a list") << Json("many") << "0 active sessions" << QStringList {} << QStringList {}
                                    << 0 << false;
        // Without its keys a session still has a title and the line's middle.
        QTest::newRow("without keys, between non-objects")
            << Json::array({ 3, Json::object(), "web" }) << "1 active session" << QStringList { "Session" }
            << QStringList { "  •  Last seen: " } << 1 << true;
        // `current` 1 is not this device.
        Json numbered = session(5, "web", false);
        numbered["current"] = 1;
        // Both sessions have the same device, address and time. They differ in the mark in the
        // title, so one revoke button is left and the button for the others is enabled.
        QTest::newRow("two") << Json::array({ session(1, "desktop", true), numbered }) << "2 active sessions"
                             << QStringList { "Firefox on Linux (This device)", "Firefox on Linux" }
                             << QStringList { "10.0.0.7  •  Last seen: 2024-11-03 21:15:00",
                                    "10.0.0.7  •  Last seen: 2024-11-03 21:15:00" }
                             << 1 << true;
    }
    void sessionCard()
    {
        QFETCH(Json, sessions);
        QFETCH(QString, count);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, lines);
        QFETCH(int, revokeButtons);
        QFETCH(bool, othersEnabled);
        QVERIFY(showPage(securityOf(true, true, sessions), unverified));
        QCOMPARE(textOf(QStringLiteral("sessionCount")), count);
        QCOMPARE(bool(shown(QStringLiteral("noSessions"))), titles.isEmpty());
        // Rows are found in the order of the list, so the collected titles and lines are compared
        // in order as well.
        const auto rows = itemsearch::allNamed<QQuickItem>(m_qml->root(), QStringLiteral("sessionRow"), true);
        QStringList shownTitles;
        QStringList shownLines;
        QStringList shownHints;
        // The expected hints come from the expected lines: what follows "Last seen: " is cut out
        // and passed to TimeText::hint(). For the session without keys that part is empty, so its
        // hint is the one for an empty time.
        QStringList hints;
        for (QQuickItem *row : rows) {
            shownTitles << textOf(QStringLiteral("rowTitle"), row);
            shownLines << textOf(QStringLiteral("rowLine"), row);
            shownHints
                << itemsearch::named<QObject>(row, QStringLiteral("timeHint"))->property("text").toString();
        }
        // The line stays as sent; the time in it is told in full over it.
        for (const QString &line : lines)
            hints << TimeText::hint(line.section(QStringLiteral("Last seen: "), 1));
        QCOMPARE(shownTitles, titles);
        QCOMPARE(shownLines, lines);
        QCOMPARE(shownHints, hints);
        const auto revokes
            = itemsearch::allNamed<QQuickItem>(m_qml->root(), QStringLiteral("revokeButton"), true);
        QCOMPARE(revokes.size(), revokeButtons);
        for (QQuickItem *revoke : revokes) // outlined, like the page's other actions
            QVERIFY(QByteArray(revoke->metaObject()->className()).startsWith("LabeledButton"));
        // A row carries either the mark of this device or a revoke button. With two sessions and
        // one button that leaves 1 mark; the session without keys has a button and so no mark.
        QCOMPARE(itemsearch::allNamed<QQuickItem>(m_qml->root(), QStringLiteral("currentSessionMark"), true)
                     .size(),
            rows.size() - revokeButtons);
        // The button stays on the page and is merely disabled, so it can be looked up in every row
        // of the data.
        QCOMPARE(shown(QStringLiteral("revokeOthersButton"))->isEnabled(), othersEnabled);
    }

    // The rows settle which fact decides the card. Verification comes before the request, a
    // pending request blocks a new one, and a note takes the place of the standard line.
    void verificationCard_data()
    {
        QTest::addColumn<Json>("verification");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("canRequest");
        const QString reviewed
            = QStringLiteral("Verification requests are reviewed by Vorsai administrators.");
        QTest::newRow("no request") << unverified << "verified"
                                    << "Not verified" << reviewed << true;
        // Of the request states tested here, only "pending" changes the icon and hides the button;
        // after a rejection the user may ask again.
        QTest::newRow("pending") << Json { { "verified", false }, { "request", { { "status", "pending" } } } }
                                 << "hourglass_top"
                                 << "Request: pending" << reviewed << false;
        QTest::newRow("rejected with a note") << Json { { "verified", false },
            { "request", { { "status", "rejected" }, { "admin_note", "Upload five tracks first." } } } }
                                              << "verified"
                                              << "Request: rejected"
                                              << "Admin note: Upload five tracks first." << true;
        // An empty note counts as no note, so the card does not show a bare "Admin note: ".
        QTest::newRow("empty note") << Json { { "verified", false },
            { "request", { { "status", "rejected" }, { "admin_note", "" } } } }
                                    << "verified"
                                    << "Request: rejected" << reviewed << true;
        // An empty object is still a request: the title says "unknown" and not "Not verified", and
        // a new request stays possible.
        QTest::newRow("no status") << Json { { "verified", false }, { "request", Json::object() } }
                                   << "verified"
                                   << "Request: unknown" << reviewed << true;
        // A request left pending beside a true flag has no effect: title, line and icon are those
        // of a verified account, and there is nothing to ask for.
        QTest::newRow("verified") << Json { { "verified", true }, { "request", { { "status", "pending" } } } }
                                  << "verified"
                                  << "Verified account"
                                  << "Your Vorsai account is verified." << false;
    }
    void verificationCard()
    {
        QFETCH(Json, verification);
        QFETCH(QString, icon);
        QFETCH(QString, title);
        QFETCH(QString, line);
        QFETCH(bool, canRequest);
        QVERIFY(showPage(plainSecurity, verification));
        QQuickItem *row = shown(QStringLiteral("verificationRow"));
        QCOMPARE(textOf(QStringLiteral("rowIcon"), row), icon);
        QCOMPARE(textOf(QStringLiteral("rowTitle"), row), title);
        QCOMPARE(textOf(QStringLiteral("rowLine"), row), line);
        QCOMPARE(bool(shown(QStringLiteral("requestVerificationButton"))), canRequest);
    }

    // A failed load shows the error box; "Try again" brings the cards.
    void failedLoadOffersTryAgain()
    {
        serve({ { "user", demoUser } }, plainSecurity, unverified);
        // A single failing answer is enough for the error box, although the other two succeed.
        m_world->service.onApi("GET", "security.php", ScriptedAnswer::json(500, { { "error", "Down." } }));
        // showPage() cannot be used here, because its call of serve() would put the good security
        // answer back before the page loads.
        m_qml = std::make_unique<QmlHarness>();
        QVERIFY(m_qml->create(pageQml,
            m_world->inputs(
                { { QStringLiteral("reloadHeader"), QVariant::fromValue<AsyncCallback *>(nullptr) } }),
            { 1000, 2400 }));
        QTRY_VERIFY(shown(QStringLiteral("retryButton")));
        QVERIFY(!shown(QStringLiteral("profileCard")));
        // Only the failed endpoint gets a new answer; the retry finds the other two still scripted
        // by serve().
        m_world->service.onApi("GET", "security.php", ScriptedAnswer::json(200, plainSecurity));
        m_qml->click(shown(QStringLiteral("retryButton")));
        QTRY_VERIFY(shown(QStringLiteral("profileCard")));
        QCOMPARE(textOf(QStringLiteral("field"), shown(QStringLiteral("displayNameField"))),
            QStringLiteral("Nadia Voss"));
    }

    // ---- profile save -------------------------------------------------------

    void saveSendsTrimmedValuesAndKeepsTheFields_data()
    {
        QTest::addColumn<Json>("answer");
        QTest::addColumn<QString>("message");
        // The first answer has no message, so the application's own text appears. In the second
        // row the service's message takes its place.
        QTest::newRow("no message") << Json { { "user", demoUser } } << "Account updated.";
        QTest::newRow("its message") << Json { { "message", "Saved it." } } << "Saved it.";
    }
    void saveSendsTrimmedValuesAndKeepsTheFields()
    {
        QFETCH(Json, answer);
        QFETCH(QString, message);
        auto state = loaded();
        // The callback writes down the state of things at the moment it runs. Looking afterwards
        // could not show that the post had already arrived and that saving() was still true.
        QStringList order;
        AsyncCallback reload([&]() -> QCoro::Task<> {
            // The button stays busy until the header has caught up.
            order << QStringLiteral("reload after %1 posts, %2")
                         .arg(posts("account.php").size())
                         .arg(state->saving() ? QStringLiteral("saving") : QStringLiteral("done"));
            co_return;
        });
        state->setReloadHeader(&reload);
        m_world->service.onApi("POST", "account.php", ScriptedAnswer::json(200, answer));
        QSignalSpy messages(&m_world->messages, &MessageQueue::enqueued);
        // The three fields cover spaces and a newline at the ends, a newline inside the text that
        // must stay, and a value that consists of nothing but a space.
        state->setDisplayNameField(QStringLiteral("  Nadia V \n"));
        state->setBioField(QStringLiteral("\tLine one\nLine two  "));
        state->setEmailField(QStringLiteral(" "));
        testing::wait(state->saveProfileAsync());
        QCOMPARE(posts("account.php").size(), 1);
        // Inside the raw string `\n` is a backslash and an n, which is how JSON writes the newline
        // kept in the bio. The email " " is sent as "".
        QCOMPARE(QString::fromUtf8(posts("account.php").first().body),
            QStringLiteral(
                R"({"action":"update_profile","display_name":"Nadia V","bio":"Line one\nLine two","email":""})"));
        // Trimming applies to what is sent. The fields keep what was typed, so the text does not
        // change under the user's cursor.
        QCOMPARE(state->displayNameField(), QStringLiteral("  Nadia V \n"));
        QCOMPARE(state->emailField(), QStringLiteral(" "));
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().first().toString(), message);
        QCOMPARE(order, QStringList { QStringLiteral("reload after 1 posts, saving") });
        QVERIFY(!state->saving());
        // Saving did not load again.
        QCOMPARE(m_world->service.apiRequests("account.php").size(), 2);
    }

    // The header is reloaded even when the page has gone while saving, and
    // the gone page shows nothing.
    void headerReloadsAfterThePageHasGone()
    {
        auto state = loaded();
        HeaderReload reload;
        state->setReloadHeader(&reload.callback);
        // The delay of 300 ms keeps the save waiting for its answer while the state is destroyed
        // below.
        m_world->service.onApi("POST", "account.php", ScriptedAnswer::json(200, Json::object()).after(300));
        QSignalSpy messages(&m_world->messages, &MessageQueue::enqueued);
        auto saving = state->saveProfileAsync();
        // The coroutine goes on after its state is gone. Whatever saveProfileAsync() needs after
        // the answer, such as the callback, must therefore not be read from the destroyed object.
        // `reload` lives on this function's stack and outlasts the task.
        state.reset();
        testing::wait(std::move(saving));
        QCOMPARE(reload.runs, 1);
        QCOMPARE(messages.size(), 0);
    }

    // A refused save shows the service's text and does not touch the header;
    // a second press while one runs is ignored.
    void failedSaveShowsItsTextOnly()
    {
        auto state = loaded();
        HeaderReload reload;
        state->setReloadHeader(&reload.callback);
        m_world->service.onApi("POST", "account.php",
            ScriptedAnswer::json(400, { { "error", "Enter a valid email address." } }).after(200));
        QSignalSpy messages(&m_world->messages, &MessageQueue::enqueued);
        // The task runs up to its first wait, so a save is already under way when the next line
        // presses again. The delay of 200 ms keeps it there.
        auto first = state->saveProfileAsync();
        // The second call ends without a request of its own, which the single post and the single
        // message below confirm.
        testing::wait(state->saveProfileAsync());
        testing::wait(std::move(first));
        QCOMPARE(posts("account.php").size(), 1);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().first().toString(), QStringLiteral("Enter a valid email address."));
        QCOMPARE(reload.runs, 0);
        QVERIFY(!state->saving());
        QCOMPARE(state->displayNameField(), QStringLiteral("Nadia Voss"));
    }

    // ---- verification request ----------------------------------------------

    void verificationRequest_data()
    {
        // An invalid QVariant stands for a dialog closed without an answer. A valid one holding an
        // empty string is an answer, and the first two rows keep the two apart.
        QTest::addColumn<QVariant>("reason");
        QTest::addColumn<Json>("answer");
        QTest::addColumn<QString>("body"); // "" when nothing is sent
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::newRow("cancelled") << QVariant() << Json::object() << ""
                                   << ""
                                   << "Not verified";
        // The user confirmed without typing a reason. That still sends the request, with "" as its
        // reason.
        QTest::newRow("empty reason is sent")
            << QVariant(QString()) << Json { { "request", { { "status", "pending" } } } }
            << R"({"reason":""})"
            << "Verification request sent."
            << "Request: pending";
        // The request in the answer is a number and not an object, so the title stays as loaded;
        // the message of the same answer is used all the same.
        QTest::newRow("answer without a request")
            << QVariant(QStringLiteral("Weekly releases"))
            << Json { { "message", "Thanks." }, { "request", 5 } } << R"({"reason":"Weekly releases"})"
            << "Thanks."
            << "Not verified";
    }
    void verificationRequest()
    {
        QFETCH(QVariant, reason);
        QFETCH(Json, answer);
        QFETCH(QString, body);
        QFETCH(QString, message);
        QFETCH(QString, title);
        auto state = loaded();
        // The answer is scripted for the cancelled row too. A request sent by mistake would
        // succeed there and show up in postBodies().
        m_world->service.onApi("POST", "verification.php", ScriptedAnswer::json(201, answer));
        m_dialogs->answers = { reason };
        QSignalSpy messages(&m_world->messages, &MessageQueue::enqueued);
        testing::wait(state->requestVerifyAsync());
        QCOMPARE(postBodies(), body.isEmpty() ? QStringList() : QStringList { body });
        QCOMPARE(messages.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(messages.first().first().toString(), message);
        // The new title comes from the answer to the post, since the scripted GET would still say
        // that there is no request.
        QCOMPARE(state->verificationTitle(), title);
    }

    // ---- security actions ---------------------------------------------------

    void changePassword_data()
    {
        QTest::addColumn<bool>("hasPassword");
        QTest::addColumn<QVariantList>("answers");
        QTest::addColumn<QStringList>("prompts");
        QTest::addColumn<QString>("body");
        // The spaces around the old password reach the service unchanged. Trimming it, as the
        // profile fields are trimmed, would make a password with such spaces impossible to enter.
        QTest::newRow("change")
            << true << QVariantList { QStringLiteral(" old "), QStringLiteral("new one") }
            << QStringList { "prompt:Current password", "prompt:New password" }
            << R"({"action":"change_password","current_password":" old ","new_password":"new one"})";
        // Without a password there is no question for the current one, and "" is sent in its
        // place. An empty new password is sent as well, which leaves the refusal to the service.
        QTest::newRow("set: no current password")
            << false << QVariantList { QString() } << QStringList { "prompt:New password" }
            << R"({"action":"change_password","current_password":"","new_password":""})";
    }
    void changePassword()
    {
        QFETCH(bool, hasPassword);
        QFETCH(QVariantList, answers);
        QFETCH(QStringList, prompts);
        QFETCH(QString, body);
        auto state = loaded(securityOf(false, hasPassword, Json::array()));
        m_world->service.onApi("POST", "security.php", ScriptedAnswer::json(200, Json::object()));
        m_dialogs->answers = answers;
        QSignalSpy messages(&m_world->messages, &MessageQueue::enqueued);
        testing::wait(state->changePasswordAsync());
        QCOMPARE(promptLabels(), prompts);
        // Both prompts share the title and hide what is typed; the label text is what tells them
        // apart.
        for (const auto &request : m_dialogs->requests) {
            QCOMPARE(request.title, QStringLiteral("Change password"));
            QVERIFY(request.hidden);
        }
        QCOMPARE(postBodies(), QStringList { body });
        QCOMPARE(messages.first().first().toString(), QStringLiteral("Password changed."));
        // For the row that starts without a password, the flag must have turned true from the
        // change alone, as the test does not load again.
        QVERIFY(state->hasPassword());
    }

    // Closing any dialog without a choice ends the action with nothing sent.
    void cancelSendsNothing_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("hasPassword");
        QTest::addColumn<QVariantList>("answers");
        // Counts the dialogs shown, including the one that is closed. A closed first prompt must
        // therefore not be followed by the second.
        QTest::addColumn<int>("asked");
        const QVariant closed;
        QTest::newRow("current password") << "changePassword" << true << QVariantList { closed } << 1;
        QTest::newRow("new password")
            << "changePassword" << true << QVariantList { QStringLiteral("a"), closed } << 2;
        QTest::newRow("new password, none yet") << "changePassword" << false << QVariantList { closed } << 1;
        QTest::newRow("disable: password") << "disable2fa" << true << QVariantList { closed } << 1;
        QTest::newRow("disable: code")
            << "disable2fa" << true << QVariantList { QStringLiteral("pw"), closed } << 2;
        // Cancel answers false while closing from outside gives no answer. Both must stop the
        // deactivation before the password is asked for.
        QTest::newRow("deactivate: Cancel") << "deactivate" << true << QVariantList { false } << 1;
        QTest::newRow("deactivate: outside") << "deactivate" << false << QVariantList { closed } << 1;
        QTest::newRow("deactivate: password") << "deactivate" << true << QVariantList { true, closed } << 2;
        QTest::newRow("verification") << "requestVerify" << true << QVariantList { closed } << 1;
    }
    void cancelSendsNothing()
    {
        QFETCH(QString, action);
        QFETCH(bool, hasPassword);
        QFETCH(QVariantList, answers);
        QFETCH(int, asked);
        // Two-factor sign-in is on in every row, since switching it off needs that; the last check
        // then shows that a cancelled action left it on.
        auto state = loaded(securityOf(true, hasPassword, plainSecurity["sessions"]));
        m_dialogs->answers = answers;
        QSignalSpy messages(&m_world->messages, &MessageQueue::enqueued);
        QSignalSpy logouts(state.get(), &AccountSettingsPageState::logoutRequested);
        if (action == u"changePassword")
            testing::wait(state->changePasswordAsync());
        else if (action == u"disable2fa")
            testing::wait(state->disable2faAsync());
        else if (action == u"deactivate")
            testing::wait(state->deactivateAsync());
        else
            testing::wait(state->requestVerifyAsync());
        QCOMPARE(m_dialogs->requests.size(), asked);
        QCOMPARE(postBodies(), QStringList());
        QCOMPARE(messages.size(), 0);
        QCOMPARE(logouts.size(), 0);
        QVERIFY(state->twoFactorEnabled());
    }

    // Cancel in the set-up dialog sends nothing after begin_2fa; the next
    // "Set up" begins again. Enable then sends the key and the trimmed code,
    // and an answer without recovery codes still turns two-factor sign-in on.
    void setUpTwoFactor()
    {
        auto state = loaded();
        m_world->service.on("POST", FakeService::apiPath("security.php"), [](const RecordedRequest &request) {
            const Json body = request.jsonBody();
            if (body.at("action") == "begin_2fa")
                return ScriptedAnswer::json(
                    200, { { "secret", "KEYKEY" }, { "otpauth_uri", "otpauth://x" } });
            return ScriptedAnswer::json(200, { { "message", "On." } });
        });
        // The invalid answer closes the set-up dialog without a code.
        m_dialogs->answers = { QVariant() };
        testing::wait(state->setup2faAsync());
        QCOMPARE(postBodies(), QStringList { R"({"action":"begin_2fa"})" });
        QVERIFY(!state->twoFactorEnabled());

        // The first answer is the code, the second closes the dialog with the recovery codes.
        m_dialogs->answers = { QStringLiteral(" 12 34\t"), true };
        // Clears the record of the first attempt, so that indexes 0 and 1 below belong to the
        // second one.
        m_dialogs->requests.clear();
        QSignalSpy messages(&m_world->messages, &MessageQueue::enqueued);
        testing::wait(state->setup2faAsync());
        // mid(1) skips the "begin_2fa" of the cancelled attempt. The code " 12 34\t" arrives as
        // "12 34": the ends are trimmed and the space inside stays.
        QCOMPARE(postBodies().mid(1),
            (QStringList { R"({"action":"begin_2fa"})",
                R"({"action":"enable_2fa","secret":"KEYKEY","code":"12 34"})" }));
        QVERIFY(state->twoFactorEnabled());
        QCOMPARE(m_dialogs->requests.size(), 2);
        QCOMPARE(m_dialogs->requests.at(0).shown, (QStringList { "KEYKEY", "otpauth://x" }));
        QCOMPARE(m_dialogs->requests.at(1).kind, QStringLiteral("recoveryCodes"));
        // The answer had no recovery codes, so the dialog appears with an empty list and the
        // set-up does not fail.
        QCOMPARE(m_dialogs->requests.at(1).shown, QStringList());
        QCOMPARE(messages.size(), 0);
    }

    // A refused code keeps the set-up and its key: the service's text shows
    // under the field for the next try, nothing goes to the message bar, and
    // the service is asked for one key only. The codes of the accepting
    // answer are shown, as text, in their order.
    void setUpRetriesWithTheSameKey_data()
    {
        // In the rows that succeed, the final `true` is not a code but the answer to the dialog
        // with the recovery codes.
        QTest::addColumn<QVariantList>("answers");
        QTest::addColumn<QStringList>("codesSent");
        QTest::addColumn<bool>("enabled");
        const QVariant closed;
        QTest::newRow("wrong, then right")
            << QVariantList { QStringLiteral("000000"), QStringLiteral("123456"), true }
            << QStringList { "000000", "123456" } << true;
        QTest::newRow("wrong twice, then right") << QVariantList { QStringLiteral("000000"),
            QStringLiteral(" 000000 "), QStringLiteral("123456"), true }
                                                 << QStringList { "000000", "000000", "123456" } << true;
        QTest::newRow("wrong, then Cancel")
            << QVariantList { QStringLiteral("000000"), closed } << QStringList { "000000" } << false;
    }
    void setUpRetriesWithTheSameKey()
    {
        QFETCH(QVariantList, answers);
        QFETCH(QStringList, codesSent);
        QFETCH(bool, enabled);
        auto state = loaded();
        // The secret is a number and there is no URI. The dialog must show "12345" and "", and the
        // same text goes back with the code.
        m_world->service.on("POST", FakeService::apiPath("security.php"), [](const RecordedRequest &request) {
            const Json body = request.jsonBody();
            if (body.at("action") == "begin_2fa")
                return ScriptedAnswer::json(200, { { "secret", 12345 } });
            if (body.at("code") != "123456")
                return ScriptedAnswer::json(400, { { "error", "Invalid two-factor authentication code." } });
            return ScriptedAnswer::json(200, { { "recovery_codes", Json::array({ "aaaa-bbbb", 42 }) } });
        });
        m_dialogs->answers = answers;
        QSignalSpy messages(&m_world->messages, &MessageQueue::enqueued);
        testing::wait(state->setup2faAsync());

        // One "begin_2fa" and then one "enable_2fa" per code. The spaces typed around " 000000 "
        // do not appear in the body.
        QStringList bodies { R"({"action":"begin_2fa"})" };
        for (const QString &code : codesSent)
            bodies << QStringLiteral(R"({"action":"enable_2fa","secret":"12345","code":"%1"})").arg(code);
        QCOMPARE(postBodies(), bodies);
        QCOMPARE(state->twoFactorEnabled(), enabled);
        QCOMPARE(messages.size(), 0);
        // Every try shows the same key, and the error of the one before.
        const qsizetype tries = answers.size() - (enabled ? 1 : 0);
        // A successful run has one answer more than it has tries. "wrong, then right" has 3
        // answers, so 2 tries and 3 dialogs; "wrong, then Cancel" has 2 answers, 2 tries and 2
        // dialogs.
        QStringList errorsShown;
        for (qsizetype i = 0; i < tries; ++i) {
            const auto &asked = m_dialogs->requests.at(i);
            QCOMPARE(asked.kind, QStringLiteral("authenticatorCode"));
            QCOMPARE(asked.shown, (QStringList { "12345", "" }));
            errorsShown << asked.text;
        }
        // The first dialog opens without an error; each later one carries the refusal of the try
        // before it.
        QCOMPARE(errorsShown.first(), QString());
        for (const QString &shown : errorsShown.mid(1))
            QCOMPARE(shown, QStringLiteral("Invalid two-factor authentication code."));
        if (enabled) {
            QCOMPARE(m_dialogs->requests.size(), tries + 1);
            QCOMPARE(m_dialogs->requests.last().kind, QStringLiteral("recoveryCodes"));
            // The number 42 in the service's list is shown as the text "42" and not dropped.
            QCOMPARE(m_dialogs->requests.last().shown, (QStringList { "aaaa-bbbb", "42" }));
        } else {
            QCOMPARE(m_dialogs->requests.size(), tries);
        }
    }

    // The dialog itself: a wrong code shows the service's text under the
    // field, whose code is selected with the keyboard still in it; the
    // button is busy and disabled while the service checks. The right code,
    // sent with Enter, closes it and brings the recovery codes. "Copy" puts
    // the set-up key, and then the codes, on the clipboard.
    void setUpDialogStaysOpenUntilTheCodeIsRight()
    {
        auto state = loaded();
        QmlHarness host;
        QVERIFY(hostDialogs(host));
        // The 300 ms give the checks right after the click time to see the busy state before the
        // answer comes.
        scriptSetUp(300);
        // The task is started but not waited for, because it stays suspended while the dialog is
        // open and the test acts as the user. It is waited for at the end.
        auto setUp = state->setup2faAsync();
        QObject *dialog = setUpDialog(host);
        QVERIFY(dialog);
        auto *code = dialog->findChild<QQuickItem *>(QStringLiteral("authenticatorCode"));
        auto *enable = dialog->findChild<QQuickItem *>(QStringLiteral("enableButton"));
        auto *busy = dialog->findChild<QQuickItem *>(QStringLiteral("enableBusy"));
        auto *error = dialog->findChild<QQuickItem *>(QStringLiteral("authenticatorError"));
        // With an empty code field there is nothing to send, so the button starts disabled.
        QVERIFY(!enable->isEnabled());
        QVERIFY(!error->isVisible());
        auto *copyKey = dialog->findChild<QQuickItem *>(QStringLiteral("copyKeyButton"));
        host.click(copyKey);
        // The clipboard is the world's own, so the test neither reads nor changes that of the
        // desktop.
        QCOMPARE(m_world->clipboard.content, QStringLiteral("JBFHX9CSUMMI2IFV"));
        QCOMPARE(copyKey->property("text").toString(), QStringLiteral("Copied"));

        type(host, QStringLiteral("000000"));
        QVERIFY(enable->isEnabled());
        host.click(enable);
        // Disabled during the check, the button cannot send the same code twice.
        QVERIFY(!enable->isEnabled());
        QVERIFY(busy->isVisible());
        // The answer arrives through the event loop, so this check has to wait; the ones after it
        // can look at once.
        QTRY_VERIFY_WITH_TIMEOUT(error->isVisible(), 5000);
        QCOMPARE(
            error->property("text").toString(), QStringLiteral("Invalid two-factor authentication code."));
        QVERIFY(!busy->isVisible());
        QVERIFY(enable->isEnabled());
        QVERIFY(dialog->property("opened").toBool());
        QVERIFY(code->hasActiveFocus());
        QCOMPARE(code->property("selectedText").toString(), QStringLiteral("000000"));
        QVERIFY(!state->twoFactorEnabled());

        // Typing replaces the selected code.
        type(host, QStringLiteral("123456"));
        QCOMPARE(code->property("text").toString(), QStringLiteral("123456"));
        // Return takes the same path as the button, which the busy mark below confirms.
        QTest::keyClick(host.window(), Qt::Key_Return);
        QVERIFY(busy->isVisible());
        QObject *codes = openedDialog(host, QStringLiteral("recoveryCodesDialog"));
        QVERIFY(codes);
        // The two dialogs are not open together: the set-up dialog has gone by the time the codes
        // are shown.
        QVERIFY(!host.root()->findChild<QObject *>(QStringLiteral("authenticatorDialog")));
        QCOMPARE(codes->findChild<QQuickItem *>(QStringLiteral("recoveryCodes"))->property("text").toString(),
            QStringLiteral("aaaa-bbbb\ncccc-dddd"));
        host.click(codes->findChild<QQuickItem *>(QStringLiteral("copyCodesButton")));
        QCOMPARE(m_world->clipboard.content, QStringLiteral("aaaa-bbbb\ncccc-dddd"));
        // This click is the confirmation the set-up task still waits for; without it the wait
        // below would not end.
        host.click(codes->findChild<QQuickItem *>(QStringLiteral("savedButton")));
        testing::wait(std::move(setUp));
        QVERIFY(state->twoFactorEnabled());
        QCOMPARE(setUpRequests(), (QStringList { "begin_2fa", "enable_2fa:000000", "enable_2fa:123456" }));
    }

    // The recovery codes go into a text file of the user's choice, offered
    // in the home folder, for the user alone.
    void codesDialogSavesTheCodes()
    {
        QmlHarness host;
        QVERIFY(hostDialogs(host));
        // Opens the dialog directly with two codes, so no set-up and no scripted service are
        // needed.
        auto shown
            = accountDialogs::showRecoveryCodes(m_world->context.dialogs(), { "aaaa-bbbb", "cccc-dddd" });
        QObject *codes = openedDialog(host, QStringLiteral("recoveryCodesDialog"));
        QVERIFY(codes);
        // A home of the test's own, where the dialog offers the file.
        QTemporaryDir home;
        const QByteArray realHome = qgetenv("HOME");
        // The guard restores HOME on every way out, including the early return of a failed
        // QVERIFY; otherwise later tests would run with a deleted folder as their home.
        const auto restoreHome = qScopeGuard([&] { qputenv("HOME", realHome); });
        qputenv("HOME", QFile::encodeName(home.path()));
        host.click(codes->findChild<QQuickItem *>(QStringLiteral("saveCodesButton")));
        QObject *saveDialog = nullptr;
        // The file dialog is created after the click, so the search is repeated. The extra
        // parentheses mark the assignment inside the condition as intended.
        QTRY_VERIFY((saveDialog = host.root()->findChild<QObject *>(QStringLiteral("fileDialog"))));
        const QString path = home.filePath(QStringLiteral("vorsai-recovery-codes.txt"));
        QCOMPARE(saveDialog->property("selectedFile").toUrl(), QUrl::fromLocalFile(path));
        // Calls the dialog's own accept(), as if the user had taken the offered name.
        QVERIFY(QMetaObject::invokeMethod(saveDialog, "accept"));
        auto *status = codes->findChild<QQuickItem *>(QStringLiteral("codesFileStatus"));
        // The status appears once the save has ended, so the file is complete when it is read
        // below.
        QTRY_VERIFY(status->isVisible());
        QCOMPARE(status->property("text").toString(), QStringLiteral("Saved to ") + path);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(saved.readAll()), RecoveryCodesFile::text({ "aaaa-bbbb", "cccc-dddd" }));
        // For the current user Qt also reports the ReadUser and WriteUser bits, so these are
        // masked out. What remains must be read and write for the owner, with nothing for the
        // group or others.
        QCOMPARE(saved.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        host.click(codes->findChild<QQuickItem *>(QStringLiteral("savedButton")));
        testing::wait(std::move(shown));
    }

    // Saving the codes: the file holds a line about them, then one code a
    // line; a cancelled dialog writes nothing, and a failure says why.
    void recoveryCodesFile_data()
    {
        QTest::addColumn<QString>("answer"); ///< a name in a new folder, or "" for a cancel
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("failed");
        // The status in the data is the beginning of the expected text. The path, or the reason
        // for the failure, follows it and differs from run to run.
        QTest::newRow("saved") << "codes.txt"
                               << "Saved to " << false;
        QTest::newRow("cancelled") << ""
                                   << "" << false;
        QTest::newRow("no such folder") << "missing/codes.txt"
                                        << "The codes could not be saved: " << true;
    }
    void recoveryCodesFile()
    {
        QFETCH(QString, answer);
        QFETCH(QString, status);
        QFETCH(bool, failed);
        QTemporaryDir folder;
        const QString path = folder.filePath(answer);
        // An invalid answer stands for the cancelled file dialog, a path for the chosen file.
        m_dialogs->answers << (answer.isEmpty() ? QVariant() : QVariant(path));
        RecoveryCodesFile file;
        // Codes and dialogs are set as properties, the way QML would set them.
        file.setProperty("codes", QStringList { "aaaa-bbbb", "cccc-dddd" });
        file.setProperty("dialogs", QVariant::fromValue<Dialogs *>(m_dialogs.get()));
        testing::wait(file.saveAsync());

        QCOMPARE(m_dialogs->requests.size(), 1);
        QCOMPARE(m_dialogs->requests[0].kind, QStringLiteral("saveFile"));
        QCOMPARE(m_dialogs->requests[0].nameFilters, QStringList { QStringLiteral("Text files (*.txt)") });
        QVERIFY(m_dialogs->requests[0].folder.endsWith(u"/vorsai-recovery-codes.txt"));
        QCOMPARE(file.status().left(status.size()), status);
        // For the cancelled row the comparison of beginnings proves nothing, since the first 0
        // characters of any text equal "". This check makes sure that the status is really empty.
        QCOMPARE(file.status().isEmpty(), status.isEmpty());
        QCOMPARE(file.failed(), failed);
        QCOMPARE(QFileInfo(path).isFile(), !answer.isEmpty() && !failed);
        // Counts the files in the folder, so that neither a cancel nor a failure leaves a partial
        // or temporary file behind.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), !answer.isEmpty() && !failed ? 1 : 0);
        if (QFileInfo(path).isFile()) {
            QFile saved(path);
            QVERIFY(saved.open(QIODevice::ReadOnly));
            // The whole content is fixed: one line of explanation, an empty line, then one code a
            // line with a line end after the last.
            QCOMPARE(saved.readAll(),
                QByteArray("Vorsai recovery codes. Each one signs in once, without the authenticator.\n\n"
                           "aaaa-bbbb\ncccc-dddd\n"));
        }
    }

    // Cancel while the service checks a right code: two-factor sign-in is on
    // all the same, so its recovery codes are still shown.
    void cancelDuringTheCheckStillShowsTheRecoveryCodes()
    {
        auto state = loaded();
        QmlHarness host;
        QVERIFY(hostDialogs(host));
        // The 500 ms are the time in which the click on Cancel below has to arrive, before the
        // service has accepted the code.
        scriptSetUp(500);
        auto setUp = state->setup2faAsync();
        QObject *dialog = setUpDialog(host);
        QVERIFY(dialog);
        type(host, QStringLiteral("123456"));
        QTest::keyClick(host.window(), Qt::Key_Return);
        host.click(dialog->findChild<QQuickItem *>(QStringLiteral("cancelButton")));
        QTRY_VERIFY(!host.root()->findChild<QObject *>(QStringLiteral("authenticatorDialog")));
        // The set-up task goes on after its dialog has closed: it takes the accepting answer and
        // opens the second dialog. If it stopped at the cancel, the user would need a second
        // factor without ever having seen the recovery codes.
        QObject *codes = openedDialog(host, QStringLiteral("recoveryCodesDialog"));
        QVERIFY(codes);
        QVERIFY(state->twoFactorEnabled());
        host.click(codes->findChild<QQuickItem *>(QStringLiteral("savedButton")));
        testing::wait(std::move(setUp));
    }

    void disableTwoFactor_data()
    {
        QTest::addColumn<bool>("hasPassword");
        QTest::addColumn<QVariantList>("answers");
        QTest::addColumn<QString>("body");
        // Password and code both go out as typed, spaces included. This differs from the set-up,
        // which trims the code.
        QTest::newRow("with password")
            << true << QVariantList { QStringLiteral("pw "), QStringLiteral(" 123456") }
            << R"({"action":"disable_2fa","password":"pw ","code":" 123456"})";
        // An account without a password is not asked for one and sends "". The value "abcd-efgh"
        // shows that the code field accepts the form of a recovery code.
        QTest::newRow("without") << false << QVariantList { QStringLiteral("abcd-efgh") }
                                 << R"({"action":"disable_2fa","password":"","code":"abcd-efgh"})";
    }
    void disableTwoFactor()
    {
        QFETCH(bool, hasPassword);
        QFETCH(QVariantList, answers);
        QFETCH(QString, body);
        auto state = loaded(securityOf(true, hasPassword, Json::array()));
        m_world->service.onApi("POST", "security.php", ScriptedAnswer::json(200, Json::object()));
        m_dialogs->answers = answers;
        QSignalSpy messages(&m_world->messages, &MessageQueue::enqueued);
        testing::wait(state->disable2faAsync());
        QCOMPARE(postBodies(), QStringList { body });
        QVERIFY(!state->twoFactorEnabled());
        QCOMPARE(messages.first().first().toString(), QStringLiteral("Two-factor authentication disabled."));
        // The password is hidden; the code is visible while typed.
        const auto &code = m_dialogs->requests.last();
        // The code is the last question whether or not a password was asked for, so last() finds
        // it in both rows.
        QCOMPARE(code.text, QStringLiteral("Authenticator or recovery code"));
        QVERIFY(!code.hidden);
        if (hasPassword) {
            QCOMPARE(m_dialogs->requests.first().text, QStringLiteral("Password"));
            QVERIFY(m_dialogs->requests.first().hidden);
        }
    }

    void revokeOne_data()
    {
        QTest::addColumn<Json>("answer");
        QTest::addColumn<int>("left");
        // The list keeps its 2 sessions, although one of them was just revoked: what the page
        // shows changes only when the answer brings a list.
        QTest::newRow("answer without sessions keeps the list")
            << Json { { "message", "Session revoked." } } << 2;
        // The string "x" is no session and is left out, so 1 of the 2 entries remains.
        QTest::newRow("its sessions replace the list")
            << Json { { "sessions", Json::array({ session(1, "desktop", true), "x" }) } } << 1;
    }
    void revokeOne()
    {
        QFETCH(Json, answer);
        QFETCH(int, left);
        auto state = loaded();
        m_world->service.onApi("POST", "security.php", ScriptedAnswer::json(200, answer));
        QSignalSpy messages(&m_world->messages, &MessageQueue::enqueued);
        // The current session is never revoked from here.
        testing::wait(state->revokeAsync(state->sessions().at(0)));
        // The call for the current session ended without a request, so the single body below
        // belongs to the other session.
        QCOMPARE(postBodies(), QStringList());
        testing::wait(state->revokeAsync(state->sessions().at(1)));
        // The id is sent together with the type of the session, both taken from the entry in the
        // list.
        QCOMPARE(postBodies(), QStringList { R"({"action":"revoke_session","id":2,"type":"web"})" });
        QCOMPARE(int(state->sessions().size()), left);
        // The first row's answer carries a message, and it is still not shown; the shorter list is
        // the feedback here.
        QCOMPARE(messages.size(), 0);
    }

    void revokeOthersAlwaysSaysItsOwnText()
    {
        auto state = loaded();
        // The answer brings both a message and a list. The list is used, while "Done." gives way
        // to the application's own text.
        m_world->service.onApi("POST", "security.php",
            ScriptedAnswer::json(200,
                { { "message", "Done." }, { "sessions", Json::array({ session(1, "desktop", true) }) } }));
        QSignalSpy messages(&m_world->messages, &MessageQueue::enqueued);
        testing::wait(state->revokeOthersAsync());
        QCOMPARE(postBodies(), QStringList { R"({"action":"revoke_others"})" });
        QCOMPARE(messages.first().first().toString(), QStringLiteral("Other sessions revoked."));
        QCOMPARE(state->sessionCountText(), QStringLiteral("1 active session"));
        // With only the current session left there is nothing more to revoke, which is what
        // disables the button on the page.
        QVERIFY(!state->hasOtherSessions());
    }

    void deactivate_data()
    {
        QTest::addColumn<bool>("hasPassword");
        QTest::addColumn<QVariantList>("answers");
        QTest::addColumn<QString>("body");
        // The answer `true` confirms the question; the password prompt follows it.
        QTest::newRow("with password") << true << QVariantList { true, QStringLiteral("secret pw") }
                                       << R"({"action":"deactivate","password":"secret pw"})";
        // Without a password the confirmation is the only question, and "" is sent as the
        // password.
        QTest::newRow("without") << false << QVariantList { true }
                                 << R"({"action":"deactivate","password":""})";
    }
    void deactivate()
    {
        QFETCH(bool, hasPassword);
        QFETCH(QVariantList, answers);
        QFETCH(QString, body);
        auto state = loaded(securityOf(false, hasPassword, Json::array()));
        m_world->service.onApi("POST", "account.php", ScriptedAnswer::json(200, { { "message", "Bye." } }));
        m_dialogs->answers = answers;
        QSignalSpy messages(&m_world->messages, &MessageQueue::enqueued);
        QSignalSpy logouts(state.get(), &AccountSettingsPageState::logoutRequested);
        testing::wait(state->deactivateAsync());
        QCOMPARE(postBodies(), QStringList { body });
        // The state asks for the logout once and leaves the rest to whoever listens. The service's
        // "Bye." is not shown.
        QCOMPARE(logouts.size(), 1);
        QCOMPARE(messages.size(), 0);
        const auto &question = m_dialogs->requests.first();
        QCOMPARE(question.title, QStringLiteral("Deactivate account?"));
        QCOMPARE(question.confirmLabel, QStringLiteral("Deactivate"));
        // The second dialog exists only for an account with a password, so reading index 1 in the
        // other row would run past the end of the list.
        if (hasPassword)
            QCOMPARE(m_dialogs->requests.at(1).title, QStringLiteral("Confirm deactivation"));
    }

    void refusedDeactivationKeepsTheUserSignedIn()
    {
        auto state = loaded();
        m_world->service.onApi(
            "POST", "account.php", ScriptedAnswer::json(403, { { "error", "The password is incorrect." } }));
        m_dialogs->answers = { true, QStringLiteral("wrong") };
        QSignalSpy messages(&m_world->messages, &MessageQueue::enqueued);
        QSignalSpy logouts(state.get(), &AccountSettingsPageState::logoutRequested);
        testing::wait(state->deactivateAsync());
        // The logout depends on the service's acceptance. Requesting it beforehand would sign the
        // user out of an account that is still active.
        QCOMPARE(logouts.size(), 0);
        QCOMPARE(messages.first().first().toString(), QStringLiteral("The password is incorrect."));
    }

    // The counters under the limited fields read as every other counter of
    // the application: "Nadia Voss" is 10 of the name's 100 characters.
    void countersOfTheProfile()
    {
        QVERIFY(showPage(plainSecurity, unverified));
        QCOMPARE(textOf(QStringLiteral("counter"), shown(QStringLiteral("displayNameField"))),
            QStringLiteral("10 / 100"));
        // The bio of `demoUser` has 24 characters, counted with its spaces and the full stop, out
        // of 2000.
        QCOMPARE(textOf(QStringLiteral("counter"), shown(QStringLiteral("bioField"))),
            QStringLiteral("24 / 2000"));
    }

    // What cannot be taken back is asked as the window asks it: the
    // confirming button in the error colour, and Cancel with the keyboard
    // from the start, so a key pressed at once cancels and sends nothing.
    void destructiveConfirmations_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("confirmLabel");
        QTest::newRow("delete a playlist") << "delete"
                                           << "Delete";
        QTest::newRow("deactivate the account") << "deactivate"
                                                << "Deactivate";
    }
    void destructiveConfirmations()
    {
        QFETCH(QString, action);
        QFETCH(QString, confirmLabel);
        // A harness of its own, not `m_qml`: it holds only the dialog host, while the two actions
        // are started from their states without a page.
        QmlHarness host;
        QVERIFY(host.create(R"(
            import QtQuick
            import Vorsai
            DialogHost {
                readonly property color errorColour: Theme.error
                anchors.fill: parent
            })"));
        // From here on questions go to the drawn dialogs and no longer to the script, whose place
        // in the context they take.
        m_world->context.setDialogs(host.root()->property("dialogs").value<Dialogs *>());
        auto account = loaded();
        PlaylistPageState playlist;
        playlist.setContext(&m_world->context);
        playlist.setPlaylistId(3);
        // Just one of the two actions starts. It then stays suspended at its question while the
        // test examines the dialog.
        auto asked
            = action == QLatin1String("delete") ? playlist.deletePlaylistAsync() : account->deactivateAsync();

        QObject *dialog = nullptr;
        QVERIFY(QTest::qWaitFor([&] {
            dialog = host.root()->findChild<QObject *>(QStringLiteral("confirmDialog"));
            return dialog && dialog->property("opened").toBool();
        }));
        auto *confirm = dialog->findChild<QQuickItem *>(QStringLiteral("confirmButton"));
        auto *cancel = dialog->findChild<QQuickItem *>(QStringLiteral("cancelButton"));
        QCOMPARE(confirm->property("text").toString(), confirmLabel);
        // The colour the label is drawn in, not a property set somewhere.
        const QColor errorColour = host.root()->property("errorColour").value<QColor>();
        // The label is the button's content item, so its colour is what the user really sees.
        QCOMPARE(confirm->property("contentItem").value<QQuickItem *>()->property("color").value<QColor>(),
            errorColour);
        QVERIFY(cancel->property("contentItem").value<QQuickItem *>()->property("color").value<QColor>()
            != errorColour);
        // The focus has to be settled before the key is sent, because the key goes to whichever
        // item holds it.
        QTRY_VERIFY(cancel->hasActiveFocus());
        // Space presses the focused button. If the confirming button had the keyboard, this key
        // would carry out the action and a post would follow.
        QTest::keyClick(host.window(), Qt::Key_Space);
        testing::wait(std::move(asked));
        QTRY_VERIFY(!host.root()->findChild<QObject *>(QStringLiteral("confirmDialog")));
        // One check serves both rows, as postBodies() covers the playlist's endpoint as well as
        // the account's.
        QCOMPARE(postBodies(), QStringList());
    }

    // ---- in the shell -------------------------------------------------------

    // In the shell, a save reloads the user at the foot of the navigation, and
    // a deactivation reaches the shell's sign-out.
    void shellReloadsItsHeaderAndSignsOut()
    {
        serve({ { "user", demoUser } }, plainSecurity, unverified);
        // The shell sends requests of its own besides those of the page, so they need answers too;
        // "me.php" is the one that fills the header.
        m_world->service.onApi("me.php", ScriptedAnswer::json(200, { { "user", samples::artist(42) } }));
        m_world->service.onApi(
            "notifications.php", ScriptedAnswer::json(200, { { "notifications", Json::array() } }));
        m_world->service.onApi("home.php", ScriptedAnswer::json(200, { { "following", Json::array() } }));
        m_world->service.onApi(
            "windows-update.php", ScriptedAnswer::json(200, { { "latest_version", "1.8.0" } }));
        m_world->service.onApi("POST", "account.php", ScriptedAnswer::json(200, Json::object()));
        // The window has its own messages and dialogs. The checks and answers below therefore use
        // `window` and not `m_world->messages` or `m_dialogs`.
        TestWindow window;
        QmlHarness qml;
        QQuickItem *root = qml.create(TestWindow::wrap(R"(
        Shell {
            objectName: "theShell"
            anchors.fill: parent
        }
)"),
            window.properties({ { QStringLiteral("api"), QVariant::fromValue(&m_world->api) },
                { QStringLiteral("player"), QVariant::fromValue(&m_world->player) } }),
            { 1280, 900 });
        QVERIFY(root);
        auto *shell = itemsearch::named<ShellState>(root, QStringLiteral("shellState"));
        // Waits for the header's first load; otherwise that request could still arrive later and
        // be counted as a reload.
        QTRY_VERIFY(shell->signedInUser().has_value());
        shell->go(sections::AccountSettings);
        AccountSettingsPageState *state = nullptr;
        // The page is created by the navigation, so its state is looked up until it exists and has
        // finished loading.
        QTRY_VERIFY((state = root->findChild<AccountSettingsPageState *>()) && !state->loading());

        // The shell has already loaded the user by now, so the test compares with the count before
        // the save and expects one more.
        const auto headerLoads = m_world->service.apiRequests("me.php").size();
        testing::wait(state->saveProfileAsync());
        QCOMPARE(m_world->service.apiRequests("me.php").size(), headerLoads + 1);

        auto *shellItem = itemsearch::named<QQuickItem>(root, QStringLiteral("theShell"));
        // The signal is named as text because the item is known here as a plain QQuickItem, which
        // has no logout member to point to.
        QSignalSpy logouts(shellItem, SIGNAL(logout()));
        QSignalSpy messages(&window.messages, &MessageQueue::enqueued);
        window.dialogs.answers = { true, QStringLiteral("pw") };
        testing::wait(state->deactivateAsync());
        // The request travels from the page's state to the shell's item, so the signal is waited
        // for. The count of 1 also shows that it is passed on once.
        QTRY_COMPARE(logouts.size(), 1);
        QCOMPARE(messages.size(), 0);
    }

    // ---- the set-up's QR code -----------------------------------------------

    // The code read back by a real decoder is the URI, from the picture at
    // its smallest scale and from the dialog's item as drawn on screen.
    void qrCodeReadsBackAsTheUri()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
            VORSAI_SKIP_WITHOUT("zbarimg (Debian package zbar-tools)");
        QTemporaryDir dir;
        const auto code = QrCode::encode(setupUri);
        QVERIFY(code);
        // The smallest QR code has 21 modules a side.
        QVERIFY(code->size() >= 21);
        const QImage picture = code->toImage(2);
        // The width is the modules plus a quiet zone on both sides, times the scale. A code of 21
        // modules with a zone of 4 would give (21 + 8) * 2 = 58 pixels.
        QCOMPARE(picture.width(), (code->size() + 2 * QrCode::standardQuietZone) * 2);
        // The corner finder's first module is dark, the quiet zone white.
        QCOMPARE(picture.pixelColor(QrCode::standardQuietZone * 2, QrCode::standardQuietZone * 2),
            QColor(Qt::black));
        QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::white));
        const QString small = dir.filePath(QStringLiteral("small.png"));
        QVERIFY(picture.save(small));
        QCOMPARE(decodeQr(small), setupUri);

        QmlHarness qml;
        // The item is neither square nor at the origin, so the test also covers the centring and
        // the choice of a whole scale. The dark background makes the quiet zone the item's own
        // work. The URI can go into the QML string as it is, since it has no quotes or
        // backslashes.
        QQuickItem *item = qml.create(R"(
import QtQuick
import Vorsai

Rectangle {
    color: "#111823"

    QrCodeItem {
        objectName: "qr"
        x: 13
        y: 7
        width: 188
        height: 170
        text: ")"
                + setupUri.toUtf8() + R"("
    }
}
)",
            {}, { 240, 220 });
        QVERIFY(item);
        // Grabbing the window before the code has been computed would give a picture without it.
        QTRY_VERIFY(qml.find<QQuickItem>(QStringLiteral("qr"))->property("modules").toInt() > 0);
        const QImage shot = qml.window()->grabWindow();
        const QString drawn = dir.filePath(QStringLiteral("drawn.png"));
        QVERIFY(shot.save(drawn));
        QCOMPARE(decodeQr(drawn), setupUri);
        // Crisp: nothing but black and white inside the code.
        const int side = code->size() + 2 * QrCode::standardQuietZone;
        // Integer division gives the largest whole number of pixels per module that fits the
        // shorter side. With a side of 45, for example, 170 / 45 gives 3, and the code is 135
        // pixels wide.
        const int scale = 170 / side;
        // Cuts out the centred code. With the 135 pixels of that example it starts at x = 13 + 53
        // / 2 = 39 and y = 7 + 35 / 2 = 24. The numbers repeat the item's geometry above and take
        // one image pixel per QML unit, so they must change together with it.
        const QImage inner = shot.copy(
            13 + (188 - side * scale) / 2, 7 + (170 - side * scale) / 2, side * scale, side * scale);
        for (int y = 0; y < inner.height(); ++y) {
            for (int x = 0; x < inner.width(); ++x) {
                // A fractional scale or position, or smoothing, would leave grey pixels at the
                // module edges, so one pixel of another colour is enough to fail.
                const QRgb pixel = inner.pixel(x, y);
                QVERIFY2(pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255), "a blurred module edge");
            }
        }
    }
};

VORSAI_TEST_MAIN(AccountSettingsTest)
#include "test_account_settings.moc"
