/*
 * Runs the application root against a scripted service on this machine, an in-memory token vault
 * and a fake audio engine, and checks starting, token renewal, sign-out, remembered state and the
 * real QML window. A test builds an App, scripts the answers by endpoint name, gets the
 * application going, and then compares what the service received with what the vault, the client,
 * the player or the window holds. Answers have to be scripted before the step that asks for them.
 * Most effects arrive through the event loop, so they are polled with the QTRY macros; a plain
 * check states that something holds already.
 */
#include "ClientFixture.h"
#include "FakeAudioEngine.h"
#include "FileSizeLimit.h"
#include "LogLines.h"
#include "MenuEntries.h"
#include "SessionTokensText.h"
#include "TaskRunner.h"
#include "app/AppState.h"
#include "config/RememberedState.h"
#include "models/Track.h"
#include "platform/DesktopNotifications.h"
#include "session/FileTokenBackend.h"

#include <QCoroTimer>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// A statically linked QML plugin has to be named in the program, or the linker may drop it and the
// window's imports would not be found.
Q_IMPORT_QML_PLUGIN(VorsaiPlugin)

namespace {

// The session most tests start from. The renewed pair ends in 2 instead of 1, so a comparison
// shows which of the two is held.
const SessionTokens stored { QStringLiteral("a-1"), QStringLiteral("r-1") };
const QByteArray renewedAnswer = R"({"access_token":"a-2","refresh_token":"r-2"})";
// The id has to stay 7: rememberQueueOfAccount7() files its queue under that account, and the
// queue comes back only for the same one.
const Json user = { { "user", { { "id", 7 }, { "username", "dj" } } } };

/// A sign-out answer the service holds back for longer than any test runs.
const ScriptedAnswer neverAnswered = ScriptedAnswer::json(200, Json::object()).after(10 * 60 * 1000);

/// A vault that takes its time to remove the tokens, as a keyring that must
/// first be unlocked does.
struct SlowVault : MemoryTokenBackend
{
    std::chrono::milliseconds delay;

    explicit SlowVault(std::chrono::milliseconds delay)
        : delay(delay)
    { }

    // The wait leaves the event loop running, and the tokens stay in the vault until it is over. A
    // test can therefore look at the window while the removal is under way.
    QCoro::Task<> erase() override
    {
        co_await QCoro::sleepFor(delay);
        auto erased = MemoryTokenBackend::erase();
        co_await std::move(erased);
    }
};

/// The application root over the FakeService, with a store whose vault lives
/// in memory and whose file lives in a temporary folder.
struct App
{
    // The order of the members matters. The initialiser of `app` reads the service's address, the
    // vault, the folder and the engine, so these must exist before it; destruction runs the other
    // way, so `app` is gone before the service and the folder are.
    FakeService service;
    QTemporaryDir folder;
    // Kept as a plain pointer so that tests can look into the vault, make it fail and count its
    // writes and erasures. App itself never deletes it.
    MemoryTokenBackend *vault;
    FakeAudioEngine *engine = new FakeAudioEngine;
    AppState app;

    explicit App(const SessionTokens &inStore = {}, MemoryTokenBackend *vaultInUse = new MemoryTokenBackend)
        : vault(vaultInUse)
        , app(service.baseUrl(), storeForTests(vault, folder), new VorPlayer(engine))
    {
        // Put in place directly, not through write(), so the vault's count of writes still stands
        // at 0 when the application starts.
        vault->tokens = inStore;
    }

    // For tests without a window. Everything start() needs, such as the answer for me.php, must be
    // scripted before this call.
    void boot()
    {
        app.start();
        QTRY_VERIFY_WITH_TIMEOUT(!app.booting(), 10000);
    }

    /// Loads the application's window into `engine`, as the application does.
    void loadWindow(QQmlApplicationEngine &engine)
    {
        // Import path, screens and initial properties all come before load(), because the root
        // object is created there and reads them as it is made. Tests that load the window do not
        // call boot(): the session check gets going with the window.
        engine.addImportPath(QStringLiteral("qrc:/"));
        ScreenContext::provide(engine, app.screens());
        engine.setInitialProperties({ { QStringLiteral("app"), QVariant::fromValue(&app) } });
        engine.load(QUrl(QStringLiteral("qrc:/Vorsai/app/VorsaiApp.qml")));
    }

