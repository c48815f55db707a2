// The shell: sections and their pages, the header (user row, badges), the
// refresh, pushed pages, short messages, the menu bar and the update checks,
// loaded as the window shows it, against the FakeService.
#include "FakeAudioEngine.h"
#include "FakeService.h"
#include "ItemSearch.h"
#include "MenuEntries.h"
#include "QmlHarness.h"
#include "SampleTracks.h"
#include "ShellSections.h"
#include "TaskRunner.h"
#include "TestWindow.h"
#include "player/VorPlayer.h"
#include "ui/shell/KeyText.h"
#include "ui/shell/ShellState.h"

#include <QAccessible>
#include <QPointer>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// The me.php answer for the usual signed-in user. A test that needs another name changes a copy.
const Json me = { { "user", { { "id", 42 }, { "username", "nightowl" }, { "display_name", "Night Owl" } } } };

} // namespace

// Runs the real shell against scripted answers. A test that shows the shell scripts the service
// first and calls showShell() after, because the shell asks for its header and first page as soon
// as it exists. Items are then found by name and driven with clicks, keys or invoked signals, and
// the number of requests per endpoint shows what was loaded again and what was not.
class ShellTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeService> m_service;
    std::unique_ptr<Api> m_api;
    // init() hands this to m_player and nothing here deletes it, so use it only while the player
    // exists.
    FakeAudioEngine *m_engine = nullptr;
    std::unique_ptr<VorPlayer> m_player;
    std::unique_ptr<TestWindow> m_window;
    std::unique_ptr<QmlHarness> m_qml;

    // Scripts the endpoints the usual tests reach. Scripting an endpoint again replaces its
    // answer, which tests use to change what a later request gets. The unread count of 3 is what
    // the badge tests expect at first, and 1.8.0 raises no update notice, while the notice tests
    // answer with 1.9.0.
    void scriptService(const Json &user = me)
    {
        m_service->onApi("me.php", ScriptedAnswer::json(200, user));
        m_service->onApi("notifications.php",
            ScriptedAnswer::json(200, { { "unread_count", 3 }, { "notifications", Json::array() } }));
        m_service->onApi("windows-update.php", ScriptedAnswer::json(200, { { "latest_version", "1.8.0" } }));
        m_service->onApi("home.php", ScriptedAnswer::json(200, { { "following", samples::tracks(4) } }));
        m_service->onApi("feed.php", ScriptedAnswer::json(200, { { "tracks", samples::tracks(2) } }));
        m_service->onApi("trending.php", ScriptedAnswer::json(200, { { "tracks", samples::tracks(3) } }));
    }
    // Creates the signed-in shell in a window of 1280 by 800 and waits for the Home page to load.
    // If that wait runs out, it logs a warning and still returns the root, so QVERIFY(showShell())
    // proves that the shell was created, and the test's own checks must prove the rest.
    QQuickItem *showShell()
    {
        m_qml = std::make_unique<QmlHarness>();
        QQuickItem *root = m_qml->create(TestWindow::signedInShell(),
            m_window->properties({ { QStringLiteral("api"), QVariant::fromValue(m_api.get()) },
                { QStringLiteral("player"), QVariant::fromValue(m_player.get()) } }),
            { 1280, 800 });
        // The request count shows that the load has begun, and feedLoading() that it has ended;
        // either alone could be satisfied too early.
        if (root && !testing::spinUntil([this] { return requests("home.php") == 1 && !feedLoading(); }))
            qWarning("the shell did not load its first page");
        return root;
    }

    // Counts since init() made the service, so the numbers in a test include the loads made by
    // showShell().
    [[nodiscard]] int requests(const char *endpoint) const
    {
        return int(m_service->apiRequests(QString::fromLatin1(endpoint)).size());
    }
    [[nodiscard]] ShellState *state() const { return object<ShellState>("shellState"); }
    // Searches from the root at each call and keeps nothing, because pages and dialogs come and
    // go. Nothing found gives null, which some tests check for.
    template<typename T = QObject> [[nodiscard]] T *object(const char *name) const
    {
        return itemsearch::named<T>(m_qml->root(), QString::fromLatin1(name));
    }
    [[nodiscard]] QQuickItem *item(const char *name) const { return object<QQuickItem>(name); }
    /// A menu entry by name, its menu's entries made first.
    [[nodiscard]] QObject *menuEntry(const char *name) const
    {
        menuentries::makeAll(m_qml->root());
        return object(name);
    }
    // Read afresh each time, as a change of section or a refresh replaces the page. It can be null
    // in between, and the helpers below allow for that.
    [[nodiscard]] QQuickItem *page() const { return item("content")->property("item").value<QQuickItem *>(); }
    [[nodiscard]] QString pageTitle() const
    {
        const auto *title = page() ? itemsearch::named(page(), QStringLiteral("pageTitle")) : nullptr;
        // A missing page or title gives an empty string, so a comparison fails with a readable
        // message instead of a crash.
        return title ? title->property("text").toString() : QString();
    }
    // A page that is missing, or has no feedState, counts as still loading. A wait therefore does
    // not end in the gap before a new page has made its state, but on a page without a feed it
    // would run to its time limit.
    [[nodiscard]] bool feedLoading() const
    {
        QObject *feed = page() ? itemsearch::named<QObject>(page(), QStringLiteral("feedState")) : nullptr;
        return !feed || feed->property("loading").toBool();
    }
    [[nodiscard]] QQuickItem *badgeOf(const char *icon) const
    {
        // Both header icons have a child called "badge", so the search starts at the icon and not
        // at the root.
        return itemsearch::named(item(icon), QStringLiteral("badge"));
    }
    [[nodiscard]] QString badgeText(const char *icon) const
    {
        return itemsearch::named(badgeOf(icon), QStringLiteral("badgeText"))->property("text").toString();
    }
    void click(const char *name) { m_qml->click(item(name)); }
    // For pages with a feed only. The QVERIFY returns from this helper and not from the test that
    // called it, so the test goes on after the failure is recorded.
    void waitForPage()
    {
        QVERIFY(testing::spinUntil([this] { return page() && !feedLoading(); }));
    }

