// The tray icon as a desktop's tray host sees it, over a session bus of the
// test's own with a stand-in host: the item registers with the watcher, its
// menu has the player's entries, Show and Quit, named again in another
// language; activating it shows the window; and while the icon is on,
// closing the window only hides it.
#include "ClientFixture.h"
#include "FakeAudioEngine.h"
#include "PrivateSessionBus.h"
#include "Requirements.h"
#include "VirtualDisplay.h"
#include "app/AppState.h"
#include "app/WindowTray.h"
#include "platform/SystemTray.h"
#include "player/VorPlayer.h"

#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {

const QString itemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString itemPath = QStringLiteral("/StatusNotifierItem");

bool haveDisplay = false;

/// The answer to a call, waited for without blocking: the item answers from
/// this very thread.
QDBusMessage ask(const QDBusMessage &call)
{
    QDBusPendingCallWatcher watcher(QDBusConnection::sessionBus().asyncCall(call));
    if (!QTest::qWaitFor([&] { return watcher.isFinished(); }, 10000))
        return {};
    return watcher.reply();
}

/// The labels of a dbusmenu layout, (ia{sv}av), depth first.
void collectLabels(const QDBusArgument &layout, QStringList &labels)
{
    int id = 0;
    QVariantMap properties;
    layout.beginStructure();
    layout >> id >> properties;
    if (properties.contains(QStringLiteral("label")))
        labels << properties.value(QStringLiteral("label")).toString();
    layout.beginArray();
    while (!layout.atEnd()) {
        QDBusVariant child;
        layout >> child;
        collectLabels(qvariant_cast<QDBusArgument>(child.variant()), labels);
    }
    layout.endArray();
    layout.endStructure();
}

} // namespace

class TestSystemTray : public QObject
{
    Q_OBJECT

    QProcess m_watcher;
    QString m_item;

    /// The bus name the item registered under, once the watcher printed it.
    bool itemRegistered()
    {
        while (m_watcher.canReadLine()) {
            const QString line = QString::fromUtf8(m_watcher.readLine()).trimmed();
            if (line.startsWith(u"registered "))
                m_item = line.section(u' ', 1);
        }
        return !m_item.isEmpty();
    }

    [[nodiscard]] QStringList menuLabels()
    {
        QDBusMessage menuProperty = QDBusMessage::createMethodCall(
            m_item, itemPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        menuProperty << itemInterface << QStringLiteral("Menu");
        const QDBusMessage menu = ask(menuProperty);
        const auto path = qvariant_cast<QDBusObjectPath>(
            qvariant_cast<QDBusVariant>(menu.arguments().value(0)).variant());
        QDBusMessage layoutCall = QDBusMessage::createMethodCall(
            m_item, path.path(), QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("GetLayout"));
        layoutCall << 0 << -1 << QStringList();
        const QDBusMessage layout = ask(layoutCall);
        QStringList labels;
        if (layout.arguments().size() == 2)
            collectLabels(qvariant_cast<QDBusArgument>(layout.arguments().at(1)), labels);
        return labels;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!haveDisplay)
            VORSAI_SKIP_WITHOUT("Xvfb");
        // The toolkit looks for a tray host once: the stand-in is there first.
        m_watcher.start(QStringLiteral(VORSAI_TRAY_PYTHON), { QStringLiteral(VORSAI_TRAY_WATCHER) });
        if (!m_watcher.waitForStarted()
            || !QTest::qWaitFor([this] { return m_watcher.canReadLine(); }, 10000))
            VORSAI_SKIP_WITHOUT("python3 with its D-Bus and GLib bindings");
        QCOMPARE(m_watcher.readLine().trimmed(), QByteArray("ready"));
    }

    void cleanupTestCase()
    {
        m_watcher.kill();
        m_watcher.waitForFinished();
    }

    void asksForTheHostOnlyWhenNeeded()
    {
        int asked = 0;
        SystemTray tray(nullptr, [&asked] {
            ++asked;
            return false;
        });
        QCOMPARE(asked, 0); // made while the window starts, it waits to be asked
        QVERIFY(!tray.available());
        QVERIFY(!tray.available());
        QCOMPARE(asked, 1);
        tray.show(); // a host may have started since
        QCOMPARE(asked, 2);
        QVERIFY(!tray.shown());
    }

    void keepsPlayingInTheTray()
    {
        FakeService service;
        QTemporaryDir folder;
        AppState app { service.baseUrl(), storeForTests(new MemoryTokenBackend, folder),
            new VorPlayer(new FakeAudioEngine) };
        app.remember(new RememberedState(folder.filePath(QStringLiteral("state.conf"))));
        app.setTray(new SystemTray);
        QVERIFY(app.tray()->available());
        QWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const WindowTray tray(&app, &window);
        QVERIFY(!app.tray()->shown()); // off by default
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());

        app.preferences()->setKeepPlayingInTray(true);
        QVERIFY(app.tray()->shown());
        QVERIFY(QTest::qWaitFor([this] { return itemRegistered(); }, 10000));
        QStringList labels;
        QVERIFY(QTest::qWaitFor([&] { return (labels = menuLabels()).size() >= 5; }, 10000));
        QCOMPARE(labels,
            (QStringList { QStringLiteral("Play"), QStringLiteral("Next"), QStringLiteral("Previous"),
                QStringLiteral("Show Vorsai"), QStringLiteral("Quit") }));

        // Another language names the entries again, as its catalogue says.
        app.languages()->use(QStringLiteral("de"));
        QStringList german;
        for (const char *entry : { "Play", "Next", "Previous", "Show Vorsai", "Quit" })
            german << QCoreApplication::translate("SystemTray", entry);
        QVERIFY2(german != labels, qPrintable(german.join(u", ")));
        QVERIFY(QTest::qWaitFor([&] { return (labels = menuLabels()) == german; }, 10000));
        app.languages()->use(QStringLiteral("en"));
        QVERIFY(QTest::qWaitFor([&] { return menuLabels().constFirst() == u"Play"; }, 10000));

        // Closed, the window only hides: the application goes on.
        QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
        window.close();
        QVERIFY(!window.isVisible());

        QDBusMessage activate
            = QDBusMessage::createMethodCall(m_item, itemPath, itemInterface, QStringLiteral("Activate"));
        activate << 0 << 0;
        QCOMPARE(ask(activate).type(), QDBusMessage::ReplyMessage);
        QVERIFY(QTest::qWaitFor([&] { return window.isVisible(); }, 10000));

        // Off again, closing the window quits as before.
        app.preferences()->setKeepPlayingInTray(false);
        QVERIFY(!app.tray()->shown());
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
    }
};

int main(int argc, char *argv[])
{
    // The stand-in owns the watcher's name: no real tray host may be started behind it.
    if (!sessionbus::runPrivately(argc, argv, sessionbus::Services::None))
        return 1;
    VirtualDisplay display;
    haveDisplay = display.start();
    if (!haveDisplay)
        qWarning("No virtual display (%s); the tray is not tried.", qPrintable(display.error()));
    QApplication application(argc, argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Vorsai"));
    TestSystemTray test;
    return vorsai::test::run(test, argc, argv);
}

#include "test_system_tray.moc"
