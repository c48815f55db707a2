// The keyboard against the application's own window over the development
// service: first focus, the Tab order, the track grid's keys, the window's
// shortcuts, and keys that must be left to the control that has the focus.
#include "LiveWindow.h"
#include "Requirements.h"
#include "ui/RecordLists.h"

#include <QQuickStyle>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

// Sends real key presses to one live window and checks what follows in three places: the item that
// has focus, the shell's state, and the list of calls the playback engine receives. One signed-in
// session serves the whole class, so a playing track or an open section carries over from one test
// function to the next. Each function therefore first brings the window to a known state with
// backHome(), playing() or openTrackPage(), then presses keys and compares. Results that may
// arrive later are polled with the QTRY macros; the others are compared at once.
Q_IMPORT_QML_PLUGIN(VorsaiPlugin)

using namespace std::chrono_literals;

namespace {

// Walks up the visual parents, starting with the item itself, so an item counts as inside its own
// name. A null item gives false.
bool isInside(const QQuickItem *item, const QString &ancestorName)
{
    for (; item; item = item->parentItem()) {
        if (item->objectName() == ancestorName)
            return true;
    }
    return false;
}

/// Where the keyboard is, by the regions of the shell.
QString regionOf(const QQuickItem *item)
{
    // The first match wins. A null item, or one outside all three regions, comes out as
    // "elsewhere", which makes the Tab order comparison fail instead of going unnoticed.
    for (const char *region : { "sidePanel", "content", "playerBar" }) {
        if (isInside(item, QString::fromLatin1(region)))
            return QString::fromLatin1(region);
    }
    return QStringLiteral("elsewhere");
}

} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT

    LiveWindow m_live;

    [[nodiscard]] VorPlayer *player() const { return m_live.app->player(); }
    [[nodiscard]] QObject *shellState() const
    {
        // Looked up by object name on each call, so the name in the QML and the one here have to
        // stay the same.
        return itemsearch::named<QObject>(m_live.window, QStringLiteral("shellState"));
    }
    [[nodiscard]] int section() const { return shellState()->property("currentSection").toInt(); }

    /// Home, with its grid of tracks on screen and nothing pushed over it.
    void backHome()
    {
        // Pushed pages go first, then the section is switched. The wait for a card matters because
        // callers press keys on the grid straight away, and the cards come from the service.
        m_live.closePages();
        QMetaObject::invokeMethod(shellState(), "go", Q_ARG(int, 0));
        QTRY_VERIFY_WITH_TIMEOUT(m_live.item(QStringLiteral("trackCard")), 10000);
    }

    /// The grid of the section with the keyboard on it.
    QQuickItem *focusGrid()
    {
        QQuickItem *grid = m_live.item(QStringLiteral("trackGrid"));
        // Focus is forced, so this works wherever the keyboard was before. The keys sent next go
        // to the grid first and reach the window's shortcuts only if the grid leaves them.
        grid->forceActiveFocus(Qt::TabFocusReason);
        return grid;
    }

    /// A track of the grid playing, 60 s into its 300 s, at half volume.
    void playing()
    {
        // A track is started only if none is loaded; one left by an earlier function is reused and
        // merely resumed if paused. This is why rows that pause the player do not disturb the row
        // after them.
        if (!player()->currentTrack()) {
            focusGrid();
            m_live.key(Qt::Key_Space);
            QTRY_VERIFY(player()->currentTrack().has_value());
        }
        if (!player()->playing())
            player()->toggle();
        // These fixed values are what the expected calls in windowKeys_data() are worked out from:
        // not muted, volume 50, position 60 s of 300 s. Changing one here changes the numbers
        // there.
        player()->setMuted(false);
        player()->setVolume(50);
        m_live.engine->reportDuration(300s);
        m_live.engine->reportPosition(60s);
        // Cleared after the setup, so that the list holds only what the test's own keys cause.
        // Focus is dropped last because starting a track may have put it on the grid, which has
        // its own use for Space and the arrows.
        m_live.engine->calls.clear();
        unfocus();
    }

    /// No control has the keyboard.
    void unfocus()
    {
        // A loop, because clearing focus on one item can leave it with an enclosing focus scope.
        // It ends when nothing is focused or when the focused item is not a Tab stop.
        while (QQuickItem *focused = m_live.focused()) {
            if (!focused->activeFocusOnTab())
                break;
            focused->setFocus(false);
        }
    }

    /// The track page of the grid's first card, opened with the keyboard.
    void openTrackPage()
    {
        focusGrid();
        m_live.key(Qt::Key_Home);
        m_live.key(Qt::Key_Return);
        // Depth 1 is the section alone, so 2 means one page on top of it. The page must also have
        // finished its transition and loaded its comment field before a test sends it more keys.
        QTRY_COMPARE(m_live.depth(), 2);
        QTRY_VERIFY(!m_live.pages()->property("busy").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(m_live.item(QStringLiteral("commentField")), 10000);
    }

private Q_SLOTS:
    void initTestCase()
    {
#ifndef VORSAI_DEVSERVICE_EXECUTABLE
        VORSAI_SKIP_WITHOUT("the development service in this build");
#else
        // The style has to be chosen before any Qt Quick Controls QML is loaded, and the graphics
        // API before the first window is created, so both come ahead of open().
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        QVERIFY(m_live.open(QStringLiteral(VORSAI_DEVSERVICE_EXECUTABLE)));
        // Quitting is asked of the engine; the test keeps its event loop.
        QObject::disconnect(m_live.qml.get(), &QQmlEngine::quit, nullptr, nullptr);
#endif
    }

    // Each function starts where it needs the window, whatever ran before
    // it: the sign-in screen for the one about its first focus, the
    // signed-in shell for every other.
    void init()
    {
        // QByteArrayView makes this a comparison of text, not of pointers. The literal must follow
        // the function's name: after a rename the function would start in the signed-in shell.
        if (QTest::currentTestFunction() == QByteArrayView("theSignInScreenStartsInTheUsernameField"))
            QVERIFY(m_live.signedOut());
        else
            QVERIFY(m_live.signedIn());
    }

    void theSignInScreenStartsInTheUsernameField()
    {
        QTRY_VERIFY(m_live.focused());
        QCOMPARE(m_live.focused()->objectName(), QStringLiteral("identityField"));
        QVERIFY(m_live.signIn());
        QTRY_VERIFY_WITH_TIMEOUT(m_live.item(QStringLiteral("trackCard")), 10000);
    }

    void tabGoesFromTheSidePanelToThePageToThePlayerBar()
    {
        backHome();
        playing(); // the player bar is there
        // Round the window from the side panel's first stop.
        QQuickItem *first = m_live.item(QStringLiteral("notificationsIcon"));
        // The walk needs a known start, and this item counts as the first one visited, so coming
        // back to it ends the loop.
        first->forceActiveFocus(Qt::TabFocusReason);
        QStringList regions { "sidePanel" };
        QSet<QQuickItem *> visited { first };
        // The limit of 60 ends the loop if Tab never returns to a visited item. If focus sticks on
        // one control, the loop breaks early and the region comparison fails.
        for (int press = 0; press < 60; ++press) {
            m_live.key(Qt::Key_Tab);
            QQuickItem *focused = m_live.focused();
            if (visited.contains(focused))
                break; // round the window once
            visited.insert(focused);
            QVERIFY2(focused->isVisible(), qPrintable(focused->objectName()));
            const QString region = regionOf(focused);
            // Only a change of region is recorded: two side panel stops, three in the content and
            // one in the player bar give three entries. Going back to an earlier region through an
            // unvisited item would add a fourth and fail.
            if (regions.isEmpty() || regions.last() != region)
                regions << region;
        }
        QCOMPARE(regions, (QStringList { "sidePanel", "content", "playerBar" }));
        // The section's grid is one stop, not one per card.
        QVERIFY(visited.contains(m_live.item(QStringLiteral("trackGrid"))));
    }

    void theGridsKeysMoveOpenAndPlay()
    {
        backHome();
        QQuickItem *grid = focusGrid();
        const int columns = grid->property("columns").toInt();
        // With a single column, the card to the right and the card below could not be told apart.
        QVERIFY(columns > 1);
        m_live.key(Qt::Key_Home);
        m_live.key(Qt::Key_Right);
        m_live.key(Qt::Key_Down);
        // Home gives 0, Right 1, and Down adds a whole row: with 4 columns the index is 5. Left
        // then gives 4 and Up gives 0.
        QCOMPARE(grid->property("keyIndex").toInt(), columns + 1);
        m_live.key(Qt::Key_Left);
        m_live.key(Qt::Key_Up);
        QCOMPARE(grid->property("keyIndex").toInt(), 0);
        // Up from the first row and Left from the first card stay put.
        m_live.key(Qt::Key_Left);
        QCOMPARE(grid->property("keyIndex").toInt(), 0);

        // The page scrolls to the card the keyboard reaches.
        auto *scroller = m_live.item(QStringLiteral("pageScroller"));
        m_live.key(Qt::Key_End);
        QTRY_VERIFY(scroller->property("contentY").toDouble() > 0);

        // Space starts a card that is not the one playing (on that one it pauses).
        m_live.engine->calls.clear();
        m_live.key(Qt::Key_Home);
        // The cast yields null if the grid holds some other kind of list, which the next check
        // catches. At least two cards are needed because the second one may have to be used below.
        const auto *cards
            = dynamic_cast<TrackListModel *>(grid->property("tracks").value<RecordListModel *>());
        QVERIFY(cards && cards->count() > 1);
        // The track playing may be the first card, left from an earlier function; Space would then
        // pause it, and no "open" call would come.
        if (cards->records().at(0).id() == player()->currentTrackId())
            m_live.key(Qt::Key_Right);
        m_live.key(Qt::Key_Space);
        QTRY_VERIFY(!m_live.engine->calls.isEmpty());
        QVERIFY(m_live.engine->calls.first().startsWith(QStringLiteral("open ")));
        // Return is pressed on the same card that Space started, so the page that opens must show
        // this id.
        const qint64 played = player()->currentTrackId();

        m_live.key(Qt::Key_Return);
        QTRY_COMPARE(m_live.depth(), 2);
        QCOMPARE(m_live.topPage()->objectName(), QStringLiteral("trackPage"));
        QTRY_COMPARE(itemsearch::named<QObject>(m_live.topPage(), QStringLiteral("trackState"))
                         ->property("trackId")
                         .toLongLong(),
            played);
        m_live.key(Qt::Key_Escape);
        QTRY_COMPARE(m_live.depth(), 1);
    }

    void spaceAfterAClickDoesNotPressTheButtonAgain()
    {
        backHome();
        playing();
        QQuickItem *previous = m_live.item(QStringLiteral("previousButton"));
        m_live.click(previous);
        QVERIFY(!previous->hasActiveFocus());
        // The click on the button may itself reach the engine, so its calls are dropped before
        // Space is tried. As the player was playing, the first Space pauses and the second plays.
        m_live.engine->calls.clear();
        m_live.key(Qt::Key_Space);
        m_live.key(Qt::Key_Space);
        QCOMPARE(m_live.engine->calls, (QStringList { "pause", "play" }));
    }

    void windowKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QStringList>("calls");
        const auto none = Qt::KeyboardModifiers();
        QTest::newRow("Space") << int(Qt::Key_Space) << none << QStringList { "pause" };
        QTest::newRow("media play/pause")
            << int(Qt::Key_MediaTogglePlayPause) << none << QStringList { "pause" };
        QTest::newRow("media pause") << int(Qt::Key_MediaPause) << none << QStringList { "pause" };
        QTest::newRow("media stop") << int(Qt::Key_MediaStop) << none << QStringList { "stop" };
        // Steps are counted from the 60 s set by playing(): 10 s with Shift gives 70000 or 50000
        // ms, and 60 s with Ctrl+Shift gives 120000 or 0. The volume rows move by 5 from 50.
        QTest::newRow("Shift+Right") << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                     << QStringList { "seek 70000" };
        QTest::newRow("Shift+Left") << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                    << QStringList { "seek 50000" };
        QTest::newRow("Ctrl+Shift+Right")
            << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)
            << QStringList { "seek 120000" };
        QTest::newRow("Ctrl+Shift+Left")
            << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)
            << QStringList { "seek 0" };
        QTest::newRow("Ctrl+Up") << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                 << QStringList { "volume 55" };
        QTest::newRow("Ctrl+Down") << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                   << QStringList { "volume 45" };
        QTest::newRow("Ctrl+M") << int(Qt::Key_M) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                << QStringList { "mute true" };
    }
    void windowKeys()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QStringList, calls);
        backHome();
        playing();
        m_live.key(Qt::Key(key), modifiers);
        // The whole list is compared, so a key that also triggers a second action fails, as does
        // one that does nothing.
        QCOMPARE(m_live.engine->calls, calls);
    }

    void trackKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("step");
        QTest::newRow("Ctrl+Right") << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ControlModifier) << 1;
        QTest::newRow("media next") << int(Qt::Key_MediaNext) << Qt::KeyboardModifiers() << 1;
        QTest::newRow("Ctrl+Left") << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ControlModifier) << -1;
        QTest::newRow("media previous") << int(Qt::Key_MediaPrevious) << Qt::KeyboardModifiers() << -1;
    }
    void trackKeys()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, step);
        backHome();
        playing();
        // From the middle of the queue, so that both ways lead somewhere.
        QQuickItem *grid = focusGrid();
        // Home and Right reach the second card, so the queue stands at 1 and a step leads to 2 or
        // 0.
        m_live.key(Qt::Key_Home);
        m_live.key(Qt::Key_Right);
        m_live.key(Qt::Key_Space);
        QTRY_COMPARE(player()->queueIndex(), 1);
        // The grid handles Left and Right itself, so it must give up the focus before the window's
        // track keys are tried.
        unfocus();
        QVERIFY(!grid->hasActiveFocus());
        m_live.key(Qt::Key(key), modifiers);
        QTRY_COMPARE(player()->queueIndex(), 1 + step);
    }

    void sectionKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("section");
        // The section table's order: Home, Discover, Search, Trending, Library,
        // Upload, Notifications, Messages, Account settings.
        const QList<int> order { 0, 1, 2, 3, 8, 6, 4, 5, 7 };
        // The digit key codes are consecutive, so the index gives the key: index 4 is Ctrl+5 and
        // expects section 8. The last digit, Ctrl+9, and Ctrl+, both expect section 7.
        for (int index = 0; index < order.size(); ++index)
            QTest::addRow("Ctrl+%d", index + 1) << int(Qt::Key_1 + index) << order[index];
        QTest::newRow("Ctrl+,") << int(Qt::Key_Comma) << 7;
    }
    void sectionKeys()
    {
        QFETCH(int, key);
        QFETCH(int, section);
        backHome();
        // Starts from a section other than the expected one, 1 for Home and 0 for the rest;
        // otherwise a key that did nothing would pass for Home.
        QMetaObject::invokeMethod(shellState(), "go", Q_ARG(int, section == 0 ? 1 : 0));
        m_live.key(Qt::Key(key), Qt::ControlModifier);
        // The fetched column hides the method of the same name, hence this->.
        QCOMPARE(this->section(), section);
    }

    void ctrlFPutsTheKeyboardInTheSearchFieldWhereSpaceTypes()
    {
        backHome();
        playing();
        m_live.key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(section(), 2);
        QQuickItem *field = m_live.item(QStringLiteral("searchField"));
        QTRY_VERIFY(field->hasActiveFocus());
        // The text contains a space on purpose: playing() left a track running and an empty call
        // list, so a Space that got through to the window would show up as "pause" in the check
        // below.
        m_live.type(QStringLiteral("deep house"));
        QCOMPARE(field->property("text").toString(), QStringLiteral("deep house"));
        // Keys a text field uses are its own, not the window's.
        m_live.key(Qt::Key_Left, Qt::ShiftModifier);
        m_live.key(Qt::Key_Left, Qt::ControlModifier);
        QVERIFY(m_live.engine->calls.isEmpty());

        // Again from elsewhere in the page: the field takes the keyboard back.
        m_live.item(QStringLiteral("nav_Home"))->forceActiveFocus(Qt::TabFocusReason);
        m_live.key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(field->hasActiveFocus());
    }

    void refreshKeysMakeTheSectionAnew_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("F5") << int(Qt::Key_F5) << Qt::KeyboardModifiers();
        QTest::newRow("Ctrl+R") << int(Qt::Key_R) << Qt::KeyboardModifiers(Qt::ControlModifier);
    }
    void refreshKeysMakeTheSectionAnew()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        backHome();
        // QPointer turns null when the page is destroyed. The check below thus asks for a new page
        // to be there and for the old one to be gone, not just hidden.
        QPointer<QQuickItem> before = m_live.sectionPage();
        m_live.key(Qt::Key(key), modifiers);
        QTRY_VERIFY(m_live.sectionPage() && m_live.sectionPage() != before && before.isNull());
        QCOMPARE(section(), 0);
    }

    void closingAPushedPage_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("Alt+Left") << "Alt+Left";
        QTest::newRow("the mouse's back button") << "back button";
    }
    void closingAPushedPage()
    {
        QFETCH(QString, how);
        backHome();
        openTrackPage();
        // The last branch takes any other value as the mouse button, so a new row needs a branch
        // of its own.
        if (how == "Escape")
            m_live.key(Qt::Key_Escape);
        else if (how == "Alt+Left")
            m_live.key(Qt::Key_Left, Qt::AltModifier);
        else
            m_live.click(m_live.topPage(), Qt::BackButton);
        QTRY_COMPARE(m_live.depth(), 1);
    }

    void escapeClosesADialogBeforeThePage()
    {
        backHome();
        openTrackPage();
        m_live.key(Qt::Key_Slash, Qt::ControlModifier);
        // Fetched as a QObject because Qt Quick popups are not items. Its "opened" turns true only
        // after the enter transition, so Escape is sent to a dialog that is fully up.
        auto *dialog = itemsearch::named<QObject>(m_live.window, QStringLiteral("shortcutsDialog"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        m_live.key(Qt::Key_Escape);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(m_live.depth(), 2);
        m_live.key(Qt::Key_Escape);
        QTRY_COMPARE(m_live.depth(), 1);
    }

    void escapeWhileTypingKeepsThePageAndTheText()
    {
        backHome();
        openTrackPage();
        QQuickItem *field = m_live.item(QStringLiteral("commentField"));
        field->forceActiveFocus();
        m_live.type(QStringLiteral("lovely"));
        m_live.key(Qt::Key_Escape);
        // Gives an Escape that went to the window a chance to close the page.
        QTest::qWait(100);
        QCOMPARE(m_live.depth(), 2);
        QCOMPARE(field->property("text").toString(), QStringLiteral("lovely"));
    }

    void ctrlQQuits()
    {
        // The spy connects after initTestCase() removed the signal's other connections, so the
        // request is counted while the test process keeps running.
        QSignalSpy quit(m_live.qml.get(), &QQmlEngine::quit);
        m_live.key(Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(quit.count(), 1);
    }
};

// The class has Q_OBJECT and is defined in a .cpp file, so its moc output is included at the end,
// after the full definition.
VORSAI_TEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"