private Q_SLOTS:
    // Runs before each test and each row of its data, so no request count, message or badge
    // carries over. The service comes first because the Api needs its address.
    void init()
    {
        m_service = std::make_unique<FakeService>();
        m_api = std::make_unique<Api>(m_service->baseUrl());
        m_engine = new FakeAudioEngine;
        m_player = std::make_unique<VorPlayer>(m_engine);
        m_window = std::make_unique<TestWindow>();
    }
    // Takes things down with the users first: the QML holds pointers to the window's objects, the
    // player and the Api, and the Api talks to the service. Without this, the next init() would
    // replace the service while the old shell was still using it.
    void cleanup()
    {
        m_qml.reset();
        m_window.reset();
        m_player.reset();
        m_api.reset();
        m_service.reset();
    }

    void startsOnHomeWithTheHeader()
    {
        scriptService();
        QVERIFY(showShell());
        QCOMPARE(pageTitle(), QStringLiteral("From People You Follow"));
        // showShell() waits for the feed and not for the header, whose answers may come later.
        QTRY_VERIFY(item("userRow")->isVisible());
        QCOMPARE(item("userName")->property("text").toString(), QStringLiteral("Night Owl"));
        QCOMPARE(item("userHandle")->property("text").toString(), QStringLiteral("@nightowl"));
        // Needs no wait of its own, since the user and the count are set together once both
        // answers are in.
        QCOMPARE(badgeText("notificationsIcon"), QStringLiteral("3"));
        QVERIFY(!badgeOf("messagesIcon")->isVisible()); // set only by the messages page
        QVERIFY(item("nav_Home")->property("selected").toBool());
        QCOMPARE(requests("me.php"), 1);
        QCOMPARE(requests("notifications.php"), 1);
        QTRY_COMPARE(requests("windows-update.php"), 1); // after the first frame
        QVERIFY(!m_window->messages.showing());
    }

    void badges_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text"); // null: no badge
        QTest::newRow("none") << 0 << QString();
        // A count below zero hides the badge just as zero does.
        QTest::newRow("below none") << -3 << QString();
        QTest::newRow("one") << 1 << "1";
        // The last count shown as a number; 100 in the next row already reads "99+".
        QTest::newRow("99") << 99 << "99";
        QTest::newRow("100") << 100 << "99+";
        QTest::newRow("thousands") << 4321 << "99+";
    }
    void badges()
    {
        QFETCH(int, count);
        QFETCH(QString, text);
        scriptService();
        QVERIFY(showShell());
        // The header's own count of 3 must have arrived first. If it came later, it would
        // overwrite the count set below.
        QTRY_COMPARE(state()->badge(QStringLiteral("notifications")), 3);
        state()->setBadge(QStringLiteral("notifications"), count);
        state()->setBadge(QStringLiteral("messages"), count);
        for (const char *icon : { "notificationsIcon", "messagesIcon" }) {
            // A null text means no badge at all, so there is no label to compare and the rest of
            // the loop is skipped.
            QCOMPARE(badgeOf(icon)->isVisible(), !text.isNull());
            if (text.isNull())
                continue;
            QCOMPARE(badgeText(icon), text);
            // Room on both sides of the count, and drawn over the keyboard's
            // ring rather than crossed by it.
            QQuickItem *badge = badgeOf(icon);
            // From here on, count is the label and hides the row's number of the same name.
            const QQuickItem *count = itemsearch::named(badge, QStringLiteral("badgeText"));
            // Twelve pixels beyond the label: a label 20 wide needs a badge of at least 32.
            QVERIFY(badge->width() - count->width() >= 12);
            QVERIFY(badge->z() > itemsearch::named(item(icon), QStringLiteral("focusRing"))->z());
        }
    }

    // Entering a section makes its page anew, which loads again; choosing the
    // section already shown keeps its page.
    void sectionsSwitch()
    {
        scriptService();
        QVERIFY(showShell());
        // Guarded: a new page may be made where a destroyed one was.
        const QPointer<QQuickItem> home = page();

        // Home is already shown, so this click must neither replace the page nor ask for its feed
        // again.
        click("nav_Home");
        QCOMPARE(page(), home.data());
        QCOMPARE(requests("home.php"), 1);

        click("nav_Discover");
        waitForPage();
        QCOMPARE(pageTitle(), QStringLiteral("Discover"));
        QCOMPARE(requests("feed.php"), 1);
        QVERIFY(item("nav_Discover")->property("selected").toBool());
        QVERIFY(!item("nav_Home")->property("selected").toBool());

        click("nav_Trending");
        waitForPage();
        QCOMPARE(pageTitle(), QStringLiteral("Trending"));
        QCOMPARE(requests("trending.php"), 1);

        click("nav_Home");
        waitForPage();
        // A QPointer turns null when its object is destroyed, so this proves that the page is gone
        // and not merely hidden.
        QVERIFY(!home); // the first Home page went with the first switch
        QVERIFY(page());
        QCOMPARE(pageTitle(), QStringLiteral("From People You Follow"));
        // One load at the start and one for coming back; the click on Home while it was shown
        // added none.
        QCOMPARE(requests("home.php"), 2);

        click("notificationsIcon");
        // The title is there as soon as the section changes, so this and the next titles are
        // compared without waitForPage().
        QCOMPARE(pageTitle(), QStringLiteral("Notifications"));
        QVERIFY(item("notificationsIcon")->property("selected").toBool());
        m_qml->click(item("settingsButton"));
        // The page's own heading; the side panel names the section "Account settings".
        QCOMPARE(pageTitle(), QStringLiteral("Account Settings"));
        QCOMPARE(state()->currentSection(), int(sections::AccountSettings));
        // The header is not reloaded by switching. (The library, last, asks
        // who the user is for itself.)
        QCOMPARE(requests("me.php"), 1);
        click("nav_Library");
        QCOMPARE(pageTitle(), QStringLiteral("Library"));
    }

    // Search waits for a query; leaving it and coming back gives an empty page.
    void searchSection()
    {
        scriptService();
        m_service->onApi("search.php",
            ScriptedAnswer::json(200, { { "tracks", samples::tracks(2) }, { "artists", Json::array() } }));
        QVERIFY(showShell());
        click("nav_Search");
        QCOMPARE(page()->objectName(), QStringLiteral("searchPage"));
        QCOMPARE(pageTitle(), QStringLiteral("Search"));
        QVERIFY(item("nav_Search")->property("selected").toBool());
        auto *search = itemsearch::named<QObject>(page(), QStringLiteral("searchState"));
        // Starts the search without typing, by calling go by name, since the state is known here
        // only as a QObject.
        QMetaObject::invokeMethod(search, "go", Q_ARG(QString, QStringLiteral("nova")));
        QTRY_COMPARE(search->property("tracks").value<QObject *>()->property("count").toInt(), 2);

        click("nav_Home");
        waitForPage();
        click("nav_Search");
        // Must be looked up again: the earlier state belonged to the page that leaving the section
        // destroyed.
        search = itemsearch::named<QObject>(page(), QStringLiteral("searchState"));
        QCOMPARE(search->property("tracks").value<QObject *>()->property("count").toInt(), 0);
        // Still one: coming back has not repeated the old query.
        QCOMPARE(requests("search.php"), 1);
    }

    // F5 (the menu's "Refresh") makes the page anew and reloads the header.
    void refreshReloadsThePageAndTheHeader()
    {
        scriptService();
        QVERIFY(showShell());
        // Makes sure the first header load is over. Otherwise it could pick up the count of 120
        // scripted below, and the badge would prove nothing about the refresh.
        QTRY_VERIFY(item("userRow")->isVisible());
        const QPointer<QQuickItem> home = page();
        m_service->onApi("notifications.php", ScriptedAnswer::json(200, { { "unread_count", 120 } }));

        QTest::keyClick(m_qml->window(), Qt::Key_F5);
        // Waiting for the second request comes before waitForPage(), which would accept the old
        // page, already loaded, if the refresh had not yet begun.
        QTRY_COMPARE(requests("home.php"), 2);
        waitForPage();
        QVERIFY(!home); // the refresh destroyed the old page and made another
        QVERIFY(page());
        QCOMPARE(state()->currentSection(), int(sections::Home));
        QTRY_COMPARE(requests("me.php"), 2);
        QCOMPARE(requests("notifications.php"), 2);
        QTRY_COMPARE(badgeText("notificationsIcon"), QStringLiteral("99+"));
    }

    // Over a pushed page the refresh keys load that page again, also while
    // the keyboard is in a text field (a conversation opens with it there).
    void refreshKeysReloadTheConversationOnTop_data()
    {
        // The key travels as an int and is turned back into Qt::Key where it is pressed.
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("F5") << int(Qt::Key_F5) << Qt::KeyboardModifiers();
        QTest::newRow("Ctrl+R") << int(Qt::Key_R) << Qt::KeyboardModifiers(Qt::ControlModifier);
    }
    void refreshKeysReloadTheConversationOnTop()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        scriptService();
        // An empty conversation is enough, as only the number of loads matters.
        m_service->onApi("conversation.php", ScriptedAnswer::json(200, { { "messages", Json::array() } }));
        QVERIFY(showShell());
        const QPointer<QQuickItem> home = page();
        const Artist friendUser = Artist::fromJson(samples::artist(55, QStringLiteral("Nadia Voss")));
        m_window->navigator.openConversation(friendUser, 31);
        // The stack counts the shell as its first page, so a depth of 2 means one page pushed over
        // it.
        QTRY_COMPARE(item("pages")->property("depth").toInt(), 2);
        QTRY_VERIFY(!item("shell")->isVisible());
        QTRY_COMPARE(requests("conversation.php"), 1);
        QQuickItem *field = nullptr;
        // QTRY_VERIFY runs the whole expression again on each try, so the assignment repeats the
        // lookup until the field has been made.
        QTRY_VERIFY((field = item("messageField")));
        // A text field may take keys for itself, so the refresh is tried with the keyboard in one.
        field->forceActiveFocus();
        QCOMPARE(m_qml->window()->activeFocusItem(), field);

        QTest::keyClick(m_qml->window(), Qt::Key(key), modifiers);
        QTRY_COMPARE(requests("conversation.php"), 2);
        QCOMPARE(m_qml->window()->activeFocusItem(), field);
        // The key was handled as a shortcut and left nothing in the field.
        QCOMPARE(field->property("text").toString(), QString());
        // The shell underneath stays as it was.
        QCOMPARE(page(), home);
        QCOMPARE(requests("home.php"), 1);
        QCOMPARE(requests("me.php"), 1);
    }

    // The notifications page does not go stale beside its badge: a load of
    // the header that finds more unread ones loads the page again, quietly.
    void notificationsPageFollowsTheBadge_data()
    {
        QTest::addColumn<int>("unreadLater");
        // Counts requests to notifications.php after the second header load, which the page and
        // the header share. With 5 unread there are two, the header's own and the page's reload;
        // with 3, as before, only the header's.
        QTest::addColumn<int>("pageLoads");
        QTest::addColumn<QString>("summary");
        QTest::newRow("more") << 5 << 2 << "5 unread";
        QTest::newRow("as many") << 3 << 1 << "3 unread";
    }
    void notificationsPageFollowsTheBadge()
    {
        QFETCH(int, unreadLater);
        QFETCH(int, pageLoads);
        QFETCH(QString, summary);
        scriptService();
        int unread = 3;
        int listLoads = 0;
        // The handler reads unread through a reference at each request, so raising the variable
        // later changes both the count and the length of the list in the next answers.
        m_service->onApi("notifications.php", [&](const RecordedRequest &) {
            Json listed = Json::array();
            for (int id = 1; id <= unread; ++id)
                listed.push_back(
                    { { "id", id }, { "type", "like" }, { "message", "A like" }, { "read", false } });
            return ScriptedAnswer::json(200, { { "unread_count", unread }, { "notifications", listed } });
        });
        QVERIFY(showShell());
        state()->go(int(sections::Notifications));
        QObject *notifications = nullptr;
        QTRY_VERIFY(
            (notifications = object("notificationsState")) && !notifications->property("loading").toBool());
        // Taken once the page has settled, because the header and the page both ask this endpoint;
        // the check below counts only what comes after.
        listLoads = requests("notifications.php");
        QCOMPARE(notifications->property("summary").toString(), QStringLiteral("3 unread"));
        QSignalSpy changed(notifications, SIGNAL(changed()));

        unread = unreadLater;
        testing::wait(state()->loadHeaderAsync());
        QTRY_COMPARE(requests("notifications.php"), listLoads + pageLoads);
        // The reload's request is seen before its answer has been shown, so this row has to wait
        // for the text. Without a reload the summary already reads "3 unread".
        if (pageLoads > 1)
            QTRY_COMPARE(notifications->property("summary").toString(), summary);
        QCOMPARE(notifications->property("summary").toString(), summary);
        QCOMPARE(badgeText("notificationsIcon"), QString::number(unreadLater));
        // The second load is over, and the page is not left showing itself as busy.
        QVERIFY(!notifications->property("loading").toBool());
        QVERIFY(item("notificationList")); // the list stayed on screen
    }

    // A second refresh while the first has the page down (F5 held) ends on
    // the same section, not on the busy placeholder.
    void quickRefreshesEndOnTheSameSection()
    {
        scriptService();
        QVERIFY(showShell());
        click("nav_Trending");
        waitForPage();
        state()->refreshCurrent();
        // Called straight after the first, with no return to the event loop, so it finds the
        // section already taken down. It must keep Trending as the section to return to, and not
        // the -1 checked next.
        state()->refreshCurrent();
        QCOMPARE(state()->currentSection(), -1);
        QCOMPARE(page()->objectName(), QStringLiteral("sectionBusy"));
        QTRY_COMPARE(state()->currentSection(), int(sections::Trending));
        waitForPage();
        QCOMPARE(pageTitle(), QStringLiteral("Trending"));
        // One header load at the start and one for each of the two refreshes.
        QTRY_COMPARE(requests("me.php"), 3);
    }

    void failingUserLoadShowsNoRowAndNoMessage()
    {
        scriptService();
        // Replaces the good answer from scriptService() before the shell exists, so its first load
        // already fails.
        m_service->onApi("me.php", ScriptedAnswer::json(500, { { "error", "Database is down" } }));
        QVERIFY(showShell());
        QTRY_COMPARE(requests("notifications.php"), 1);
        // Time for a fault to show: the header would show half an answer by now.
        testing::spinUntil([] { return false; }, 200);
        QVERIFY(!item("userRow")->isVisible());
        QVERIFY(!badgeOf("notificationsIcon")->isVisible()); // the count needs both answers
        QVERIFY(!m_window->messages.showing());
        // Nothing is queued behind the message area either: the failure is silent and not just
        // delayed.
        QCOMPARE(m_window->messages.waiting(), 0);

        // A later successful refresh adds the row.
        m_service->onApi("me.php", ScriptedAnswer::json(200, me));
        // The refresh loads the header along with the page, which is how the new answer is
        // reached.
        state()->refreshCurrent();
        QTRY_VERIFY(item("userRow")->isVisible());
        QCOMPARE(item("userName")->property("text").toString(), QStringLiteral("Night Owl"));
    }

    // headerAnswers() starts the badge at 5, so the expected counts tell the cases apart: 0 is
    // cleared, 5 is kept, and 7 or 2 is taken from the answer.
    void headerAnswers_data()
    {
        QTest::addColumn<Json>("user");
        QTest::addColumn<Json>("notifications");
        QTest::addColumn<bool>("userShown");
        QTest::addColumn<int>("count");
        QTest::newRow("count absent") << me << Json::object() << true << 0;
        QTest::newRow("count null") << me << Json { { "unread_count", nullptr } } << true << 0;
        // The fraction is cut off and not rounded: 7.9 gives 7.
        QTest::newRow("count a real") << me << Json { { "unread_count", 7.9 } } << true << 7;
        // A count that is not a number keeps the badge; the user still shows.
        QTest::newRow("count as text") << me << Json { { "unread_count", "7" } } << true << 5;
        // The two answers are judged separately: a user that cannot be read shows no row, while
        // the count beside it is still taken.
        QTest::newRow("user not an object")
            << Json { { "user", "nightowl" } } << Json { { "unread_count", 2 } } << false << 2;
    }
    void headerAnswers()
    {
        QFETCH(Json, user);
        QFETCH(Json, notifications);
        QFETCH(bool, userShown);
        QFETCH(int, count);
        m_service = std::make_unique<FakeService>();
        m_api = std::make_unique<Api>(m_service->baseUrl());
        m_service->onApi("me.php", ScriptedAnswer::json(200, user));
        m_service->onApi("notifications.php", ScriptedAnswer::json(200, notifications));
        ScreenContext context;
        context.setApi(m_api.get());
        // A ShellState on its own, without any QML, so only the reading of the answers is tested.
        ShellState shell;
        shell.setContext(&context);
        shell.setBadge(QStringLiteral("notifications"), 5);
        // Made after setBadge(), whose own signal must not be counted with the rebuild.
        QSignalSpy changed(&shell, &ShellState::changed);
        testing::wait(shell.loadHeaderAsync());
        QCOMPARE(shell.signedInUser().has_value(), userShown);
        QCOMPARE(shell.badge(QStringLiteral("notifications")), count);
        QCOMPARE(changed.size(), 1); // one rebuild
    }

    void openingATrackCoversTheWholeWindow()
    {
        scriptService();
        m_service->onApi("track.php", ScriptedAnswer::json(200, { { "track", samples::track(2) } }));
        QVERIFY(showShell());
        // Something other than the track to be opened is playing, so that the end of the test can
        // show that opening a page leaves the music alone.
        m_player->playTrack(Track::fromJson(samples::track(9)), {});
        auto *pages = item("pages");
        QQuickItem *home = page();
        QQuickItem *firstCard = nullptr;
        // Cards may be made after the feed has loaded, so the search is repeated until one titled
        // "Track 2" turns up.
        QVERIFY(testing::spinUntil([&] {
            for (QQuickItem *card : itemsearch::allNamed<QQuickItem>(home, QStringLiteral("trackCard"), true))
                if (card->property("title").toString() == u"Track 2")
                    firstCard = card;
            return firstCard != nullptr;
        }));
        m_qml->click(firstCard, QPointF(20, 20));
        QTRY_COMPARE(pages->property("depth").toInt(), 2);
        QTRY_VERIFY(!item("shell")->isVisible()); // menu bar, side panel and player bar included
        auto *trackPage = pages->property("currentItem").value<QQuickItem *>();
        QQuickItem *title = nullptr;
        QVERIFY(testing::spinUntil(
            [&] { return (title = itemsearch::named(trackPage, QStringLiteral("trackTitle"))); }));
        QCOMPARE(title->property("text").toString(), QStringLiteral("Track 2"));
        // value(0) gives an empty request when none was made, so the comparison fails instead of
        // reading past the end of the list.
        QCOMPARE(m_service->apiRequests("track.php").value(0).queryValue("id"), QStringLiteral("2"));
        QCOMPARE(trackPage->property("trackId").toLongLong(), 2);
        // The page gets the list the card came from: the four tracks that scriptService() puts on
        // Home.
        QCOMPARE(trackPage->property("queue").value<QObject *>()->property("count").toInt(), 4);
        QVERIFY(m_player->playing()); // the music goes on

        m_qml->click(itemsearch::named(trackPage, QStringLiteral("backButton")));
        QTRY_COMPARE(pages->property("depth").toInt(), 1);
        QTRY_VERIFY(item("shell")->isVisible());
        // The page object itself is the same one, so its state has survived under the pushed page.
        QCOMPARE(page(), home); // exactly as it was, without a reload
        QCOMPARE(requests("home.php"), 1);
    }

    // "Up next" is made the first time it is asked for, and opens over a
    // page that covers the shell: from its key, and from the page's own
    // now-playing title.
    void theQueueOpensOverAPushedPage()
    {
        scriptService();
        m_service->onApi("track.php", ScriptedAnswer::json(200, { { "track", samples::track(2) } }));
        QVERIFY(showShell());
        m_player->playTrack(Track::fromJson(samples::track(9)), { Track::fromJson(samples::track(9)) });
        // Looks for the pane at each call, because it does not exist until it is first asked for.
        const auto queuePane = [this] {
            return itemsearch::named<QObject>(m_qml->window()->contentItem(), QStringLiteral("queuePane"));
        };
        QVERIFY(!queuePane());
        // Opened through the navigator with an empty list, since this test needs only some page on
        // top of the shell.
        m_window->navigator.openTrack(2, QList<Track>());
        auto *pages = item("pages");
        QTRY_COMPARE(pages->property("depth").toInt(), 2);

        QTest::keyClick(m_qml->window(), Qt::Key_U, Qt::ControlModifier);
        // As with Qt Quick Controls popups, opened turns true once the opening animation is over,
        // and visible turns false once the closing one is. Waiting for them keeps the next key or
        // click from arriving halfway.
        QTRY_VERIFY(queuePane() && queuePane()->property("opened").toBool());
        QTest::keyClick(m_qml->window(), Qt::Key_Escape); // the pane, not the page
        QTRY_VERIFY(!queuePane()->property("visible").toBool());
        // Escape went to the pane alone; had the page taken it as well, the depth would be back at
        // 1.
        QCOMPARE(pages->property("depth").toInt(), 2);

        auto *trackPage = pages->property("currentItem").value<QQuickItem *>();
        QQuickItem *title = nullptr;
        // Until the layout has run, the title sits at x 0 and a click would be aimed at the wrong
        // place.
        QTRY_VERIFY(
            (title = itemsearch::named(trackPage, QStringLiteral("nowPlayingTitle"))) && title->x() > 0);
        m_qml->click(title);
        QTRY_VERIFY(queuePane()->property("opened").toBool());
    }

    void userRowOpensTheProfile()
    {
        scriptService();
        QVERIFY(showShell());
        QTRY_VERIFY(item("userRow")->isVisible());
        // Near the left end of the row, away from the gear at the other end, which leads to the
        // account settings.
        m_qml->click(item("userRow"), QPointF(20, 20));
        auto *pages = item("pages");
        QTRY_COMPARE(pages->property("depth").toInt(), 2);
        auto *profile = pages->property("currentItem").value<QQuickItem *>();
        QCOMPARE(profile->objectName(), QStringLiteral("profilePage"));
        // The id in the me answer, not a track or artist id.
        QCOMPARE(profile->property("userId").toLongLong(), 42);
    }

    // The name at the foot of the side panel takes all the width between the
    // avatar and the gear: a short name shows whole, and only a name longer
    // than that is cut, inside the row and clear of the gear.
    void userRowName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("cut");
        QTest::newRow("ten letters") << "Rowan Hale" << false;
        QTest::newRow("forty letters") << "Maximiliana Rosalind Featherstonehaugh-W" << true;
    }
    void userRowName()
    {
        QFETCH(QString, name);
        QFETCH(bool, cut);
        // A copy is changed, as the other tests share me, and it is scripted before the shell
        // loads, so the first answer already has this name.
        Json user = me;
        user["user"]["display_name"] = name.toStdString();
        scriptService(user);
        QVERIFY(showShell());
        QTRY_VERIFY(item("userRow")->isVisible());
        // The room for the name follows from the width of the panel. At another width a different
        // length of name would be cut, and the rows would no longer fit.
        QCOMPARE(item("sidePanel")->width(), 230.0);
        QQuickItem *row = item("userRow");
        QQuickItem *label = item("userName");
        QTRY_COMPARE(label->property("text").toString(), name);
        // The row lays its items out at its next polish, which may come after the text.
        qreal left = 0;
        qreal right = 0;
        qreal gear = 0;
        // Measures in the row's own coordinates and keeps the numbers in the variables outside, so
        // that a failure prints the last values tried. A left edge still at 0 means the row has
        // not been laid out yet.
        const auto clearOfTheGear = [&] {
            left = label->mapToItem(row, QPointF(0, 0)).x();
            // The painted text can be wider than its item, so the larger width counts: an item 120
            // wide with text of 150 ends at left + 150.
            right = left + qMax(label->width(), label->property("contentWidth").toReal());
            gear = item("settingsButton")->mapToItem(row, QPointF(0, 0)).x();
            return left > 0 && right <= gear;
        };
        QTRY_VERIFY2(clearOfTheGear(),
            qPrintable(QStringLiteral("the name spans %1 to %2, the gear starts at %3")
                           .arg(left)
                           .arg(right)
                           .arg(gear)));
        // Read only after the row has settled, since whether the text is cut depends on its final
        // width.
        QCOMPARE(label->property("truncated").toBool(), cut);
    }

    void playbackFailureIsAShortMessage()
    {
        scriptService();
        QVERIFY(showShell());
        m_player->playTrack(Track::fromJson(samples::track(5)), {});
        // The reason given to the engine does not name the track, but the message must.
        m_engine->fail(QStringLiteral("unreachable"));
        QTRY_VERIFY(m_window->messages.showing());
        QVERIFY(m_window->messages.text().contains(QStringLiteral("Track 5")));
    }

    void signOutRowAndMenuSignOut_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("side panel") << false;
        QTest::newRow("File menu") << true;
    }
    void signOutRowAndMenuSignOut()
    {
        QFETCH(bool, fromMenu);
        scriptService();
        QVERIFY(showShell());
        if (fromMenu) {
            auto *menuItem = menuEntry("menuItem_Sign out");
            QVERIFY(menuItem);
            // Emits the entry's signal directly, so its handler runs without the menu being
            // opened.
            QMetaObject::invokeMethod(menuItem, "triggered");
        } else {
            click("signOut");
        }
        // Signing out unloads the whole shell: the session's item becomes null, whichever way was
        // taken.
        QTRY_VERIFY(!item("session")->property("item").value<QQuickItem *>());
    }

    // Each menu lists the sections the shell's table puts in it, in the
    // table's order, with its lines where the table asks for them.
    void menusFollowTheSectionTable()
    {
        scriptService();
        QVERIFY(showShell());
        const QString line = QStringLiteral("—");
        // Entries are made late, so without this a menu that was never opened could report too few
        // of them.
        menuentries::makeAll(m_qml->root());
        QQmlListReference menus(object("menuBar"), "menus");
        QStringList shown;
        for (qsizetype m = 0; m < menus.count(); ++m) {
            QObject *menu = menus.at(m);
            QStringList entries;
            for (int i = 0; i < menu->property("count").toInt(); ++i) {
                QQuickItem *entry = nullptr;
                // itemAt is called by name because the QML menu type has no public C++ class to
                // call it on.
                QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, i));
                const QVariant text = entry->property("text");
                const QString hint = entry->property("hint").toString();
                // A separator has no text property, so its QVariant is invalid and it is written
                // as the dash. An entry "Home" with the hint "Ctrl+1" becomes "Home [Ctrl+1]".
                entries << (text.isValid() ? text.toString() : line)
                        + (hint.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(hint));
            }
            shown << menu->property("title").toString() + QStringLiteral(": ")
                    + entries.join(QStringLiteral(", "));
        }
        // Each menu is one string, so a wrong order, a missing line or a changed key shows up in
        // the same comparison.
        QCOMPARE(shown,
            (QStringList { "File: Upload track [Ctrl+6], —, Account settings [Ctrl+,], —, Preferences… "
                           "[Ctrl+Shift+P], —, Sign out, "
                           "Quit [Ctrl+Q]",
                "View: Home [Ctrl+1], Discover [Ctrl+2], Search [Ctrl+F], Trending [Ctrl+4], Library "
                "[Ctrl+5], —, "
                "Refresh [F5], Up next [Ctrl+U], —, Desktop notifications",
                "Playback: Play / Pause [Space], Previous track [Ctrl+Left], Next track [Ctrl+Right], "
                "Shuffle: off [Ctrl+S], Repeat: off [Ctrl+Shift+R], —, "
                "Previous chapter [Ctrl+PgUp], Next chapter [Ctrl+PgDown], —, Sleep timer",
                "Social: Notifications [Ctrl+7], Messages [Ctrl+8]",
                "Tools: Upload track [Ctrl+6], Account settings [Ctrl+,]",
                "Help: Keyboard shortcuts [Ctrl+/], Check for Updates, —, Vorsai website, About Vorsai" }));
        // Tools shows the account settings with an icon of its own.
        QStringList glyphs;
        for (QObject *entry :
            itemsearch::allNamed<QObject>(m_qml->root(), QStringLiteral("menuItem_Account settings")))
            glyphs << entry->property("glyph").toString();
        // Two menus have an entry with this name; sorting keeps the check from depending on which
        // of them is found first.
        glyphs.sort();
        QCOMPARE(glyphs, (QStringList { "manage_accounts", "settings" }));
    }

    // Up on a menu's first entry goes round to its last, and Down on the last
    // to the first; the menu stays open. Disabled entries and lines are passed over.
    void menuKeysGoRound_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("File") << "File"
                              << "Upload track"
                              << "Quit";
        // The last entry opens a submenu of its own, and the keys must stop on it as on any other.
        QTest::newRow("Playback, a submenu last") << "Playback"
                                                  << "Play / Pause"
                                                  << "Sleep timer";
        // The shortest case: with two entries, Up from the first and Down from it would reach the
        // same place.
        QTest::newRow("Social, two entries") << "Social"
                                             << "Notifications"
                                             << "Messages";
        QTest::newRow("Help") << "Help"
                              << "Keyboard shortcuts"
                              << "About Vorsai";
    }

    void menuKeysGoRound()
    {
        QFETCH(QString, menu);
        QFETCH(QString, first);
        QFETCH(QString, last);
        scriptService();
        QVERIFY(showShell());
        // Keys are delivered by way of the active window, so the window asks for that before any
        // are pressed.
        m_qml->window()->requestActivate();
        QObject *title = object(qPrintable(QStringLiteral("menuTitle_") + menu));
        QVERIFY(title);
        QObject *opened = title->property("menu").value<QObject *>();
        QVERIFY(opened);
        QMetaObject::invokeMethod(title, "triggered");
        QTRY_VERIFY(opened->property("opened").toBool());
        // Gives the text of the highlighted entry, or an empty string when there is none, which
        // matches no row.
        const auto current = [opened] {
            QQuickItem *entry = nullptr;
            QMetaObject::invokeMethod(opened, "itemAt", Q_RETURN_ARG(QQuickItem *, entry),
                Q_ARG(int, opened->property("currentIndex").toInt()));
            return entry ? entry->property("text").toString() : QString();
        };
        // Steps onto the first entry. The loop then goes round both ways: in File, Up leads from
        // "Upload track" to "Quit", and Down leads back.
        QTest::keyClick(m_qml->window(), Qt::Key_Down);
        QTRY_COMPARE(current(), first);
        for (const auto &[key, reached] :
            { std::pair { Qt::Key_Up, last }, std::pair { Qt::Key_Down, first } }) {
            QTest::keyClick(m_qml->window(), key);
            QTRY_COMPARE(current(), reached);
            // Going round the end must not close the menu.
            QVERIFY(opened->property("visible").toBool());
        }
    }

    // Keys as people read them: punctuation and media buttons by their names.
    void keysAsPeopleReadThem_data()
    {
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<QString>("text");
        QTest::newRow("a comma") << "Ctrl+,"
                                 << "Ctrl+Comma";
        QTest::newRow("a slash") << "Ctrl+/"
                                 << "Ctrl+Slash";
        // The left column is the name Qt gives the key in a key sequence, and the right one is
        // what the list of shortcuts shows.
        QTest::newRow("the play/pause button") << "Toggle Media Play/Pause"
                                               << "Play/Pause media key";
        QTest::newRow("the next button") << "Media Next"
                                         << "Next track media key";
        QTest::newRow("the back button") << "Back"
                                         << "Back button";
        // Only the key is spelled out; the modifier before it stays as it is.
        QTest::newRow("page down, modified") << "Ctrl+PgDown"
                                             << "Ctrl+Page Down";
        // From here on the text comes back unchanged: letters, arrows and function keys already
        // read well, and an empty sequence stays empty.
        QTest::newRow("a letter") << "Ctrl+Shift+R"
                                  << "Ctrl+Shift+R";
        QTest::newRow("an arrow") << "Ctrl+Shift+Right"
                                  << "Ctrl+Shift+Right";
        QTest::newRow("a function key") << "F5"
                                        << "F5";
        QTest::newRow("nothing") << ""
                                 << "";
    }

    void keysAsPeopleReadThem()
    {
        QFETCH(QString, sequence);
        QFETCH(QString, text);
        QCOMPARE(KeyText::spelled(sequence), text);
    }

    // The list of shortcuts: each key on a cap of its own, clear of the
    // scroll bar, which shows while the list goes on, as does a fade at its foot.
    void shortcutList()
    {
        // Turned on before the shell is made, since the accessible names read below are kept up
        // only while accessibility is active.
        QAccessible::setActive(true);
        scriptService();
        QVERIFY(showShell());
        QMetaObject::invokeMethod(menuEntry("menuItem_Keyboard shortcuts"), "triggered");
        QObject *dialog = nullptr;
        QTRY_VERIFY((dialog = object("shortcutsDialog")) && dialog->property("opened").toBool());
        // Searches under the dialog only, so items elsewhere in the window with the same names are
        // left out.
        const auto named = [dialog](const char *name) {
            return itemsearch::allNamed<QQuickItem>(dialog, QString::fromLatin1(name));
        };
        QStringList spoken;
        for (QQuickItem *entry : named("shortcutEntry")) {
            // Reads what a screen reader would say. An entry without an accessible interface adds
            // nothing, and the checks below then miss it.
            if (QAccessibleInterface *read = QAccessible::queryAccessibleInterface(entry))
                spoken << read->text(QAccessible::Name);
        }
        // Several keys for one action are joined with "or", and media keys go by the names from
        // KeyText.
        QVERIFY2(
            spoken.contains(QStringLiteral("Play / Pause: Space or Play/Pause media key or Play media key")),
            qPrintable(spoken.join(QLatin1Char('\n'))));
        QVERIFY2(spoken.contains(QStringLiteral("Account settings: Ctrl+Comma or Ctrl+9")),
            qPrintable(spoken.join(QLatin1Char('\n'))));

        QQuickItem *list = named("shortcutList").value(0);
        auto *scrollBar = named("shortcutScrollBar").value(0);
        auto *fade = named("shortcutMoreBelow").value(0);
        // value(0) above gives null for an item that was not found, so this has to come before
        // they are used.
        QVERIFY(list && scrollBar && fade);
        // The scroll bar and the fade are expected only when the list is taller than its view, so
        // that is made certain first.
        QVERIFY(list->property("contentHeight").toReal() > list->height());
        QVERIFY(scrollBar->isVisible());
        QVERIFY(fade->isVisible());
        const QList<QQuickItem *> caps = named("shortcutKey");
        // Without a lower bound the loop below would pass on an empty list.
        QVERIFY(caps.size() > 30);
        for (QQuickItem *cap : caps) {
            // The right edge of the cap in the scroll bar's coordinates, where 0 is the bar's left
            // edge: -4 ends four pixels before it, and 3 would lie under it.
            const QPointF right = cap->mapToItem(scrollBar, QPointF(cap->width(), 0));
            QVERIFY2(right.x() <= 0, qPrintable(cap->childItems().value(0)->property("text").toString()));
        }
        // Scrolls to the very end: content 900 high in a view of 400 gives a contentY of 500.
        // Nothing is left below, so the fade has to go.
        list->setProperty("contentY", list->property("contentHeight").toReal() - list->height());
        QTRY_VERIFY(!fade->isVisible());
    }

    void menuGoesToSections()
    {
        scriptService();
        QVERIFY(showShell());
        QObject *discover = menuEntry("menuItem_Discover");
        QVERIFY(discover);
        QMetaObject::invokeMethod(discover, "triggered");
        waitForPage();
        QCOMPARE(pageTitle(), QStringLiteral("Discover"));
        // Looked up again from the root, which also makes the entries of a menu that has not been
        // opened.
        QMetaObject::invokeMethod(menuEntry("menuItem_Messages"), "triggered");
        QCOMPARE(pageTitle(), QStringLiteral("Messages"));
        QVERIFY(item("messagesIcon")->property("selected").toBool());
    }

    void websiteOpensTheServiceInTheBrowser()
    {
        scriptService();
        QVERIFY(showShell());
        QMetaObject::invokeMethod(menuEntry("menuItem_Vorsai website"), "triggered");
        // Exactly one address, and the one the Api was given rather than a fixed website.
        QCOMPARE(m_window->browser.opened, QList<QUrl> { m_service->baseUrl() });
    }

    void aboutDialog()
    {
        scriptService();
        QVERIFY(showShell());
        QMetaObject::invokeMethod(menuEntry("menuItem_About Vorsai"), "triggered");
        auto *about = object("aboutDialog");
        QTRY_VERIFY(about->property("opened").toBool());
        QCOMPARE(itemsearch::named<QObject>(about, QStringLiteral("aboutName"))->property("text").toString(),
            QStringLiteral("Vorsai"));
        // The name of the system is computed as the dialog should show it, so the test holds on
        // any platform.
        QCOMPARE(itemsearch::named<QObject>(about, QStringLiteral("aboutText"))->property("text").toString(),
            QStringLiteral("Native Vorsai desktop application for %1.").arg(QSysInfo::prettyProductName()));
        m_qml->click(itemsearch::named(about, QStringLiteral("viewLicensesButton")));
        auto *licenses = object("licensesDialog");
        QTRY_VERIFY(licenses->property("opened").toBool());
        // The licenses open over the About dialog, so they are closed first; About must still be
        // there for the next click.
        m_qml->click(itemsearch::named(licenses, QStringLiteral("closeLicensesButton")));
        QTRY_VERIFY(!licenses->property("visible").toBool());
        m_qml->click(itemsearch::named(about, QStringLiteral("closeAboutButton")));
        QTRY_VERIFY(!about->property("visible").toBool());
    }

    // The silent check at start announces a newer version; the notice's
    // action opens the dialog, whose download goes to the browser.
    void silentNoticeLeadsToTheDialog()
    {
        scriptService();
        // The spaces around the version are deliberate: the notice below has to show v1.9.0
        // without them.
        m_service->onApi("windows-update.php",
            ScriptedAnswer::json(200,
                { { "latest_version", " 1.9.0 " }, { "release_notes", "Faster start." },
                    { "download_url", "https://vorsai.example/Vorsai-1.9.0.exe" } }));
        QVERIFY(showShell());
        QTRY_VERIFY(m_window->messages.showing());
        // Only the version is taken up here; the release notes wait for the dialog.
        QCOMPARE(m_window->messages.text(), QStringLiteral("New Vorsai update available: v1.9.0"));
        QCOMPARE(m_window->messages.actionText(), QStringLiteral("VIEW UPDATE"));
        QCOMPARE(m_window->messages.currentDuration(), 12000ms);

        m_window->messages.triggerAction();
        // The dialog is there as soon as the action returns; only its opening needs a wait.
        auto *dialog = object("updateDialog");
        QTRY_VERIFY(dialog->property("opened").toBool());
        // Here the version has two spaces on each side, unlike in the notice, and the comparison
        // counts them.
        QCOMPARE(
            itemsearch::named<QObject>(dialog, QStringLiteral("updateTitle"))->property("text").toString(),
            QStringLiteral("Vorsai  1.9.0  available"));
        QCOMPARE(
            itemsearch::named<QObject>(dialog, QStringLiteral("releaseNotes"))->property("text").toString(),
            QStringLiteral("Faster start."));
        auto *download = itemsearch::named(dialog, QStringLiteral("downloadButton"));
        QVERIFY(download->isEnabled());
        m_qml->click(download);
        // Compares the whole list, so a second address opened by the same click would fail too.
        QCOMPARE(m_window->browser.opened,
            QList<QUrl> { QUrl(QStringLiteral("https://vorsai.example/Vorsai-1.9.0.exe")) });
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }

    // A sign-out while the notice shows takes the dialog away with the
    // shell: the notice's action then opens nothing, and fails at nothing.
    void noticeActionAfterTheShellHasGone()
    {
        scriptService();
        m_service->onApi("windows-update.php", ScriptedAnswer::json(200, { { "latest_version", "1.9.0" } }));
        QVERIFY(showShell());
        QTRY_VERIFY(m_window->messages.showing());
        QCOMPARE(m_window->messages.actionText(), QStringLiteral("VIEW UPDATE"));

        // Ends the session by its property and not by the sign-out row, which takes the shell down
        // while the notice stays on screen.
        item("session")->setProperty("active", false);
        QTRY_VERIFY(!object("shell"));
        // Set only now, so that just the action is watched, and only for the warning that a
        // message's action has failed.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("action of a message failed")));
        m_window->messages.triggerAction();
        QVERIFY(!object("updateDialog"));
        QVERIFY(!m_window->messages.showing());
    }

    void manualCheckFromTheMenu_data()
    {
        // The whole answer of the update endpoint, so that a row can leave fields out or empty.
        QTest::addColumn<Json>("release");
        QTest::addColumn<QString>("message"); // null: the dialog
        QTest::newRow("up to date") << Json { { "latest_version", "1.7.12" } } << "Vorsai is up to date.";
        // A newer version without an address to download still opens the dialog, but its download
        // button must be disabled.
        QTest::newRow("newer without download")
            << Json { { "latest_version", "2.0" }, { "download_url", "" } } << QString();
    }
    void manualCheckFromTheMenu()
    {
        QFETCH(Json, release);
        QFETCH(QString, message);
        scriptService();
        QVERIFY(showShell());
        // The silent check at the start must have been made before the answer is replaced.
        // Otherwise it could take the new answer, and the count of 2 below would not mean the
        // manual check.
        QTRY_COMPARE(requests("windows-update.php"), 1);
        m_service->onApi("windows-update.php", ScriptedAnswer::json(200, release));
        QMetaObject::invokeMethod(menuEntry("menuItem_Check for Updates"), "triggered");
        QTRY_COMPARE(requests("windows-update.php"), 2);
        // The dialog is made the first time it opens.
        QObject *dialog = nullptr;
        if (!message.isNull()) {
            QTRY_VERIFY(m_window->messages.showing());
            QCOMPARE(m_window->messages.text(), message);
            dialog = object("updateDialog");
            // Either is right: the dialog was never made, or it exists and is hidden.
            QVERIFY(!dialog || !dialog->property("visible").toBool());
            return;
        }
        QTRY_VERIFY((dialog = object("updateDialog")) && dialog->property("opened").toBool());
        QVERIFY(!itemsearch::named(dialog, QStringLiteral("downloadButton"))->isEnabled());
        m_qml->click(itemsearch::named(dialog, QStringLiteral("laterButton")));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        // Closing with "later" must not send anything to the browser.
        QVERIFY(m_window->browser.opened.isEmpty());
    }

    // The silent check repeats while the shell exists, and never after sign-out.
    void noUpdateCheckAfterSignOut()
    {
        scriptService();
        QVERIFY(showShell());
        // Shortens the time between checks so that several fit into the test.
        state()->setUpdatePeriod(60ms);
        // Three requests are the check at the start and at least two repeats, which proves that
        // the repeating works before its end is tested.
        QVERIFY(testing::spinUntil([this] { return requests("windows-update.php") >= 3; }));
        click("signOut");
        QTRY_VERIFY(!item("session")->property("item").value<QQuickItem *>());
        // Counted once the shell is gone, so a check made during the sign-out itself is not held
        // against it.
        const int checks = requests("windows-update.php");
        // Past several periods (60 ms), time for a fault to show: a check left running would ask again.
        testing::spinUntil([] { return false; }, 400);
        QCOMPARE(requests("windows-update.php"), checks);
    }

    // A notice still on screen after sign-out does nothing when pressed.
    void noticeAfterSignOutDoesNothing()
    {
        scriptService();
        m_service->onApi("windows-update.php", ScriptedAnswer::json(200, { { "latest_version", "1.9.0" } }));
        QVERIFY(showShell());
        QTRY_VERIFY(m_window->messages.showing());
        // Signs out through the side panel as a user would, with the notice still showing.
        click("signOut");
        QTRY_VERIFY(!item("session")->property("item").value<QQuickItem *>());
        // Stricter than the test above that ends the session by its property: from here on any
        // warning at all fails, whatever its text.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        m_window->messages.triggerAction();
        QVERIFY(!m_window->messages.showing());
    }
};

// Windows and key events need a GUI application object, which the guiless main of the settings
// tests would not provide.
QTEST_MAIN(ShellTest)
#include "test_shell.moc"
