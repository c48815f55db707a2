// Starting with a stored session while the service cannot be reached: the
// window opens signed in and offline for the user last signed in here, plays
// what that account keeps, and comes online by itself once the service
// answers again. Requests cross a real loopback socket to the FakeService,
// which is closed and opened again on its port.

#include "ClientFixture.h"
#include "FakeAudioEngine.h"
#include "ItemSearch.h"
#include "OfflineWorld.h"
#include "app/AppState.h"
#include "config/RememberedState.h"
#include "ui/ServiceConnection.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(VorsaiPlugin)

using namespace testing;
using namespace std::chrono_literals;

namespace {

const SessionTokens stored { QStringLiteral("a-1"), QStringLiteral("r-1") };
const Json user7 = { { "user", { { "id", 7 }, { "username", "dj" } } } };
const ScriptedAnswer accepted = ScriptedAnswer::json(200, user7);
const ScriptedAnswer refused = ScriptedAnswer::json(401, { { "error", "Token expired." } });
const ScriptedAnswer renewed
    = ScriptedAnswer::jsonText(200, R"({"access_token":"a-2","refresh_token":"r-2"})");
/// The track the last run kept, and one of its queue that it did not.
constexpr qint64 keptId = 3;
constexpr qint64 streamedId = 4;

/// The service of the last run: the user, the tracks and their audio, listens.
struct Service
{
    FakeService fake;

    Service()
    {
        fake.onApi(QStringLiteral("me.php"), accepted);
        fake.onApi(QStringLiteral("refresh.php"), refused);
        fake.onApi(QStringLiteral("track.php"), [this](const RecordedRequest &request) {
            const qint64 trackId = request.queryValue(QStringLiteral("id")).toLongLong();
            return ScriptedAnswer::json(200, trackAnswer(fake, trackId, audioPath(trackId)));
        });
        fake.on(audioPath(keptId), ScriptedAnswer::file("audio/mpeg", sampleAudio(4000)));
        fake.onApi(QStringLiteral("library.php"), ScriptedAnswer::json(200, Json::object()));
        fake.onApi(QStringLiteral("home.php"), ScriptedAnswer::json(200, { { "following", Json::array() } }));
    }
};

/// One run of the application over the service at `service`, with the state
/// file and the offline copies that `folder` keeps between runs, and a
/// stored session.
struct Run
{
    MemoryTokenBackend *vault = new MemoryTokenBackend;
    FakeAudioEngine *engine = new FakeAudioEngine;
    HeldPauses pauses;
    AppState app;
    OfflineStore *store;
    std::unique_ptr<QQmlApplicationEngine> qml;

    Run(const QUrl &service, const QTemporaryDir &folder)
        : app(service, storeForTests(vault, folder), new VorPlayer(engine))
    {
        vault->tokens = stored;
        app.remember(new RememberedState(folder.filePath(QStringLiteral("state.conf"))));
        store = new OfflineStore(app.api(), folder.filePath(QStringLiteral("offline")));
        store->setPause(pauses.pause());
        store->setFreeSpace(std::make_unique<ScriptedFreeSpace>([] { return qint64(1) << 40; }));
        app.keepOffline(store);
    }

    [[nodiscard]] ServiceConnection *connection() const { return app.screens()->connection(); }

    bool boot()
    {
        app.start();
        return spinUntil([this] { return !app.booting(); }, 10000);
    }

    /// Loads the window as the application does; it restores the session
    /// once it shows.
    bool showWindow()
    {
        qml = std::make_unique<QQmlApplicationEngine>();
        qml->addImportPath(QStringLiteral("qrc:/"));
        ScreenContext::provide(*qml, app.screens());
        qml->setInitialProperties({ { QStringLiteral("app"), QVariant::fromValue(&app) } });
        qml->load(QUrl(QStringLiteral("qrc:/Vorsai/app/VorsaiApp.qml")));
        return !qml->rootObjects().isEmpty();
    }

