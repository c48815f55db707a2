/*
 * Tests three parts of the application window: raising a window in its earlier state, queueing
 * short messages, and asking questions through dialogs. The queue is driven straight from C++,
 * through a QJSEngine as a view would call it, and through a MessageBar in a QmlHarness with
 * simulated mouse input. Dialog requests return before they have an answer, so those tests start
 * the request, work the open dialog, and only then wait for the result. Timers, fades and dialogs
 * advance only while the event loop runs, which is why most checks poll with QTRY macros instead
 * of comparing at once. Each test builds its own queue or harness, so they share no state.
 */
#include "QmlHarness.h"
#include "TaskRunner.h"
#include "app/WindowFront.h"
#include "platform/MessageQueue.h"
#include "platform/QmlDialogs.h"
#include "ui/ScreenContext.h"

#include <QJSEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <memory>

namespace {

/// The texts a queue showed, in order, each time a message came on screen.
struct Shown
{
    // Filled by the connection made in the constructor. That connection captures this object's
    // address, so the object must not be copied or moved.
    QStringList texts;
    int overlaps = 0;

    explicit Shown(MessageQueue &queue)
    {
        QObject::connect(&queue, &MessageQueue::changed, &queue, [this, &queue] {
            // The signal may arrive several times for one message, and the text outlives the
            // message while the bar fades, so a text is added only while showing and only if it
            // differs from the last. Two equal messages in a row would therefore be recorded once.
            if (queue.showing() && (texts.isEmpty() || texts.last() != queue.text()))
                texts.append(queue.text());
        });
    }
};

MessageQueue::Message quick(const QString &text, int milliseconds = 60)
{
    // The two empty braces leave out the button text and the action, so the message can end only
    // by its time or by being dismissed.
    return { text, {}, {}, std::chrono::milliseconds(milliseconds) };
}

/// A message bar over a surface that counts the clicks reaching it.
QQuickItem *createMessageBar(QmlHarness &harness, ScreenContext &context)
{
    // The MouseArea is declared before the MessageBar and so lies under it. It counts a click only
    // if the bar let the click through.
    return harness.create(R"(
        import QtQuick
        import Vorsai
        Item {
            property int clicksBeneath: 0
            anchors.fill: parent
            MouseArea {
                anchors.fill: parent
                onClicked: parent.clicksBeneath++
            }
            MessageBar {}
        })",
        { { QStringLiteral("context"), QVariant::fromValue(&context) } });
}

/// A popup of the host: dialogs are QObjects, not items.
QObject *openDialog(QmlHarness &harness, const QString &name)
{
    // Written by the lambda on each polling round, because the dialog may not exist yet when the
    // wait begins. Waiting for "opened" as well keeps input from being sent during the opening
    // transition. A timeout gives null.
    QObject *dialog = nullptr;
    if (!QTest::qWaitFor([&] {
            dialog = harness.root()->findChild<QObject *>(name);
            return dialog && dialog->property("opened").toBool();
        }))
        return nullptr;
    return dialog;
}

QQuickItem *buttonOf(QObject *dialog, const QString &name)
{
    return dialog->findChild<QQuickItem *>(name);
}

} // namespace

