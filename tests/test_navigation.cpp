// The navigator: what each typed operation asks the window to push, who owns
// the objects handed to a page, and waiting until a pushed page has closed.
#include "OpenedPages.h"
#include "QmlHarness.h"
#include "SampleTracks.h"
#include "TaskRunner.h"
#include "ui/AsyncCallback.h"
#include "ui/Navigator.h"
#include "ui/PageRequest.h"
#include "ui/ScreenContext.h"

#include <QPointer>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QTest>

namespace {

/// A window stand-in: makes a plain object for every request and accepts it.
struct FakeStack : QObject
{
    // A QPointer turns null when its page is deleted. A test can therefore destroy a page itself,
    // and the destructor's qDeleteAll() then meets a null there instead of deleting the page
    // twice.
    QList<QPointer<QObject>> pages;

    explicit FakeStack(Navigator &navigator)
    {
        // Sender and receiver live on one thread, so this slot runs inside the emit: the page
        // exists and is accepted before openTrack() or openProfile() returns. The tests read
        // isOpen() and pages.at(0) straight after the call and depend on that.
        connect(&navigator, &Navigator::pushRequested, this, [this](PageRequest *request) {
            auto *page = new QObject;
            pages << page;
            request->accept(page);
        });
    }
    ~FakeStack() override { qDeleteAll(pages); }
};

} // namespace

class NavigationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void operationsNameTheirViewAndInputs()
    {
        Navigator navigator;
        OpenedPages opened(navigator);
        const Artist user = Artist::fromJson({ { "id", 7 }, { "username", "nightowl" } });

        navigator.openTrack(12, samples::trackRecords(3));
        navigator.openProfile(42);
        navigator.openPlaylist(5, []() -> QCoro::Task<> { co_return; });
        navigator.openConversation(user, 99);
        navigator.openConversation(user);

        QCOMPARE(opened.pages.size(), 5);
        QCOMPARE(opened.pages.at(0).view, QStringLiteral("TrackPage.qml"));
        QCOMPARE(opened.pages.at(0).inputs.value(QStringLiteral("trackId")).toLongLong(), 12);
        // The queue carries the ids of the sample records in their order. Track 12 is not among
        // them, so trackId has to come from the first argument and not from the queue.
        QCOMPARE(opened.pages.at(0).queueIds, QList<qint64>({ 1, 2, 3 }));
        QCOMPARE(opened.pages.at(1).view, QStringLiteral("ProfilePage.qml"));
        QCOMPARE(opened.pages.at(1).inputs.value(QStringLiteral("userId")).toLongLong(), 42);
        QCOMPARE(opened.pages.at(2).view, QStringLiteral("PlaylistPage.qml"));
        QCOMPARE(opened.pages.at(2).inputs.value(QStringLiteral("playlistId")).toLongLong(), 5);
        QCOMPARE(opened.pages.at(3).view, QStringLiteral("MessageThreadPage.qml"));
        // The user travels as a whole Artist inside the variant, not as a bare id.
        QCOMPARE(opened.pages.at(3).inputs.value(QStringLiteral("user")).value<Artist>().id(), 7);
        QCOMPARE(opened.pages.at(3).inputs.value(QStringLiteral("conversationId")).toLongLong(), 99);
        // Without a conversation the page is given undefined, not 0.
        QVERIFY(!opened.pages.at(4).inputs.value(QStringLiteral("conversationId")).isValid());
    }

    // The queue model belongs to the page: it lives exactly as long as the page.
    void objectsHandedToAPageLiveAsLongAsThePage()
    {
        Navigator navigator;
        FakeStack stack(navigator);
        QPointer<QObject> queue;
        // The lambda captures a local by reference. That holds because the navigator, the sender,
        // is a local too and emits only while this function runs.
        connect(&navigator, &Navigator::pushRequested, this, [&](PageRequest *request) {
            queue = request->inputs().value(QStringLiteral("queue")).value<QObject *>();
        });

        const OpenedPage page = navigator.openTrack(1, samples::trackRecords(2));
        QVERIFY(page.isOpen());
        QVERIFY(queue);
        // Reading the count by property name spares the test from knowing the model's type.
        QCOMPARE(queue->property("count").toInt(), 2);
        // A plain delete, not deleteLater(): the checks below run with no event loop in between,
        // so the queue must go and the page must count as closed during the delete itself.
        delete stack.pages.at(0);
        QVERIFY(!queue);
        QVERIFY(!page.isOpen());
    }

    void withoutAWindowNothingOpensAndNothingLeaks()
    {
        Navigator navigator;
        QPointer<QObject> queue;
        // This slot only looks at the request and never accepts it, which is what makes the push
        // fail. The queue must be gone by the time openTrack() returns, since no page took it
        // over.
        connect(&navigator, &Navigator::pushRequested, this, [&](PageRequest *request) {
            queue = request->inputs().value(QStringLiteral("queue")).value<QObject *>();
        });
        const OpenedPage page = navigator.openTrack(1, samples::trackRecords(2));
        QVERIFY(!page.isOpen());
        QVERIFY(!queue);
        testing::wait(page.closed()); // ends at once
    }

    void waitingUntilAPageHasClosed()
    {
        Navigator navigator;
        FakeStack stack(navigator);
        const OpenedPage page = navigator.openProfile(3);
        bool resumed = false;
        // Named: the coroutine refers to the lambda's captures while it waits.
        auto waitForClose = [&]() -> QCoro::Task<> {
            co_await page.closed();
            resumed = true;
        };
        // A QCoro task starts running when it is called, so the coroutine is already suspended in
        // closed() when this line ends.
        QCoro::Task<> waiting = waitForClose();
        // Gives a resumption queued too early the chance to run, so that the check below would
        // notice it.
        QCoreApplication::processEvents();
        QVERIFY(!resumed);
        // The page dies only once events run, which QTRY_VERIFY sees to while it polls.
        stack.pages.at(0)->deleteLater();
        QTRY_VERIFY(resumed);
    }

    // The playlist page waits for its opener through the callback it is handed.
    void aPageAwaitsTheCallbackItWasHanded()
    {
        Navigator navigator;
        FakeStack stack(navigator);
        QPointer<AsyncCallback> callback;
        connect(&navigator, &Navigator::pushRequested, this, [&](PageRequest *request) {
            callback = qobject_cast<AsyncCallback *>(
                request->inputs().value(QStringLiteral("onChanged")).value<QObject *>());
        });
        int reloads = 0;
        navigator.openPlaylist(5, [&reloads]() -> QCoro::Task<> {
            ++reloads;
            co_return;
        });
        // The cast gives null for an object of another type, so this check stops the test before
        // the callback is dereferenced.
        QVERIFY(callback);
        testing::wait((*callback)());
        QCOMPARE(reloads, 1);
    }

    // Back closes the page on top of the window's stack, and with only the
    // screen left it leaves the screen alone.
    void backClosesTheTopPage()
    {
        Navigator navigator;
        ScreenContext context;
        context.setNavigator(&navigator);
        QmlHarness qml;
        QQuickItem *stack = qml.create("import Vorsai\nPageStack { anchors.fill: parent }",
            { { QStringLiteral("context"), QVariant::fromValue(&context) } });
        QVERIFY(stack);
        QQmlComponent page(&qml.engine());
        page.setData("import QtQuick\nItem { objectName: \"pushedPage\" }", QUrl());
        const QJSValue pages = qml.engine().toScriptValue(stack);
        for (int pushed = 0; pushed < 2; ++pushed)
            pages.property(QStringLiteral("push"))
                .callWithInstance(pages, { qml.engine().toScriptValue(&page) });
        QCOMPARE(stack->property("depth").toInt(), 2);

        navigator.back();
        QTRY_COMPARE(stack->property("depth").toInt(), 1);
        navigator.back();
        QCOMPARE(stack->property("depth").toInt(), 1);
    }
};

QTEST_MAIN(NavigationTest)
#include "test_navigation.moc"