    /// Remembers the queue of tracks 3 and 4 that account 7 left, with
    /// `currentId` current at 30 s of 3 minutes, and serves its tracks.
    RememberedState *rememberQueueOfAccount7(qint64 currentId)
    {
        // The answer is built from the id in the request, so one handler serves both track 3 and
        // track 4.
        service.onApi("track.php", [](const RecordedRequest &request) {
            const qint64 id = request.queryValue(QStringLiteral("id")).toLongLong();
            return ScriptedAnswer::json(200,
                { { "track",
                    { { "id", id }, { "title", "Track" }, { "audio_url", "http://127.0.0.1:9/a.mp3" } } } });
        });
        auto *state = new RememberedState(folder.filePath(QStringLiteral("state.conf")));
        // The account is named by the service's address and the user's id, as in "<address>#7".
        // The same id at another address would be another account. `currentId` should be 3 or 4,
        // the tracks in the queue.
        state->setQueue({ QString::fromUtf8(service.baseUrl().toEncoded()) + QStringLiteral("#7"), { 3, 4 },
            currentId, std::chrono::seconds(30), std::chrono::minutes(3) });
        app.remember(state);
        return state;
    }

    // What the client would send now, as opposed to what the vault holds. The two differ when a
    // renewed pair could not be saved.
    [[nodiscard]] SessionTokens client() const
    {
        return { app.api()->accessToken(), app.api()->refreshToken() };
    }
};

} // namespace

