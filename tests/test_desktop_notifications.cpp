#include "LogLines.h"
#include "PrivateSessionBus.h"
#include "platform/FreedesktopNotifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>

namespace {

/// How long a blocking call on the bus waits for its answer by default: a
/// call that waited would take this long, a loaded machine far less.
constexpr qint64 busTimeoutMs = 25'000;

/// What a notification server was asked to show, and the id it answered.
struct Notified
{
    QString appName;
    uint replacesId = 0;
    QString appIcon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int expireTimeout = 0;
    uint id = 0;
};

const QStringList markupServer { "actions", "body", "body-markup" };
const QStringList plainServer { "actions", "body" };

/// @brief A notification server as a desktop runs one, on a connection of its
/// own: it writes down what it is asked to show, answers ids counting from 1
/// (the id asked to be replaced where there is one) and clicks or closes
/// notices when told to.
class NotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    NotificationServer(QList<Notified> &notified, QStringList capabilities)
        : m_connectionName(QStringLiteral("notification server %1").arg(++s_servers))
        , m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_connectionName))
        , m_notified(notified)
        , m_capabilities(std::move(capabilities))
    { }
    ~NotificationServer() override
    {
        // Time for a fault to show: the name back before going, so that another server can take it at once.
        m_bus.unregisterService(FreedesktopNotifications::serviceName);
        m_bus.unregisterObject(FreedesktopNotifications::objectPath);
        QDBusConnection::disconnectFromBus(m_connectionName);
    }

    [[nodiscard]] bool start()
    {
        return m_bus.registerObject(FreedesktopNotifications::objectPath, this,
                   QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals)
            && m_bus.registerService(FreedesktopNotifications::serviceName);
    }
    [[nodiscard]] QDBusConnection bus() const { return m_bus; }

    void click(uint id, const QString &actionKey) { Q_EMIT ActionInvoked(id, actionKey); }
    /// As when the user dismissed the notice.
    void close(uint id) { Q_EMIT NotificationClosed(id, 2); }

public Q_SLOTS:
    QStringList GetCapabilities() const { return m_capabilities; }
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
        const QString &body, const QStringList &actions, const QVariantMap &hints, int expireTimeout)
    {
        const uint id = replacesId != 0 ? replacesId : ++m_lastId;
        m_notified << Notified { appName, replacesId, appIcon, summary, body, actions, hints, expireTimeout,
            id };
        return id;
    }
    void CloseNotification(uint id) { Q_EMIT NotificationClosed(id, 3); }

Q_SIGNALS:
    void ActionInvoked(uint id, const QString &actionKey);
    void NotificationClosed(uint id, uint reason);

private:
    static inline int s_servers = 0;
    QString m_connectionName;
    QDBusConnection m_bus;
    QList<Notified> &m_notified;
    QStringList m_capabilities;
    uint m_lastId = 0;
};