    [[nodiscard]] QQuickItem *item(const QString &name) const
    {
        return itemsearch::named(qml->rootObjects().first(), name);
    }
    /// The screen of the moment: "shell", "loginPage", "busyPage".
    [[nodiscard]] QString shown() const
    {
        auto *loader = item(QStringLiteral("screen"));
        auto *screen = loader ? loader->property("item").value<QQuickItem *>() : nullptr;
        return screen ? screen->objectName() : QString();
    }
    /// The text of the current section's error box; "" without one.
    [[nodiscard]] QString sectionError() const
    {
        QQuickItem *message = item(QStringLiteral("errorMessage"));
        return message && message->isVisible() ? message->property("text").toString() : QString();
    }
};

/// What the last run left in `folder`: the user signed in, a copy of
/// keptId, and a queue of keptId then streamedId, keptId current.
bool lastRunLeft(const Service &service, const QTemporaryDir &folder)
{
    {
        Run last(service.fake.baseUrl(), folder);
        if (!last.boot() || !spinUntil([&] { return last.store->account() == 7; }))
            return false;
        wait(last.store->keepAsync(
            Track::fromJson(trackAnswer(service.fake, keptId, audioPath(keptId))["track"])));
        if (!spinUntil([&] { return last.store->completeCopy(keptId).has_value(); }, 10000))
            return false;
    }
    RememberedState state(folder.filePath(QStringLiteral("state.conf")));
    state.setQueue({ QString::fromUtf8(service.fake.baseUrl().toEncoded()) + QStringLiteral("#7"),
        { keptId, streamedId }, keptId, 30s, 3min });
    state.sync();
    return true;
}

} // namespace

class OfflineStartTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // As main does, before any QML is loaded.
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    // What the start makes of the first answers, the user last signed in
    // here being known or not: only a session nobody could be asked about
    // opens offline.
    void startsOfflineOnlyWithoutAnAnswer_data()
    {
        QTest::addColumn<bool>("closed");
        QTest::addColumn<ScriptedAnswer>("me");
        QTest::addColumn<ScriptedAnswer>("refresh");
        QTest::addColumn<bool>("userKnown");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("offline");

        const ScriptedAnswer dropped = ScriptedAnswer::dropped();
        const ScriptedAnswer htmlPage = ScriptedAnswer::raw(502, "text/html", "<html>Bad gateway</html>");
        QTest::newRow("a closed port") << true << accepted << refused << true << true << true;
        QTest::newRow("connections dropped") << false << dropped << dropped << true << true << true;
        QTest::newRow("nobody known") << true << accepted << refused << false << false << false;
        QTest::newRow("refused") << false << refused << refused << true << false << false;
        QTest::newRow("check dropped, renewal refused")
            << false << dropped << refused << true << false << false;
        QTest::newRow("check answered, renewal dropped")
            << false << htmlPage << dropped << true << false << false;
        QTest::newRow("accepted") << false << accepted << refused << true << true << false;
    }
    void startsOfflineOnlyWithoutAnAnswer()
    {
        QFETCH(bool, closed);
        QFETCH(ScriptedAnswer, me);
        QFETCH(ScriptedAnswer, refresh);
        QFETCH(bool, userKnown);
        QFETCH(bool, signedIn);
        QFETCH(bool, offline);

        Service service;
        service.fake.onApi(QStringLiteral("me.php"), me);
        service.fake.onApi(QStringLiteral("refresh.php"), refresh);
        if (closed)
            service.fake.close();
        QTemporaryDir folder;
        if (userKnown)
            RememberedState(folder.filePath(QStringLiteral("state.conf")))
                .setLastUser(service.fake.baseUrl(), 7);
        Run run(service.fake.baseUrl(), folder);
        QVERIFY(run.boot());
        QCOMPARE(run.app.signedIn(), signedIn);
        QCOMPARE(run.connection()->offline(), offline);
        if (offline)
            QCOMPARE(run.store->account(), 7);
    }

    // The account signed in last is remembered for the service it is of:
    // another service's users are strangers here.
    void theLastUserIsKeptPerService()
    {
        Service service;
        QTemporaryDir folder;
        {
            Run run(service.fake.baseUrl(), folder);
            QVERIFY(run.boot());
            QTRY_COMPARE(run.store->account(), 7);
        }
        RememberedState state(folder.filePath(QStringLiteral("state.conf")));
        QCOMPARE(state.lastUser(service.fake.baseUrl()), 7);
        QCOMPARE(state.lastUser(QUrl(QStringLiteral("http://127.0.0.1:9"))), std::nullopt);
    }

    // The whole way, through the window: offline at start, the kept track
    // from its file, then the service back, found by the periodic check or
    // by a "Try again" (the bar's, the page's), and what it says of the
    // session then.
    void opensOfflineAndComesBack_data()
    {
        // The "Try again" pressed once the service is back; none: the check finds it.
        QTest::addColumn<QString>("tryAgain");
        QTest::addColumn<ScriptedAnswer>("meAfter");
        QTest::addColumn<ScriptedAnswer>("refreshAfter");
        QTest::addColumn<QString>("screenAfter");
        const QString shell = QStringLiteral("shell");
        QTest::newRow("found by the check") << QString() << accepted << renewed << shell;
        QTest::newRow("found on the bar's Try again")
            << QStringLiteral("offlineRetry") << accepted << renewed << shell;
        QTest::newRow("found on the page's Try again")
            << QStringLiteral("retryButton") << accepted << renewed << shell;
        QTest::newRow("the session refused on return")
            << QString() << refused << refused << QStringLiteral("loginPage");
    }
    void opensOfflineAndComesBack()
    {
        QFETCH(QString, tryAgain);
        QFETCH(ScriptedAnswer, meAfter);
        QFETCH(ScriptedAnswer, refreshAfter);
        QFETCH(QString, screenAfter);

        Service service;
        QTemporaryDir folder;
        QVERIFY(lastRunLeft(service, folder));
        service.fake.close();
        service.fake.clearRequests();

        Run run(service.fake.baseUrl(), folder);
        // Only "Try again" finds the service when the checks are far apart.
        run.connection()->setCheckInterval(tryAgain.isEmpty() ? std::chrono::milliseconds(20ms) : 1h);
        QVERIFY(run.showWindow());
        QTRY_COMPARE_WITH_TIMEOUT(run.shown(), QStringLiteral("shell"), 10000);
        QVERIFY(run.app.signedIn());
        QVERIFY(run.connection()->offline());
        QQuickItem *bar = run.item(QStringLiteral("offlineBar"));
        QVERIFY(bar && bar->isVisible());
        QCOMPARE(run.item(QStringLiteral("offlineText"))->property("text").toString(),
            ServiceConnection::offlineText());
        // A section that needs the service says what works instead.
        QTRY_COMPARE_WITH_TIMEOUT(run.sectionError(), ServiceConnection::offlineText(), 10000);

        // The queue comes back with what is kept, which plays from its file.
        VorPlayer *player = run.app.player();
        QTRY_COMPARE(player->currentTrackId(), keptId);
        QCOMPARE(player->queue().size(), 1);
        player->toggle();
        QTRY_VERIFY(player->playing());
        // What was left out for want of the service stays remembered.
        run.app.saveState();
        const auto remembered = RememberedState(folder.filePath(QStringLiteral("state.conf"))).queue();
        QVERIFY(remembered);
        QCOMPARE(remembered->trackIds, (QList<qint64> { keptId, streamedId }));
        QCOMPARE(remembered->currentId, keptId);
        const QStringList opened = run.engine->calls.filter(QStringLiteral("open "));
        QCOMPARE(opened.size(), 1);
        QVERIFY2(opened.first().startsWith(QStringLiteral("open file:")), qPrintable(opened.first()));
        run.store->keepListen(keptId);

        service.fake.onApi(QStringLiteral("me.php"), meAfter);
        service.fake.onApi(QStringLiteral("refresh.php"), refreshAfter);
        QVERIFY(service.fake.reopen());
        if (!tryAgain.isEmpty())
            QMetaObject::invokeMethod(run.item(tryAgain), "clicked");
        QTRY_VERIFY_WITH_TIMEOUT(!run.connection()->offline(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(run.shown(), screenAfter, 10000);
        QVERIFY(!run.item(QStringLiteral("offlineBar")));
        QVERIFY(player->playing());
        if (screenAfter != u"shell") {
            QVERIFY(!run.app.signedIn());
            QCOMPARE(service.fake.apiRequests(QStringLiteral("library.php")).size(), 0);
            return;
        }
        QVERIFY(run.app.signedIn());
        // The listen kept offline goes, and the section loads what it could not.
        QTRY_COMPARE_WITH_TIMEOUT(service.fake.apiRequests(QStringLiteral("library.php")).size(), 1, 10000);
        QTRY_COMPARE(run.store->pendingListens().size(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(run.sectionError(), QString(), 10000);
        QCOMPARE(player->currentTrackId(), keptId);
    }
};

QTEST_MAIN(OfflineStartTest)
#include "test_offline_start.moc"