// QTest runs the private slots as tests and feeds each one the rows of the slot with the same name
// plus _data. The static helpers at the end are not slots, so they are not run as tests.
class TestAppWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Another start, a notice clicked or the media controls bring the window
    // back as it was before it was minimised.
    void broughtToFrontAsItWas_data()
    {
        // The state is carried as an int and turned back into Qt::WindowStates where it is used.
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("minimised");
        QTest::newRow("maximised") << int(Qt::WindowMaximized) << false;
        QTest::newRow("maximised, then minimised") << int(Qt::WindowMaximized) << true;
        QTest::newRow("normal, then minimised") << int(Qt::WindowNoState) << true;
        QTest::newRow("full screen") << int(Qt::WindowFullScreen) << false;
    }
    void broughtToFrontAsItWas()
    {
        QFETCH(int, before);
        QFETCH(bool, minimised);
        QWindow window;
        window.resize(400, 300);
        window.setWindowStates(Qt::WindowStates(before));
        window.setVisible(true);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Minimising adds a flag and keeps the others: a maximised window (2) becomes 2 | 1 = 3,
        // and bringing it to front has to give 2 again.
        if (minimised)
            window.setWindowStates(window.windowStates() | Qt::WindowMinimized);
        windowfront::bringToFront(&window);
        // Compares the whole set of flags, so both a leftover minimised flag and a lost maximised
        // or full screen flag fail.
        QCOMPARE(window.windowStates(), Qt::WindowStates(before));
        QVERIFY(window.isVisible());
    }

    // Short messages

    void messagesShowOneAtATimeInOrder()
    {
        MessageQueue queue;
        Shown shown(queue);
        queue.enqueue(quick(QStringLiteral("first")));
        queue.enqueue(quick(QStringLiteral("second")));
        queue.enqueue(quick(QStringLiteral("third")));
        // The first message is on screen as soon as enqueue returns, with no event loop in
        // between. It no longer counts as waiting, so three messages leave two.
        QVERIFY(queue.showing());
        QCOMPARE(queue.text(), QStringLiteral("first"));
        QCOMPARE(queue.waiting(), 2);

        QTRY_COMPARE_WITH_TIMEOUT(queue.text(), QStringLiteral("second"), 2000);
        QTRY_COMPARE_WITH_TIMEOUT(queue.text(), QStringLiteral("third"), 2000);
        QTRY_VERIFY_WITH_TIMEOUT(!queue.showing(), 2000);
        // The polling above could miss a text that came and went quickly. The recorded list proves
        // that exactly these three appeared, in this order.
        QCOMPARE(shown.texts, (QStringList { "first", "second", "third" }));
        QCOMPARE(queue.waiting(), 0);
    }

    void nextMessageComesAfterAPause()
    {
        MessageQueue queue;
        queue.enqueue(quick(QStringLiteral("first")));
        queue.enqueue(quick(QStringLiteral("second")));
        // Waits for the gap after the first message. The gap is seen only by polling, so a pause
        // shorter than the polling step could slip past.
        QTRY_VERIFY_WITH_TIMEOUT(!queue.showing(), 2000);
        QCOMPARE(queue.text(), QStringLiteral("first")); // still drawn while the bar fades out
        QTRY_VERIFY_WITH_TIMEOUT(queue.showing(), 2000);
        QCOMPARE(queue.text(), QStringLiteral("second"));
    }

    void displayTimes_data()
    {
        // Script source that is appended to "queue.", so the first row evaluates
        // queue.show('Saved.').
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("milliseconds");
        QTest::newRow("standard") << "show('Saved.')" << 4000;
        QTest::newRow("with an action") << "show('Deleted.', 'UNDO', function() {})" << 8000;
        // With an action, 8000 is both the default and the least: asking for 3500 still gives
        // 8000, while the 12000 of the last row is kept.
        QTest::newRow("with an action, asked shorter")
            << "show('Resumed at 0:17', 'Start over', function() {}, 3500)" << 8000;
        QTest::newRow("own time") << "show('New update', 'VIEW UPDATE', function() {}, 12000)" << 12000;
    }

    void displayTimes()
    {
        QFETCH(QString, call);
        QFETCH(int, milliseconds);
        // Declared before the queue and so destroyed after it, because the queue is handed
        // functions that belong to this engine.
        QJSEngine engine;
        MessageQueue queue;
        engine.globalObject().setProperty(QStringLiteral("queue"), engine.newQObject(&queue));
        // newQObject gives a parentless object to the script engine, whose garbage collector could
        // then delete this queue on the stack. Setting C++ ownership prevents that.
        QQmlEngine::setObjectOwnership(&queue, QQmlEngine::CppOwnership);
        const QJSValue result = engine.evaluate(QStringLiteral("queue.") + call);
        // evaluate returns a script error as a value, so without this check a bad call would show
        // up only as an empty queue.
        QVERIFY2(!result.isError(), qPrintable(result.toString()));
        QVERIFY(queue.showing());
        // Reads the time chosen for the message instead of waiting it out, so the 12 second row
        // costs nothing.
        QCOMPARE(queue.currentDuration(), std::chrono::milliseconds(milliseconds));
    }

    void messageLeavesAfterItsTime()
    {
        MessageQueue queue;
        QElapsedTimer clock;
        // Started before the message is queued, so the measured span covers the whole display. The
        // lower limit below works out at 190 ms.
        clock.start();
        queue.enqueue(quick(QStringLiteral("brief"), 200));
        QTRY_VERIFY_WITH_TIMEOUT(!queue.showing(), 10000);
        // Not before its time, within what a coarse timer may fire early (5 %).
        QVERIFY(clock.elapsed() >= 200 * 95 / 100);
    }

    void actionRunsOnceAndClosesTheMessage()
    {
        MessageQueue queue;
        int runs = 0;
        // Ten seconds is far longer than the waits below, so only the action can have closed this
        // message.
        queue.enqueue({ QStringLiteral("Track removed."), QStringLiteral("UNDO"), [&] { ++runs; },
            std::chrono::seconds(10) });
        queue.enqueue(quick(QStringLiteral("next")));
        QCOMPARE(queue.actionText(), QStringLiteral("UNDO"));
        queue.triggerAction();
        queue.triggerAction(); // nothing on screen: nothing runs
        QCOMPARE(runs, 1);
        QVERIFY(!queue.showing());
        QTRY_COMPARE_WITH_TIMEOUT(queue.text(), QStringLiteral("next"), 2000);
        // The second message has no action, so the UNDO label must not carry over to it.
        QCOMPARE(queue.actionText(), QString());
    }

    void actionFromQml()
    {
        QJSEngine engine;
        MessageQueue queue;
        engine.globalObject().setProperty(QStringLiteral("queue"), engine.newQObject(&queue));
        QQmlEngine::setObjectOwnership(&queue, QQmlEngine::CppOwnership);
        // A var at the top level of a script becomes a property of the global object, which is how
        // the count is read back below.
        engine.evaluate(
            QStringLiteral("var pressed = 0; queue.show('Update', 'VIEW UPDATE', function() { pressed++ })"));
        queue.triggerAction();
        QCOMPARE(engine.globalObject().property(QStringLiteral("pressed")).toInt(), 1);
    }

    // A view's action runs only while the object it names as its owner
    // exists: the shell's update notice may outlive the shell.
    void actionFromQmlWithAnOwner_data()
    {
        QTest::addColumn<bool>("ownerGone");
        QTest::addColumn<int>("presses");
        QTest::newRow("owner still there") << false << 1;
        QTest::newRow("owner gone") << true << 0;
    }

    void actionFromQmlWithAnOwner()
    {
        QFETCH(bool, ownerGone);
        QFETCH(int, presses);
        QJSEngine engine;
        MessageQueue queue;
        // Held by pointer so that the test can destroy it while the message is still on screen.
        auto owner = std::make_unique<QObject>();
        engine.globalObject().setProperty(QStringLiteral("queue"), engine.newQObject(&queue));
        engine.globalObject().setProperty(QStringLiteral("owner"), engine.newQObject(owner.get()));
        QQmlEngine::setObjectOwnership(&queue, QQmlEngine::CppOwnership);
        QQmlEngine::setObjectOwnership(owner.get(), QQmlEngine::CppOwnership);
        // The owner is the fifth argument, so the time has to be spelled out before it.
        const QJSValue shown = engine.evaluate(QStringLiteral(
            "var pressed = 0; queue.show('Update', 'VIEW UPDATE', function() { pressed++ }, 12000, owner)"));
        QVERIFY2(!shown.isError(), qPrintable(shown.toString()));
        // The owner goes after show() has returned, so its existence has to be checked when the
        // action is pressed, not when the message is queued.
        if (ownerGone)
            owner.reset();
        queue.triggerAction();
        QCOMPARE(engine.globalObject().property(QStringLiteral("pressed")).toInt(), presses);
        // Pressing closes the message in both rows, even when the action was not run.
        QVERIFY(!queue.showing());
    }

    void dismissShowsTheNext()
    {
        MessageQueue queue;
        // Thirty seconds cannot pass within the two second wait below, so the next message can
        // come only through dismiss().
        queue.enqueue({ QStringLiteral("long"), {}, {}, std::chrono::seconds(30) });
        queue.enqueue(quick(QStringLiteral("next")));
        queue.dismiss();
        // Dismissing clears the screen at once, but the next message still waits for the pause
        // between messages.
        QVERIFY(!queue.showing());
        QTRY_COMPARE_WITH_TIMEOUT(queue.text(), QStringLiteral("next"), 2000);
    }

    void messageBarDrawsTheQueue()
    {
        // The queue and the context are declared before the harness, so they outlive the QML items
        // that use them.
        MessageQueue queue;
        ScreenContext context;
        context.setMessages(&queue);
        QmlHarness harness;
        QVERIFY(createMessageBar(harness, context));
        QQuickItem *bar = harness.find(QStringLiteral("messageBar"));
        QVERIFY(!bar->isVisible());

        int runs = 0;
        queue.enqueue({ QStringLiteral("Could not check for updates."), QStringLiteral("RETRY"),
            [&] { ++runs; }, std::chrono::seconds(10) });
        QTRY_VERIFY(bar->isVisible());
        QCOMPARE(harness.find(QStringLiteral("messageText"))->property("text").toString(),
            QStringLiteral("Could not check for updates."));
        QQuickItem *action = harness.find(QStringLiteral("messageAction"));
        QVERIFY(action->isVisible());
        // Waits for the fade-in to finish, so the click meets a fully shown bar.
        QTRY_COMPARE(bar->opacity(), 1.0);
        harness.click(action);
        QCOMPARE(runs, 1);
        // The click on the button must be taken by the bar and not also reach the surface beneath.
        QCOMPARE(harness.root()->property("clicksBeneath").toInt(), 0);
        QTRY_VERIFY(!bar->isVisible());
    }

    // The pointer resting on a message holds it: its time stands still and
    // runs again, with a little grace, once the pointer leaves.
    void heldMessageStays_data()
    {
        QTest::addColumn<bool>("heldBeforeItShows");
        QTest::newRow("held while it shows") << false;
        QTest::newRow("held in the pause before it") << true;
    }

    void heldMessageStays()
    {
        QFETCH(bool, heldBeforeItShows);
        MessageQueue queue;
        queue.enqueue(quick(QStringLiteral("first")));
        queue.enqueue(quick(QStringLiteral("held")));
        // Either stops in the gap after the first message, when nothing is showing, or waits until
        // the second message is on screen.
        if (heldBeforeItShows)
            QTRY_VERIFY_WITH_TIMEOUT(!queue.showing(), 2000);
        else
            QTRY_COMPARE_WITH_TIMEOUT(queue.text(), QStringLiteral("held"), 2000);
        queue.setHeld(true);
        // In the row held during the pause this shows that a hold does not stop the next message
        // from appearing; it only keeps it there.
        QTRY_COMPARE_WITH_TIMEOUT(queue.text(), QStringLiteral("held"), 2000);
        // Time for a fault to show: a held message left to its own time would have gone five times over.
        QTest::qWait(300);
        QVERIFY(queue.showing());
        queue.setHeld(false);
        // The limit grows with MessageQueue::afterHold, so a longer grace needs no change here.
        QTRY_VERIFY_WITH_TIMEOUT(!queue.showing(), 2 * int(MessageQueue::afterHold.count()) + 2000);
    }

    // A click on the bar beside its button never reaches what lies beneath,
    // and hovering the bar holds the message.
    void messageBarIsASurface()
    {
        MessageQueue queue;
        ScreenContext context;
        context.setMessages(&queue);
        QmlHarness harness;
        QQuickItem *root = createMessageBar(harness, context);
        QVERIFY(root);
        int runs = 0;
        queue.enqueue({ QStringLiteral("Resumed at 0:17"), QStringLiteral("Start over"), [&] { ++runs; },
            std::chrono::seconds(30) });
        QQuickItem *bar = harness.find(QStringLiteral("messageBar"));
        QTRY_COMPARE(bar->opacity(), 1.0);

        // The mouse is moved in window coordinates, so the point on the bar is mapped to the scene
        // first.
        const QPointF onText = bar->mapToScene({ 12, bar->height() / 2 });
        QTest::mouseMove(harness.window(), onText.toPoint());
        QTRY_VERIFY(queue.held());
        // One point lies on the text at the left, the other two pixels from the top right corner,
        // so the edge of the bar is covered as well.
        for (const QPointF &at : { QPointF(12, bar->height() / 2), QPointF(bar->width() - 2, 2) })
            harness.click(bar, at);
        QCOMPARE(root->property("clicksBeneath").toInt(), 0);
        QCOMPARE(runs, 0);
        QVERIFY(queue.showing());

        QTest::mouseMove(harness.window(), QPoint(2, 2));
        QTRY_VERIFY(!queue.held());
        // The counter-check: a click away from the bar does raise the count, so the zero above was
        // not due to clicks getting lost.
        harness.click(root, QPointF(2, 2));
        QCOMPARE(root->property("clicksBeneath").toInt(), 1);
    }

    // Dialogs

    void confirm_data()
    {
        QTest::addColumn<QString>("press"); ///< a button's objectName, or "Escape"
        // Has three outcomes: true, false for Cancel, and empty when the dialog closed without a
        // choice. Callers can tell the last two apart.
        QTest::addColumn<std::optional<bool>>("answer");
        QTest::newRow("confirming button") << "confirmButton" << std::optional<bool>(true);
        QTest::newRow("Cancel") << "cancelButton" << std::optional<bool>(false);
        QTest::newRow("closed without a choice") << "Escape" << std::optional<bool>();
    }

    void confirm()
    {
        QFETCH(QString, press);
        QFETCH(std::optional<bool>, answer);

        QmlHarness harness;
        QVERIFY(createHost(harness));
        Dialogs *dialogs = hostDialogs(harness);
        // Returns while the question is still open. The answer is collected at the end with
        // testing::wait, after the dialog has been worked.
        auto asked = dialogs->confirm(QStringLiteral("Delete playlist?"),
            QStringLiteral("Delete “Night drive”?"), QStringLiteral("Delete"));
        QObject *dialog = openDialog(harness, QStringLiteral("confirmDialog"));
        QVERIFY(dialog);
        QCOMPARE(dialog->property("title").toString(), QStringLiteral("Delete playlist?"));
        QCOMPARE(buttonOf(dialog, QStringLiteral("confirmButton"))->property("text").toString(),
            QStringLiteral("Delete"));
        // This label is not among the arguments of confirm(); the dialog supplies it.
        QCOMPARE(buttonOf(dialog, QStringLiteral("cancelButton"))->property("text").toString(),
            QStringLiteral("Cancel"));
        if (press == QLatin1String("Escape"))
            QTest::keyClick(harness.window(), Qt::Key_Escape);
        else
            harness.click(buttonOf(dialog, press));
        QCOMPARE(testing::wait(std::move(asked)), answer);
    }

    void prompt_data()
    {
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<QString>("finish"); ///< "continue", "enter" or "cancel"
        QTest::addColumn<std::optional<QString>>("answer");
        // The blanks before, inside and after the text must come back untouched, as they may be
        // part of a password.
        QTest::newRow("hidden, Continue")
            << true << "continue" << std::optional<QString>(QStringLiteral(" pa ss "));
        QTest::newRow("shown, Enter")
            << false << "enter" << std::optional<QString>(QStringLiteral(" pa ss "));
        QTest::newRow("hidden, Enter")
            << true << "enter" << std::optional<QString>(QStringLiteral(" pa ss "));
        // Text is typed in this row too, yet the answer must be empty and not the typed text.
        QTest::newRow("Cancel") << true << "cancel" << std::optional<QString>();
    }

    void prompt()
    {
        QFETCH(bool, hidden);
        QFETCH(QString, finish);
        QFETCH(std::optional<QString>, answer);

        QmlHarness harness;
        QVERIFY(createHost(harness));
        auto asked = hostDialogs(harness)->prompt(
            QStringLiteral("Change password"), QStringLiteral("Current password"), hidden);
        QObject *dialog = openDialog(harness, QStringLiteral("promptDialog"));
        QVERIFY(dialog);
        QQuickItem *field = dialog->findChild<QQuickItem *>(QStringLiteral("promptField"));
        QVERIFY(field);
        // Key presses are sent to the window and go to whichever item has focus, so typing any
        // earlier could lose characters.
        QTRY_VERIFY(field->hasActiveFocus());
        QCOMPARE(field->property("label").toString(), QStringLiteral("Current password"));
        // The outlined field of every form, not the toolkit's underlined one.
        QVERIFY(QByteArray(field->metaObject()->className()).startsWith("LoginField"));
        QCOMPARE(field->property("echoMode").toInt(), hidden ? 2 : 0); // Password : Normal
        // Looping over a QByteArray gives the seven characters only; looping over the bare literal
        // would also send its terminating null.
        for (const char character : QByteArray(" pa ss "))
            QTest::keyClick(harness.window(), character);
        // The only change after typing is the field being emptied on close.
        QSignalSpy fieldChanges(field, SIGNAL(textChanged()));
        if (finish == QLatin1String("enter")) {
            QTest::keyClick(harness.window(), Qt::Key_Return);
        } else {
            harness.click(buttonOf(dialog,
                finish == QLatin1String("cancel") ? QStringLiteral("cancelButton")
                                                  : QStringLiteral("continueButton")));
        }
        QCOMPARE(testing::wait(std::move(asked)), answer);
        // The spy was attached after typing, so the seven key presses are not counted. Exactly one
        // change means the field was emptied once, so the typed text does not linger in it.
        QCOMPARE(fieldChanges.count(), 1);
        // A closed dialog is removed, not kept hidden for reuse. Removal may come a little after
        // the answer, hence the polling.
        QTRY_VERIFY(!harness.root()->findChild<QObject *>(QStringLiteral("promptDialog")));
    }

    void overlappingRequestsGetTheirOwnDialogs()
    {
        QmlHarness harness;
        QVERIFY(createHost(harness));
        auto *dialogs = hostDialogs(harness);
        auto first = dialogs->prompt(QStringLiteral("First"), QStringLiteral("A"), false);
        auto second = dialogs->prompt(QStringLiteral("Second"), QStringLiteral("B"), false);
        // Both dialogs carry the same object name, so finding two shows that the second request
        // neither replaced the first nor waited for it.
        QTRY_COMPARE(harness.root()->findChildren<QObject *>(QStringLiteral("promptDialog")).size(), 2);
        QCOMPARE(qobject_cast<QmlDialogs *>(dialogs)->openRequests(), 2);
    }

    void windowGoingAwayAnswersNothing()
    {
        // Held by pointer so that the window can be destroyed while the request is still waiting.
        auto harness = std::make_unique<QmlHarness>();
        QVERIFY(createHost(*harness));
        auto asked = hostDialogs(*harness)->confirm(
            QStringLiteral("Sign out?"), QString(), QStringLiteral("Sign out"));
        // Makes sure the dialog is really open, so the window goes away under a question already
        // on screen.
        QVERIFY(openDialog(*harness, QStringLiteral("confirmDialog")));
        harness.reset();
        // The request must finish, not hang, and with an empty answer, which a caller cannot
        // mistake for Cancel.
        QCOMPARE(testing::wait(std::move(asked)), std::optional<bool>());
    }

    void fileAnswerIsALocalPath_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<std::optional<QString>>("path");
        // The space in the name checks that the path is not handed back in its URL-encoded form.
        QTest::newRow("a chosen file") << QVariant(QUrl::fromLocalFile(QStringLiteral("/music/set one.mp3")))
                                       << std::optional<QString>(QStringLiteral("/music/set one.mp3"));
        QTest::newRow("cancelled") << QVariant() << std::optional<QString>();
        // A remote URL has no local path, so it gives the same empty answer as cancelling.
        QTest::newRow("not a local file")
            << QVariant(QUrl(QStringLiteral("https://example.com/a.mp3"))) << std::optional<QString>();
    }

    void fileAnswerIsALocalPath()
    {
        QFETCH(QVariant, answer);
        QFETCH(std::optional<QString>, path);
        // There is no host here: the test takes its place, catching the request signal and
        // replying through answer().
        QmlDialogs dialogs;
        QSignalSpy requested(&dialogs, &QmlDialogs::openFileRequested);
        auto asked
            = dialogs.openFile(QStringLiteral("Choose audio"), { QStringLiteral("Audio (*.mp3 *.wav)") });
        // The signal is emitted during openFile() itself, so the spy has to exist before the call
        // and no waiting is needed.
        QCOMPARE(requested.size(), 1);
        QCOMPARE(
            requested.first().at(2).toStringList(), QStringList { QStringLiteral("Audio (*.mp3 *.wav)") });
        // The first signal argument identifies the request and must be passed back, so that the
        // reply reaches the right caller.
        dialogs.answer(requested.first().first().toInt(), answer);
        QCOMPARE(testing::wait(std::move(asked)), path);
    }

private:
    // The DialogHost is the root item itself, which hostDialogs() relies on when it reads the
    // property from the root.
    static QQuickItem *createHost(QmlHarness &harness)
    {
        return harness.create(R"(
            import QtQuick
            import Vorsai
            DialogHost { anchors.fill: parent })");
    }

    // Call only after createHost() has succeeded, since it reads from the root item created there.
    static Dialogs *hostDialogs(QmlHarness &harness)
    {
        return harness.root()->property("dialogs").value<Dialogs *>();
    }
};

QTEST_MAIN(TestAppWindow)
#include "test_app_window.moc"