/// Waits for an answer of the bus itself on `bus`: everything the bus sent
/// to that connection before has then been taken in, since a connection's
/// messages arrive, and are handled, in order.
void roundTrip(const QDBusConnection &bus)
{
    QDBusPendingCallWatcher watcher(bus.asyncCall(QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId"))));
    QSignalSpy answered(&watcher, &QDBusPendingCallWatcher::finished);
    QVERIFY(answered.wait(5000));
}

/// The application's notices on the session bus, with a notification server
/// on it (or, once stopped, none).
struct World
{
    QList<Notified> notified;
    std::unique_ptr<NotificationServer> server;
    std::unique_ptr<DesktopNotifications> notifications { DesktopNotifications::forSystem() };
    QSignalSpy activated { notifications.get(), &DesktopNotifications::activated };

    [[nodiscard]] bool startServer(const QStringList &capabilities = markupServer)
    {
        server = std::make_unique<NotificationServer>(notified, capabilities);
        return server->start();
    }

    /// Waits until the application has taken in all that the server and the
    /// bus sent it so far: answers to Notify, clicks, closed notices, a
    /// server coming or going. What the server sends reaches the bus before
    /// the server's own round trip ends, and the application before its own.
    void settle() const
    {
        if (server)
            roundTrip(server->bus());
        roundTrip(QDBusConnection::sessionBus());
    }

    /// Each notice the server was asked to show: "<summary> replaces <id>".
    [[nodiscard]] QStringList served() const
    {
        QStringList lines;
        for (const Notified &notice : notified)
            lines << QStringLiteral("%1 replaces %2").arg(notice.summary).arg(notice.replacesId);
        return lines;
    }
    /// The id the server gave the last notice of `summary`.
    [[nodiscard]] uint idOf(const QString &summary) const
    {
        for (auto notice = notified.crbegin(); notice != notified.crend(); ++notice) {
            if (notice->summary == summary)
                return notice->id;
        }
        return 0;
    }
    [[nodiscard]] QStringList activations() const
    {
        QStringList tags;
        for (const QList<QVariant> &arguments : activated)
            tags << arguments.at(0).toString();
        return tags;
    }
};

} // namespace

class TestDesktopNotifications : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        if (sessionbus::withoutBus() && QTest::currentTestFunction() != QByteArrayView("withoutASessionBus"))
            QSKIP("Runs on the test's private session bus.");
    }

    void tellsTheServer_data()
    {
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("expectedBody");
        QTest::newRow("plain text") << markupServer << "Ana Lima"
                                    << "See you at 8?"
                                    << "See you at 8?";
        // The summary is plain text to every server; the body is text that
        // must not become markup, an entity included.
        QTest::newRow("markup characters") << markupServer << "<b>Tom</b> & Jerry"
                                           << "a < b && c > d <i>x</i>"
                                           << "a &lt; b &amp;&amp; c &gt; d &lt;i&gt;x&lt;/i&gt;";
        QTest::newRow("an entity") << markupServer << "Ana"
                                   << "&amp; &#60;"
                                   << "&amp;amp; &amp;#60;";
        // A server without markup would show the escapes themselves.
        QTest::newRow("server without markup") << plainServer << "<b>Tom</b> & Jerry"
                                               << "a < b & c > d"
                                               << "a < b & c > d";
    }
    void tellsTheServer()
    {
        QFETCH(QStringList, capabilities);
        QFETCH(QString, summary);
        QFETCH(QString, body);
        QFETCH(QString, expectedBody);
        World world;
        QVERIFY(qobject_cast<FreedesktopNotifications *>(world.notifications.get()));
        QVERIFY(world.startServer(capabilities));

        // The server answers on this thread: a call that waited for it would
        // hang until the bus's own time-out, 25 seconds.
        QElapsedTimer shown;
        shown.start();
        world.notifications->show(summary, body, QStringLiteral("messages"));
        QCOMPARE_LT(shown.elapsed(), busTimeoutMs / 2);

        QTRY_COMPARE(world.notified.size(), 1);
        const Notified &notice = world.notified.first();
        QCOMPARE(notice.appName, QStringLiteral("Vorsai"));
        QCOMPARE(notice.replacesId, 0u);
        QCOMPARE(notice.appIcon, QStringLiteral("vorsai"));
        QCOMPARE(notice.summary, summary);
        QCOMPARE(notice.body, expectedBody);
        QCOMPARE(notice.actions, (QStringList { "default", "Open" }));
        QCOMPARE(notice.hints, (QVariantMap { { "desktop-entry", QStringLiteral("vorsai") } }));
        QCOMPARE(notice.expireTimeout, -1);
    }

    // The application's picture goes with every notice, as a file: the icon
    // installed under the desktop entry's name, else the window's own icon.
    void showsTheApplicationsPicture_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("windowIcon");
        QTest::addColumn<QString>("image"); // under the data or the cache folder; null: no hint
        QTest::newRow("installed") << true << true << "data/icons/hicolor/128x128/apps/vorsai.png";
        QTest::newRow("from the build folder") << false << true << "cache/notice-icon.png";
        QTest::newRow("neither") << false << false << QString();
    }
    void showsTheApplicationsPicture()
    {
        QFETCH(bool, installed);
        QFETCH(bool, windowIcon);
        QFETCH(QString, image);
        QTemporaryDir folder;
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        const QByteArray cacheHome = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder.filePath(QStringLiteral("data"))));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(folder.filePath(QStringLiteral("cache"))));
        const auto restore = qScopeGuard([&] {
            qputenv("XDG_DATA_HOME", dataHome);
            qputenv("XDG_CACHE_HOME", cacheHome);
            QGuiApplication::setWindowIcon({});
        });
        QPixmap picture(64, 64);
        picture.fill(Qt::red);
        if (installed) {
            QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("data/icons/hicolor/128x128/apps"))));
            QVERIFY(
                picture.save(folder.filePath(QStringLiteral("data/icons/hicolor/128x128/apps/vorsai.png"))));
        }
        if (windowIcon)
            QGuiApplication::setWindowIcon(QIcon(picture));
        World world;
        QVERIFY(world.startServer());
        world.notifications->show(QStringLiteral("A"), QStringLiteral("text"), QStringLiteral("messages"));
        QTRY_COMPARE(world.notified.size(), 1);
        const QVariantMap hints = world.notified.first().hints;
        QCOMPARE(hints.value(QStringLiteral("desktop-entry")).toString(), QStringLiteral("vorsai"));
        QCOMPARE(world.notified.first().appIcon, QStringLiteral("vorsai"));
        if (image.isNull()) {
            QVERIFY(!hints.contains(QStringLiteral("image-path")));
            return;
        }
        // The cache folder is the application's own within the user's.
        const QString path = QUrl(hints.value(QStringLiteral("image-path")).toString()).toLocalFile();
        QVERIFY2(path.startsWith(folder.path() + u'/' + image.section(u'/', 0, 0)), qPrintable(path));
        QVERIFY2(path.endsWith(image.section(u'/', -1)), qPrintable(path));
        QVERIFY(!QImage(path).isNull());
    }

    void clicksComeBackAsTheirTag_data()
    {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("actionKey");
        QTest::addColumn<bool>("closedBefore");
        QTest::addColumn<QStringList>("expected");
        // A notice of "messages" and one of "notifications" are shown; a
        // notice is clicked by the summary it was shown with.
        QTest::newRow("a notice") << "New message"
                                  << "default" << false << QStringList { "messages" };
        QTest::newRow("the other tag's") << "New notification"
                                         << "default" << false << QStringList { "notifications" };
        // Servers differ in the key they send for a click on the notice itself.
        QTest::newRow("another action key") << "New message"
                                            << "open" << false << QStringList { "messages" };
        QTest::newRow("an id never shown") << "another program's notice"
                                           << "default" << false << QStringList {};
        QTest::newRow("a closed notice") << "New message"
                                         << "default" << true << QStringList {};
        // A tag with no notice shown must not answer to the id 0.
        QTest::newRow("id 0") << "no notice"
                              << "default" << true << QStringList {};
    }
    void clicksComeBackAsTheirTag()
    {
        QFETCH(QString, clicked);
        QFETCH(QString, actionKey);
        QFETCH(bool, closedBefore);
        QFETCH(QStringList, expected);
        World world;
        QVERIFY(world.startServer());
        world.notifications->show(
            QStringLiteral("New message"), QStringLiteral("Hi"), QStringLiteral("messages"));
        world.notifications->show(QStringLiteral("New notification"), QStringLiteral("Ana follows you"),
            QStringLiteral("notifications"));
        QTRY_COMPARE(world.notified.size(), 2);
        world.settle();
        if (closedBefore) {
            world.server->close(world.idOf(QStringLiteral("New message")));
            world.settle();
        }

        const uint id = clicked == u"another program's notice" ? 99 : world.idOf(clicked);
        world.server->click(id, actionKey);
        world.settle();
        QCOMPARE(world.activations(), expected);
    }

    void replacesTheNoticeOfItsTag_data()
    {
        // Steps: "show <summary> <tag>"; "served <n>" (the server answered n
        // notices); "close <summary>" (the user dismissed it); "new server"
        // (the desktop's server was replaced).
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("same tag, still shown") << QStringList { "show A messages", "served 1",
            "show B messages" } << QStringList { "A replaces 0", "B replaces 1" };
        QTest::newRow("same tag, closed") << QStringList { "show A messages", "served 1", "close A",
            "show B messages" } << QStringList { "A replaces 0", "B replaces 0" };
        QTest::newRow("another tag") << QStringList { "show A messages", "served 1", "show B notifications" }
                                     << QStringList { "A replaces 0", "B replaces 0" };
        // Once the server has said what it takes (after the first notice), a
        // second waits for the first one's id instead of standing beside it.
        QTest::newRow("before the first was answered")
            << QStringList { "show X notifications", "served 1", "show A messages", "show B messages" }
            << QStringList { "X replaces 0", "A replaces 0", "B replaces 2" };
        // Of several that wait, only the newest is worth showing.
        QTest::newRow("several before the first was answered") << QStringList {
            "show X notifications", "served 1", "show A messages", "show B messages", "show C messages"
        } << QStringList { "X replaces 0", "A replaces 0", "C replaces 2" };
        // The new server's ids are its own: 1 may be another program's notice.
        QTest::newRow("a new server") << QStringList { "show A messages", "served 1", "new server",
            "show B messages" } << QStringList { "A replaces 0", "B replaces 0" };
    }
    void replacesTheNoticeOfItsTag()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        World world;
        QVERIFY(world.startServer());
        for (const QString &step : steps) {
            const QStringList words = step.split(u' ');
            if (words.first() == u"show") {
                world.notifications->show(words.at(1), QStringLiteral("text"), words.at(2));
            } else if (words.first() == u"served") {
                QTRY_COMPARE(world.notified.size(), words.at(1).toInt());
                world.settle();
            } else if (words.first() == u"close") {
                world.server->close(world.idOf(words.at(1)));
                world.settle();
            } else if (step == u"new server") {
                world.server.reset();
                QVERIFY(world.startServer());
                world.settle();
            } else {
                QFAIL(qPrintable(QStringLiteral("unknown step: ") + step));
            }
        }
        QTRY_COMPARE(world.served(), expected);
        world.settle();
        QCOMPARE(world.served(), expected);
    }

    void showsNothingWhileSwitchedOff()
    {
        World world;
        QVERIFY(world.startServer());
        QSignalSpy switched(world.notifications.get(), &DesktopNotifications::enabledChanged);
        world.notifications->setEnabled(false);
        world.notifications->setEnabled(false);
        world.notifications->show(QStringLiteral("A"), QStringLiteral("text"), QStringLiteral("messages"));
        world.notifications->setEnabled(true);
        world.notifications->show(QStringLiteral("B"), QStringLiteral("text"), QStringLiteral("messages"));
        QTRY_COMPARE(world.served(), QStringList { "B replaces 0" });
        QCOMPARE(switched.count(), 2);
    }

    void withoutAServer()
    {
        LogLines log("vorsai.notifications");
        World world;
        QVERIFY(qobject_cast<FreedesktopNotifications *>(world.notifications.get()));
        QElapsedTimer shown;
        shown.start();
        world.notifications->show(QStringLiteral("A"), QStringLiteral("text"), QStringLiteral("messages"));
        world.notifications->show(
            QStringLiteral("B"), QStringLiteral("text"), QStringLiteral("notifications"));
        QCOMPARE_LT(shown.elapsed(), busTimeoutMs / 2);
        QTRY_COMPARE(log.lines().size(), 1);
        QVERIFY2(
            log.lines().first().contains(QStringLiteral("ServiceUnknown")), qPrintable(log.lines().first()));

        // Said once, not for every notice.
        world.notifications->show(QStringLiteral("C"), QStringLiteral("text"), QStringLiteral("messages"));
        world.settle();
        QCOMPARE(log.lines().size(), 1);

        // A server that starts later is found, and nothing that failed before
        // counts as shown on it.
        QVERIFY(world.startServer());
        world.notifications->show(QStringLiteral("D"), QStringLiteral("text"), QStringLiteral("messages"));
        QTRY_COMPARE(world.served(), QStringList { "D replaces 0" });
        world.settle();
        QCOMPARE(world.served(), QStringList { "D replaces 0" });
    }

    void withoutASessionBus()
    {
        if (!sessionbus::withoutBus())
            QSKIP("Runs as test_desktop_notifications_nobus, where no session bus can be found.");
        LogLines log("vorsai.notifications");
        const std::unique_ptr<DesktopNotifications> notifications(DesktopNotifications::forSystem());
        QVERIFY(qobject_cast<NoDesktopNotifications *>(notifications.get()));
        notifications->show(QStringLiteral("A"), QStringLiteral("text"), QStringLiteral("messages"));
        QCOMPARE(log.lines().size(), 1);
        QVERIFY2(
            log.lines().first().contains(QStringLiteral("No session bus")), qPrintable(log.lines().first()));
    }
};

int main(int argc, char *argv[])
{
    // Never on the bus of whoever runs the test, whose notification server
    // would show its notices; and on one that starts no server of its own, so
    // that the stand-in is the only one.
    if (!sessionbus::runPrivately(argc, argv, sessionbus::Services::None))
        return 1;
    QGuiApplication application(argc, argv);
    // As the application names itself.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Vorsai"));
    QGuiApplication::setDesktopFileName(QStringLiteral("vorsai"));
    TestDesktopNotifications test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_desktop_notifications.moc"