// Qt Test runs each private slot as a test of its own, except initTestCase(), which runs once
// before them, and the slots ending in _data, which fill the table for the test they are named
// after.
class TestApp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // As main does, before any QML is loaded.
        QQuickStyle::setStyle(QStringLiteral("Material"));
        // Has to be chosen before the first window is made; software rendering lets the windows be
        // drawn without a graphics card.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    void boot_data()
    {
        // Rows are matched to the columns by position. Neighbouring columns share a type in three
        // places (the two answers, the two flags, the last two token pairs), so swapped values
        // there would compile and run unnoticed.
        QTest::addColumn<SessionTokens>("inStore");
        QTest::addColumn<ScriptedAnswer>("me");
        QTest::addColumn<ScriptedAnswer>("refresh");
        // Whether both the vault and the session file refuse to be written.
        QTest::addColumn<bool>("saveFails");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<int>("refreshRequests");
        // The vault and the client are expected separately, since a failed save leaves them with
        // different pairs.
        QTest::addColumn<SessionTokens>("storedAfter");
        QTest::addColumn<SessionTokens>("clientAfter");

        const ScriptedAnswer accepted = ScriptedAnswer::json(200, user);
        const ScriptedAnswer refused = ScriptedAnswer::json(401, { { "error", "Token expired." } });
        const ScriptedAnswer renewed = ScriptedAnswer::jsonText(200, renewedAnswer);
        const SessionTokens fresh { QStringLiteral("a-2"), QStringLiteral("r-2") };
        const SessionTokens refreshOnly { QString(), stored.refreshToken };

        QTest::newRow("nothing stored") << SessionTokens {} << accepted << renewed << false << false << 0
                                        << SessionTokens {} << SessionTokens {};
        // Without an access token neither me.php nor refresh.php is asked. The refresh token is
        // still loaded into the client and left in the vault.
        QTest::newRow("a refresh token alone is not used")
            << refreshOnly << accepted << renewed << false << false << 0 << refreshOnly << refreshOnly;
        QTest::newRow("valid token") << stored << accepted << renewed << false << true << 0 << stored
                                     << stored;
        QTest::newRow("refused, then renewed")
            << stored << refused << renewed << false << true << 1 << fresh << fresh;
        // Only the access token is replaced: a-1 with r-1 becomes a-2 with r-1, in the vault as
        // well as in the client.
        QTest::newRow("renewal without a refresh token keeps the old one")
            << stored << refused << ScriptedAnswer::jsonText(200, R"({"access_token":"a-2"})") << false
            << true << 1 << SessionTokens { QStringLiteral("a-2"), stored.refreshToken }
            << SessionTokens { QStringLiteral("a-2"), stored.refreshToken };
        // A JSON null counts like a missing field and must not empty the stored refresh token.
        QTest::newRow("renewal with a null refresh token keeps the old one")
            << stored << refused
            << ScriptedAnswer::jsonText(200, R"({"access_token":"a-2","refresh_token":null})") << false
            << true << 1 << SessionTokens { QStringLiteral("a-2"), stored.refreshToken }
            << SessionTokens { QStringLiteral("a-2"), stored.refreshToken };
        // The start ends signed out, yet a-1 and r-1 remain in both places: a refused renewal does
        // not erase anything.
        QTest::newRow("renewal refused: tokens stay stored")
            << stored << refused << ScriptedAnswer::json(401, { { "error", "Invalid refresh token." } })
            << false << false << 1 << stored << stored;
        // No answer at all leads to the renewal just as a 401 does, and the renewed pair then
        // signs the user in.
        QTest::newRow("no connection for me.php: renewal still tried")
            << stored << ScriptedAnswer::dropped() << renewed << false << true << 1 << fresh << fresh;
        QTest::newRow("an HTML error page: renewal still tried")
            << stored << ScriptedAnswer::raw(502, "text/html", "<html>Bad gateway</html>") << renewed << false
            << true << 1 << fresh << fresh;
        // With no refresh token there is nothing to renew with, so refresh.php is not asked and
        // the refused access token stays where it was.
        QTest::newRow("refused without a refresh token")
            << SessionTokens { stored.accessToken, QString() } << refused << renewed << false << false << 0
            << SessionTokens { stored.accessToken, QString() }
            << SessionTokens { stored.accessToken, QString() };
        // The renewal itself succeeds, so the client holds a-2 while the vault still holds a-1.
        // Since the new pair was not saved, the start ends signed out.
        QTest::newRow("renewed tokens that cannot be saved")
            << stored << refused << renewed << true << false << 1 << stored << fresh;
    }

    // Plays one row of the table: a single start, then the outcome, the requests that led to it
    // and the tokens left behind.
    void boot()
    {
        QFETCH(SessionTokens, inStore);
        QFETCH(ScriptedAnswer, me);
        QFETCH(ScriptedAnswer, refresh);
        QFETCH(bool, saveFails);
        QFETCH(bool, signedIn);
        QFETCH(int, refreshRequests);
        QFETCH(SessionTokens, storedAfter);
        QFETCH(SessionTokens, clientAfter);

        App app(inStore);
        app.service.onApi("me.php", me);
        app.service.onApi("refresh.php", refresh);
        // The store falls back to a file when the vault refuses, so both ways are blocked: the
        // vault reports an error, and a directory takes the name of the session file, which then
        // cannot be written.
        if (saveFails) {
            app.vault->writeFailure = QStringLiteral("no credential store");
            QVERIFY(QDir(app.folder.path()).mkdir(QStringLiteral("session.json")));
        }
        app.boot();

        QCOMPARE(app.app.signedIn(), signedIn);
        // One check of the session; a connection dropped without an answer is
        // retried once by the network layer itself.
        const qsizetype meRequests = app.service.apiRequests("me.php").size();
        if (inStore.accessToken.isEmpty())
            QCOMPARE(meRequests, 0);
        else
            QCOMPARE(meRequests, me.drop ? 2 : 1);
        // The guard keeps first() away from an empty list, which the rows without an access token
        // produce.
        if (meRequests)
            QCOMPARE(app.service.apiRequests("me.php").first().header("Authorization"),
                "Bearer " + inStore.accessToken.toUtf8());
        const QList<RecordedRequest> refreshes = app.service.apiRequests("refresh.php");
        QCOMPARE(refreshes.size(), refreshRequests);
        // The renewal has to carry the refresh token that was stored at the start, and nothing
        // else in its body.
        if (refreshRequests)
            QCOMPARE(refreshes.first().body,
                json::serialize({ { "refresh_token", inStore.refreshToken.toStdString() } }));
        QCOMPARE(app.vault->tokens, storedAfter);
        QCOMPARE(app.client(), clientAfter);
        // The condition reads as (changed or saveFails) ? 1 : 0. In the last row the vault ends as
        // it began, yet one write is expected, because the refused attempt counts too. A row that
        // changes nothing must not write at all.
        QCOMPARE(app.vault->writes, storedAfter != inStore || saveFails ? 1 : 0);
    }

    // The answer is held for 300 ms, which leaves time to see that start() returns at once and
    // that booting() stays true while the request is at the service.
    void bootWaitsForTheService()
    {
        App app(stored);
        app.service.onApi("me.php", ScriptedAnswer::json(200, user).after(300));
        app.app.start();
        QVERIFY(app.app.booting());
        QVERIFY(app.service.waitForRequests(1));
        QVERIFY(app.app.booting());
        QTRY_VERIFY(!app.app.booting());
        QVERIFY(app.app.signedIn());
        app.app.start(); // once per process
        // Time for a fault to show: a second start's request would go out at once.
        QTest::qWait(50);
        QCOMPARE(app.service.apiRequests("me.php").size(), 1);
    }

    // A disk that is full when the renewed pair is written: the file keeps
    // the last session whole, the client the renewed tokens, and the log
    // says once that the session could not be saved.
    void renewalOnAFullDiskKeepsTheStoredSession()
    {
        // The vault starts empty and refuses writes, so the session can only come from the file
        // and the renewed pair can only go there.
        App app;
        app.vault->writeFailure = QStringLiteral("no credential store");
        const QString sessionFile = app.folder.filePath(QStringLiteral("session.json"));
        // Written through a backend of its own before the limit applies, as a session left by an
        // earlier run would be.
        testing::wait(FileTokenBackend(sessionFile).write(stored));
        app.service.onApi("me.php", ScriptedAnswer::json(401, { { "error", "Token expired." } }));
        app.service.onApi("refresh.php", ScriptedAnswer::jsonText(200, renewedAnswer));
        // Has to exist before the start, or the warning would be logged with nobody collecting it.
        const LogLines log("vorsai.session");
        {
            // The block ends the limit's life right after the start, so that it covers the failing
            // save and not the checks below.
            const testing::FileSizeLimit fullDisk(0);
            app.boot();
        }

        QCOMPARE(app.service.apiRequests("refresh.php").size(), 1);
        QCOMPARE(app.client(), (SessionTokens { QStringLiteral("a-2"), QStringLiteral("r-2") }));
        // Read by a new backend, so the pair comes from the file on disk and not from anything the
        // application still holds.
        QCOMPARE(testing::wait(FileTokenBackend(sessionFile).read()), stored);
        const QStringList warnings = log.lines(QtWarningMsg);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().startsWith(QLatin1String("Could not save your session: ")),
            qPrintable(warnings.first()));
        // The log may say that saving failed, but the renewed access token must not appear in it.
        QVERIFY(!warnings.first().contains(QLatin1String("a-2")));
    }

    void signOut_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::newRow("the service is told") << true;
        QTest::newRow("without a connection") << false;
    }

    // Both rows must end alike on this side, with the vault and the client empty. Only the request
    // is particular to the connected one.
    void signOut()
    {
        QFETCH(bool, connected);

        App app(stored);
        app.service.onApi("me.php", ScriptedAnswer::json(200, user));
        app.service.onApi("logout.php", ScriptedAnswer::json(200, Json::object()));
        app.boot();
        QVERIFY(app.app.signedIn());
        // Closed only after the start, so the session is taken up normally and just the sign-out
        // finds no service.
        if (!connected)
            app.service.close();

        app.app.logout();
        QTRY_VERIFY_WITH_TIMEOUT(!app.app.signedIn(), 10000);
        QCOMPARE(app.vault->tokens, SessionTokens {});
        QCOMPARE(app.client(), SessionTokens {});
        if (connected) {
            // Its answer is not waited for: the request may still be on its way.
            QTRY_COMPARE(app.service.apiRequests("logout.php").size(), 1);
            const RecordedRequest request = app.service.apiRequests("logout.php").value(0);
            QCOMPARE(request.method, QByteArray("POST"));
            QCOMPARE(request.body, QByteArray("{}"));
            // The client's tokens are empty by now, yet the request carries a-1: it has to take
            // the token before the session is cleared.
            QCOMPARE(request.header("Authorization"), QByteArray("Bearer a-1"));
        }
    }

    // A service that never answers the sign-out keeps nobody signed in: the
    // stored tokens and the client's go at once, and the request, sent with
    // the session's token, is left to the background.
    void signOutDoesNotWaitForTheService()
    {
        App app(stored);
        app.service.onApi("me.php", ScriptedAnswer::json(200, user));
        app.service.onApi("logout.php", neverAnswered);
        app.boot();

        // The service never answers: a sign-out that waited for it would not end.
        app.app.logout();
        // The limit of 15 seconds is far below the 10 minutes for which the answer is held back,
        // so a sign-out that waited for it would fail here.
        QTRY_VERIFY_WITH_TIMEOUT(!app.app.signedIn(), 15000);
        QCOMPARE(app.vault->tokens, SessionTokens {});
        QCOMPARE(app.client(), SessionTokens {});
        QTRY_COMPARE(app.service.apiRequests("logout.php").size(), 1);
        QCOMPARE(
            app.service.apiRequests("logout.php").first().header("Authorization"), QByteArray("Bearer a-1"));
        // The request is still unanswered, but signing out counts as finished once the session is
        // gone on this side.
        QVERIFY(!app.app.session()->signingOut());
    }

    // While the stored session is removed, the side panel's "Sign out" is
    // busy and the menu's waits; a second sign-out meanwhile does nothing.
    // The sign-in screen follows the removal, not the service's answer.
    void signOutShowsItsProgress()
    {
        // The 800 ms give the checks between the click and the sign-in screen time to see the busy
        // state.
        App app(stored, new SlowVault(std::chrono::milliseconds(800)));
        app.service.onApi("me.php", ScriptedAnswer::json(200, user));
        app.service.onApi("logout.php", neverAnswered);
        // Declared after `app` and so destroyed before it: the window, which reads the AppState,
        // never outlives it. The other window tests keep the same order.
        QQmlApplicationEngine engine;
        app.loadWindow(engine);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        QVERIFY(window);
        auto *screen = window->findChild<QQuickItem *>(QStringLiteral("screen"));
        // Asks for the loaded item on every call, because the window replaces it at each switch.
        // An empty name means that no screen is loaded at the moment.
        const auto shown = [screen] {
            auto *item = screen->property("item").value<QQuickItem *>();
            return item ? item->objectName() : QString();
        };
        QTRY_COMPARE_WITH_TIMEOUT(shown(), QStringLiteral("shell"), 10000);
        auto *entry = window->findChild<QQuickItem *>(QStringLiteral("signOut"));
        auto *spinner = window->findChild<QQuickItem *>(QStringLiteral("signOutBusy"));
        menuentries::makeAll(window);
        QObject *menuEntry = itemsearch::named<QObject>(window, QStringLiteral("menuItem_Sign out"));
        QVERIFY(entry && spinner && menuEntry);
        QVERIFY(entry->isEnabled());
        QVERIFY(!spinner->isVisible());
        QVERIFY(menuEntry->property("enabled").toBool());

        // Emits the signal directly, so the handler has run when the call returns. The checks that
        // follow need no waiting: signing out must show as begun at once.
        QMetaObject::invokeMethod(entry, "clicked");
        QVERIFY(app.app.session()->signingOut());
        QVERIFY(!entry->isEnabled());
        QVERIFY(spinner->isVisible());
        QCOMPARE(entry->property("label").toString(), QStringLiteral("Signing out…"));
        QVERIFY(!menuEntry->property("enabled").toBool());
        QCOMPARE(shown(), QStringLiteral("shell"));
        // Emitting the signal gets past the disabled entry, so this tests that a repeated sign-out
        // is ignored, not merely that the entry cannot be clicked.
        QMetaObject::invokeMethod(menuEntry, "triggered");
        app.app.logout();

        QTRY_COMPARE_WITH_TIMEOUT(shown(), QStringLiteral("loginPage"), 15000);
        // Three sign-outs were asked for, by the button, the menu and the direct call, and the
        // vault was still told to erase only once.
        QCOMPARE(app.vault->erasures, 1);
        QCOMPARE(app.vault->tokens, SessionTokens {});
        QCOMPARE(app.client(), SessionTokens {});
        QTRY_COMPARE(app.service.apiRequests("logout.php").size(), 1);
    }

    // Removing the stored session comes first. When that fails, the sign-out ends there with a
    // message, before the client's tokens or the service are touched.
    void signOutStopsWhenTheSessionCannotBeForgotten()
    {
        App app(stored);
        app.service.onApi("me.php", ScriptedAnswer::json(200, user));
        app.boot();
        // Made after the start, so it counts only the messages that the sign-out brings.
        QSignalSpy messages(&app.app, &AppState::showMessage);
        app.vault->eraseFailure = QStringLiteral("The collection is locked");

        app.app.logout();
        QTRY_COMPARE_WITH_TIMEOUT(messages.size(), 1, 10000);
        QCOMPARE(messages.first().first().toString(),
            QStringLiteral("Could not remove your saved session: The collection is locked"));
        QVERIFY(app.app.signedIn());
        QCOMPARE(app.client(), stored);
        // The session stays whole at the service too, and signing out can be tried again.
        QVERIFY(!app.app.session()->signingOut());
        // Time for a fault to show: a sign-out request sent anyway would arrive by now.
        QTest::qWait(200);
        QCOMPARE(app.service.apiRequests("logout.php").size(), 0);
    }

    void signOutLeavesThePlayerPlaying()
    {
        App app(stored);
        app.service.onApi("me.php", ScriptedAnswer::json(200, user));
        app.boot();
        const Track track = Track::fromJson(
            { { "id", 1 }, { "title", "Intro" }, { "audio_url", "http://127.0.0.1:9/intro.mp3" } });
        testing::wait(app.app.player()->playTrackAsync(track, { track }));
        QVERIFY(app.app.player()->playing());

        app.app.logout();
        QTRY_VERIFY_WITH_TIMEOUT(!app.app.signedIn(), 10000);
        QVERIFY(app.app.player()->playing());
        // Playing at the end is not enough: a player stopped and started again would pass that
        // check, so the engine must not have been told to stop either.
        QVERIFY(!app.engine->calls.contains(QStringLiteral("stop")));
    }

    // A session taken up at start brings back the queue its account left, as
    // a sign-in does.
    void aResumedSessionBringsBackTheQueue()
    {
        App app(stored);
        app.service.onApi("me.php", ScriptedAnswer::json(200, user));
        // Track 4 is the second of the queue. A player that simply began at the front would show 3
        // and fail.
        app.rememberQueueOfAccount7(4);

        app.boot();
        QVERIFY(app.app.signedIn());
        QTRY_COMPARE(app.app.player()->currentTrackId(), 4);
        QTRY_COMPARE(app.app.player()->queue().size(), 2); // the rest follows the current track
        // The queue comes back paused; music does not start by itself with the application.
        QVERIFY(!app.app.player()->playing());
    }

    // Signed in again after a sign-out, the same account finds its music
    // playing on as it was; another account starts with an empty player,
    // with nothing of the last one's in the bar.
    void aSignInAsAnotherAccountStartsAfresh_data()
    {
        QTest::addColumn<qint64>("userId");
        QTest::addColumn<bool>("keeps");
        QTest::newRow("the same account") << qint64(7) << true;
        QTest::newRow("another account") << qint64(8) << false;
    }
    void aSignInAsAnotherAccountStartsAfresh()
    {
        QFETCH(qint64, userId);
        QFETCH(bool, keeps);
        App app(stored);
        app.service.onApi("me.php", ScriptedAnswer::json(200, user));
        app.service.onApi("logout.php", ScriptedAnswer::json(200, Json::object()));
        // Has to come before the start, since the queue is brought back once the session is known
        // to be account 7's.
        RememberedState *state = app.rememberQueueOfAccount7(3);
        app.boot();
        VorPlayer *player = app.app.player();
        QTRY_COMPARE(player->currentTrackId(), 3); // the queue account 7 left: it is known who plays
        player->toggle();
        QTRY_VERIFY(player->playing());
        // Both are moved away from what an empty player has, so that the end of the test can tell
        // kept settings from reset ones.
        player->setShuffle(true);
        player->setRepeat(VorPlayer::RepeatAll);
        app.app.logout();
        QTRY_VERIFY_WITH_TIMEOUT(!app.app.signedIn(), 10000);
        QVERIFY(player->playing());

        // Replaces the first answer before the new sign-in, which then learns its account from
        // this one: 7 again or 8.
        app.service.onApi("me.php",
            ScriptedAnswer::json(200, { { "user", { { "id", userId }, { "username", "other" } } } }));
        // Reports a sign-in directly, without the sign-in screen or a request to login.php.
        app.app.loggedIn();
        // The count runs from the start of the test, so what was asked before the sign-out is
        // included in the three.
        QTRY_COMPARE(app.service.apiRequests("me.php").size(), 3);
        if (keeps) {
            // Time for a fault to show: an answer taken for another account's would clear the player now.
            QTest::qWait(200);
            QVERIFY(player->playing());
            QCOMPARE(player->currentTrackId(), 3);
            QCOMPARE(player->queue().size(), 2);
            QVERIFY(player->shuffle());
            QCOMPARE(player->repeat(), VorPlayer::RepeatAll);
            QVERIFY(!app.engine->calls.contains(QStringLiteral("stop")));
            return;
        }
        // An id of -1 goes with having no current track.
        QTRY_COMPARE(player->currentTrackId(), -1);
        QVERIFY(!player->currentTrack());
        QVERIFY(!player->playing());
        QCOMPARE(player->queue(), QList<Track>());
        QVERIFY(!player->shuffle());
        QCOMPARE(player->repeat(), VorPlayer::RepeatOff);
        // The list is filtered by the text "stop"; exactly one such call shows that the old music
        // was ended, and ended once.
        QCOMPARE(app.engine->calls.filter(QStringLiteral("stop")).size(), 1);
        // The last account's queue is kept for it, as it was left.
        const auto left = state->queue();
        // Emptying the player for account 8 must not write over this record: it still belongs to
        // #7, with track 3 at 30 s.
        QVERIFY(left && left->account.endsWith(u"#7"));
        QCOMPARE(left->currentId, 3);
        QCOMPARE(left->position, std::chrono::seconds(30));
        // rememberQueueOfAccount7() did not set this, so the shuffle switched on during the test
        // has reached the record.
        QVERIFY(left->shuffle);
    }

    // The View menu's switch for desktop notices is kept between runs.
    void desktopNoticesStayAsTheyWereLeft()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("state.conf"));
        {
            // The inner block stands for an earlier run: its state object is gone before the
            // application opens the same file.
            RememberedState left(file);
            Preferences(&left).setDesktopNotices(false);
        }
        App app;
        auto *notices = new NoDesktopNotifications(&app.app);
        app.app.screens()->setNotices(notices);
        // The remembered choice is applied to notices that are already in place, so they are
        // switched off as soon as the state is handed over.
        app.app.remember(new RememberedState(file));
        QVERIFY(!notices->enabled());
        notices->setEnabled(true);
        // Stores the switch although it was changed on the notices themselves and not through the
        // preferences. A second state object on the same file then has to find it.
        app.app.saveState();
        RememberedState kept(file);
        QVERIFY(Preferences(&kept).desktopNotices());
    }

    // The preferences reach what they choose at once: the notices, the
    // player's engine, and a message when the chosen device is gone.
    void thePreferencesTakeEffectAtOnce()
    {
        QTemporaryDir folder;
        App app;
        auto *notices = new NoDesktopNotifications(&app.app);
        app.app.screens()->setNotices(notices);
        app.app.remember(new RememberedState(folder.filePath(QStringLiteral("state.conf"))));
        Preferences *preferences = app.app.preferences();
        // Both are there once a state has been handed over with remember(); the rest of the test
        // relies on them.
        QVERIFY(preferences && app.app.sound());
        preferences->setDesktopNotices(false);
        QVERIFY(!notices->enabled());
        preferences->setEqualizerOn(true);
        QVERIFY(!app.engine->shapingsSet.isEmpty() && app.engine->shapingsSet.last().equalizer);
        QSignalSpy messages(&app.app, &AppState::showMessage);
        // The device is chosen before the engine has reported any. The report then lists only
        // "auto", so the choice is missing: the engine is set to "auto" and one message tells the
        // user.
        preferences->setOutputDevice(QStringLiteral("pulse/gone"));
        app.engine->reportAudioDevices({ { QStringLiteral("auto"), QStringLiteral("Default") } });
        QCOMPARE(app.engine->audioDevicesSet.last(), QStringLiteral("auto"));
        QCOMPARE(messages.count(), 1);
    }

    // The real window, closed and made again as on the next start, comes
    // back where it was left, on the section it showed.
    void theWindowComesBackAsItWasLeft()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("state.conf"));
        const QRect place(40, 30, 900, 640); // at least the smallest the window can be
        constexpr int messages = 5;
        // The first pass leaves the window in a place and on a section, the second expects to find
        // both. Each pass has its own App and engine; only the file, in a folder made outside the
        // loop, links them.
        for (const bool again : { false, true }) {
            App app(stored);
            app.service.onApi("me.php", ScriptedAnswer::json(200, user));
            app.app.remember(new RememberedState(file));
            QQmlApplicationEngine engine;
            app.loadWindow(engine);
            auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
            QVERIFY(window);
            // The shell exists only once the session has been accepted, so its state object cannot
            // be looked up right after loading.
            QTRY_VERIFY_WITH_TIMEOUT(window->findChild<QObject *>(QStringLiteral("shellState")), 10000);
            auto *shell = window->findChild<QObject *>(QStringLiteral("shellState"));
            if (again) {
                QTRY_COMPARE(window->geometry(), place);
                QCOMPARE(shell->property("currentSection").toInt(), messages);
                break;
            }
            QCOMPARE(window->size(), QSize(1280, 820)); // nothing remembered yet
            window->setGeometry(place);
            // The system moves it in its own time, and then the window notes its place.
            QTRY_COMPARE(window->property("normalGeometry").toRect(), place);
            QMetaObject::invokeMethod(shell, "go", Q_ARG(int, messages));
            // The end of the first run: what the second pass finds must be in the file by the time
            // this pass is over.
            window->close();
        }
    }

    // A short message sits above the player bar, never over its controls.
    void messagesSitAboveThePlayerBar()
    {
        App app(stored);
        app.service.onApi("me.php", ScriptedAnswer::json(200, user));
        QQmlApplicationEngine engine;
        app.loadWindow(engine);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(window->findChild<QQuickItem *>(QStringLiteral("playerBar")), 10000);
        const Track track = Track::fromJson(
            { { "id", 1 }, { "title", "Intro" }, { "audio_url", "http://127.0.0.1:9/intro.mp3" } });
        // Gives the bar a track to show; its position can be compared only once it is visible and
        // has a height.
        testing::wait(app.app.player()->playTrackAsync(track, { track }));
        auto *bar = window->findChild<QQuickItem *>(QStringLiteral("playerBar"));
        QTRY_VERIFY(bar->isVisible() && bar->height() > 0);

        app.app.screens()->showMessage(QStringLiteral("Saved"));
        auto *message = window->findChild<QQuickItem *>(QStringLiteral("messageBar"));
        QVERIFY(message);
        // Positions are compared in scene coordinates because the two items may have different
        // parents. The y axis points down: an item 40 high at y 700 ends at 740, and a bar
        // beginning at 740 still passes, since touching is allowed.
        const auto bottomOf = [](QQuickItem *item) { return item->mapToScene({ 0, item->height() }).y(); };
        const auto topOf = [](QQuickItem *item) { return item->mapToScene({ 0, 0 }).y(); };
        // Once it has slid into place.
        QTRY_VERIFY(message->opacity() == 1);
        QTRY_VERIFY2(bottomOf(message) <= topOf(bar),
            qPrintable(QStringLiteral("the message ends at %1, the bar begins at %2")
                           .arg(bottomOf(message))
                           .arg(topOf(bar))));
    }

    // The window chooses its screen anew on every switch.
    void windowFollowsTheSession()
    {
        App app(stored);
        // Held for 300 ms so that the busy page is still there when the test looks for it right
        // after loading.
        app.service.onApi("me.php", ScriptedAnswer::json(200, user).after(300));
        app.service.onApi("login.php", ScriptedAnswer::jsonText(200, renewedAnswer));
        app.service.onApi("logout.php", ScriptedAnswer::json(200, Json::object()));

        QQmlApplicationEngine engine;
        app.loadWindow(engine);
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(window);
        QCOMPARE(window->title(), QStringLiteral("Vorsai"));
        QCOMPARE(window->size(), QSize(1280, 820));
        auto *screen = window->findChild<QQuickItem *>(QStringLiteral("screen"));
        QVERIFY(screen);
        // Reads the item anew each time, as a pointer kept from before a switch would name a
        // screen that is no longer shown.
        const auto shown = [screen] {
            auto *item = screen->property("item").value<QQuickItem *>();
            return item ? item->objectName() : QString();
        };

        QCOMPARE(shown(), QStringLiteral("busyPage"));
        QTRY_COMPARE_WITH_TIMEOUT(shown(), QStringLiteral("shell"), 10000);

        app.app.logout();
        QTRY_COMPARE_WITH_TIMEOUT(shown(), QStringLiteral("loginPage"), 10000);
        auto *login = screen->property("item").value<QQuickItem *>();
        QQuickItem *identity = login->findChild<QQuickItem *>(QStringLiteral("identityField"));
        identity->setProperty("text", QStringLiteral("dj"));
        login->findChild<QQuickItem *>(QStringLiteral("passwordField"))
            ->setProperty("text", QStringLiteral("pw"));
        // Submits the form through its state object, without pressing a button, so the two fields
        // must be filled before this.
        QMetaObject::invokeMethod(login->findChild<QObject *>(QStringLiteral("loginState")), "go");
        QTRY_COMPARE_WITH_TIMEOUT(shown(), QStringLiteral("shell"), 10000);

        // Signed out again: a new sign-in screen, with nothing of the last one.
        app.service.close();
        app.app.logout();
        QTRY_COMPARE_WITH_TIMEOUT(shown(), QStringLiteral("loginPage"), 10000);
        // Fetched again, because the sign-in screen used before was replaced by the shell. The new
        // one must not show "dj" or the password typed earlier.
        login = screen->property("item").value<QQuickItem *>();
        QCOMPARE(login->findChild<QQuickItem *>(QStringLiteral("identityField"))->property("text").toString(),
            QString());
        QCOMPARE(login->findChild<QQuickItem *>(QStringLiteral("passwordField"))->property("text").toString(),
            QString());
    }

    void pushedPagesCoverTheWindowAndGoWithTheSession()
    {
        App app(stored);
        app.service.onApi("me.php", ScriptedAnswer::json(200, user));
        app.service.onApi("logout.php", ScriptedAnswer::json(200, Json::object()));

        QQmlApplicationEngine engine;
        app.loadWindow(engine);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(app.app.signedIn(), 10000);

        auto *pages = window->findChild<QQuickItem *>(QStringLiteral("pages"));
        QVERIFY(pages);
        QQmlComponent page(&engine);
        // Built from text in memory with no address, so the component is ready at once and needs
        // no file.
        page.setData("import QtQuick\nRectangle { objectName: \"pushedPage\"; color: \"red\" }", QUrl());
        const QJSValue stack = engine.toScriptValue(pages);
        // The push goes through the script engine, as QML code would make it, with the stack
        // itself passed as the object the function is called on.
        stack.property(QStringLiteral("push")).callWithInstance(stack, { engine.toScriptValue(&page) });
        // The page at the bottom of the stack counts as one and the pushed page as the second.
        QCOMPARE(pages->property("depth").toInt(), 2);
        auto *top = pages->property("currentItem").value<QQuickItem *>();
        QCOMPARE(top->objectName(), QStringLiteral("pushedPage"));
        // The pushed page must fill the whole window, so nothing of the shell stays visible beside
        // it. The size may settle only after the push, hence the wait.
        QTRY_COMPARE(top->size(), window->size().toSizeF());

        app.app.logout();
        QTRY_VERIFY_WITH_TIMEOUT(!app.app.signedIn(), 10000);
        // Nobody pops the page here: the end of the session has to take it away and leave only the
        // bottom one.
        QTRY_COMPARE(pages->property("depth").toInt(), 1);
    }
};

// Supplies main() with the application object whose event loop the waiting macros drive. The
// generated code is included below because a class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(TestApp)
#include "test_app.moc"
