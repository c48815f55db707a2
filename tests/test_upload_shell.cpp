// The upload in the shell: it goes on when its page closes, the Upload row of
// the side panel shows its progress, coming back to the section shows it, its
// end is a short message whose "Open" opens the new track, and signing out
// cancels it.
#include "FakeAudioEngine.h"
#include "FakeService.h"
#include "ItemSearch.h"
#include "OpenedPages.h"
#include "QmlHarness.h"
#include "ShellSections.h"
#include "StalledService.h"
#include "TaskRunner.h"
#include "TestWindow.h"
#include "WrittenFile.h"
#include "player/VorPlayer.h"
#include "ui/shell/ShellState.h"
#include "ui/upload/UploadPageState.h"

#include <QPointer>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>

class UploadShellTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeService> m_service;
    std::unique_ptr<Api> m_api;
    std::unique_ptr<VorPlayer> m_player;
    std::unique_ptr<TestWindow> m_window;
    std::unique_ptr<OpenedPages> m_opened;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QmlHarness> m_qml;

    QQuickItem *showShell(const QUrl &service)
    {
        m_api = std::make_unique<Api>(service);
        m_qml = std::make_unique<QmlHarness>();
        return m_qml->create(TestWindow::signedInShell(),
            m_window->properties({ { QStringLiteral("api"), QVariant::fromValue(m_api.get()) },
                { QStringLiteral("player"), QVariant::fromValue(m_player.get()) } }),
            { 1280, 1400 });
    }

    QString writeFile(const QString &name, qint64 size)
    {
        return testing::writeFile(m_dir->filePath(name), QByteArray(size, 'x'));
    }

    template<typename T = QQuickItem> [[nodiscard]] T *object(const QString &name) const
    {
        return itemsearch::named<T>(m_qml->root(), name);
    }
    [[nodiscard]] QQuickItem *page() const
    {
        QQuickItem *content = object(QStringLiteral("content"));
        return content ? content->property("item").value<QQuickItem *>() : nullptr;
    }
    [[nodiscard]] QQuickItem *onPage(const QString &name) const
    {
        return page() ? itemsearch::named(page(), name) : nullptr;
    }
    [[nodiscard]] UploadPageState *upload() const
    {
        return object<UploadPageState>(QStringLiteral("accountUpload"));
    }
    [[nodiscard]] QQuickItem *uploadRow() const { return object(QStringLiteral("nav_Upload")); }
    [[nodiscard]] QQuickItem *inRow(const QString &name) const
    {
        return itemsearch::named(uploadRow(), name);
    }

    void go(int section) { object<ShellState>(QStringLiteral("shellState"))->go(section); }

    /// Opens the Upload section, fills in the form and publishes it.
    void publish(qint64 audioSize)
    {
        go(sections::Upload);
        QVERIFY(onPage(QStringLiteral("titleField")));
        onPage(QStringLiteral("titleField"))->setProperty("text", QStringLiteral("Night Drive"));
        upload()->chooseDropped(
            { QUrl::fromLocalFile(writeFile(QStringLiteral("night drive.wav"), audioSize)) });
        m_qml->click(onPage(QStringLiteral("publishButton")));
        QVERIFY(upload()->busy());
    }

private Q_SLOTS:
    void init()
    {
        m_service = std::make_unique<FakeService>();
        m_service->onApi("home.php", ScriptedAnswer::json(200, { { "following", Json::array() } }));
        m_player = std::make_unique<VorPlayer>(new FakeAudioEngine);
        m_window = std::make_unique<TestWindow>();
        m_opened = std::make_unique<OpenedPages>(m_window->navigator);
        m_dir = std::make_unique<QTemporaryDir>();
    }
    void cleanup()
    {
        m_qml.reset();
        m_opened.reset();
        m_window.reset();
        m_player.reset();
        m_api.reset();
        m_service.reset();
        m_dir.reset();
    }

    // Home replaces the Upload page while the upload runs; the upload goes on
    // to its end, which a message tells, and "Open" opens the new track.
    void goesOnAfterItsPageClosesAndOpensTheTrack()
    {
        m_service->onApi("upload.php",
            ScriptedAnswer::jsonText(201, R"({"message":"Published!","track":{"id":77}})").after(600));
        QVERIFY(showShell(m_service->baseUrl()));
        publish(1 << 20);
        QPointer<QQuickItem> uploadPage = page();
        go(sections::Home);
        QTRY_VERIFY(!uploadPage);
        QVERIFY(upload()->busy());

        QTRY_COMPARE_WITH_TIMEOUT(
            m_window->messages.text(), QStringLiteral("Track published: Night Drive"), 10000);
        QCOMPARE(m_window->messages.actionText(), QStringLiteral("Open"));
        QCOMPARE(m_service->apiRequests("upload.php").size(), 1);
        QCOMPARE(m_opened->pages.size(), 0);
        m_window->messages.triggerAction();
        QCOMPARE(m_opened->pages.size(), 1);
        QCOMPARE(m_opened->pages.first().view, QStringLiteral("TrackPage.qml"));
        QCOMPARE(m_opened->pages.first().inputs.value(QStringLiteral("trackId")).toLongLong(), 77);
    }

    // The Upload row shows the share sent while the upload runs, in any
    // section; coming back to Upload shows the running upload, not an empty
    // form; the row is plain again once it ends.
    void sidePanelShowsTheProgressAndComingBackShowsTheUpload()
    {
        m_service->onApi("upload.php", ScriptedAnswer::jsonText(201, R"({"track":{"id":0}})").after(1500));
        QVERIFY(showShell(m_service->baseUrl()));
        QVERIFY(!inRow(QStringLiteral("navProgressRing"))->isVisible());
        publish(8 << 20);
        go(sections::Search);

        QTRY_VERIFY(upload()->progress() >= 0);
        QVERIFY(inRow(QStringLiteral("navProgressRing"))->isVisible());
        const auto shownPercent
            = [this] { return inRow(QStringLiteral("navProgressText"))->property("text").toString(); };
        QTRY_COMPARE(shownPercent(), QStringLiteral("%1%").arg(qFloor(upload()->progress() * 100)));
        QTRY_COMPARE(shownPercent(), QStringLiteral("100%")); // the body is out; the answer waits

        go(sections::Upload);
        QVERIFY(onPage(QStringLiteral("uploadProgress"))->isVisible());
        QVERIFY(onPage(QStringLiteral("cancelUploadButton"))->isVisible());
        QVERIFY(!onPage(QStringLiteral("publishButton"))->isEnabled());
        QCOMPARE(
            onPage(QStringLiteral("titleField"))->property("text").toString(), QStringLiteral("Night Drive"));

        QTRY_VERIFY_WITH_TIMEOUT(!upload()->busy(), 10000);
        QVERIFY(!inRow(QStringLiteral("navProgressRing"))->isVisible());
        QVERIFY(!inRow(QStringLiteral("navProgressText"))->isVisible());
        QVERIFY(onPage(QStringLiteral("uploadSuccess"))->isVisible());
    }

    // Signing out ends the shell, and with it the upload: its connection
    // closes before the body is through, and a message says the track was
    // not published. (An upload left running would send the rest of its
    // body once the service reads again, and wait on an open connection.)
    void signOutCancelsIt()
    {
        StalledService stalled;
        QVERIFY(showShell(stalled.baseUrl()));
        publish(64 << 20);
        go(sections::Home);
        QTRY_VERIFY(stalled.upload && upload()->sentBytes() > 0);
        QVERIFY(upload()->sentBytes() < upload()->totalBytes());

        m_qml->click(object(QStringLiteral("signOut")));
        QTRY_VERIFY(!object(QStringLiteral("shell")));
        stalled.drain();
        QTRY_VERIFY(stalled.uploadClosed);
        QCOMPARE(
            m_window->messages.text(), QStringLiteral("Upload cancelled: “Night Drive” was not published."));
        QVERIFY(!m_window->context.upload());
    }
};

QTEST_MAIN(UploadShellTest)
#include "test_upload_shell.moc"
