// The update check: version comparison, the silent and manual checks of the
// shell, and which download addresses reach the system's launcher.
#include "DroppedAnswer.h"
#include "FakeBrowser.h"
#include "ScreenWorld.h"
#include "TaskRunner.h"
#include "models/UpdateRelease.h"
#include "ui/shell/ShellState.h"
#include "ui/shell/UpdateCheck.h"
#include "ui/widgets/WebLink.h"

#include <QSignalSpy>
#include <QTest>

namespace {

/// A shell state against the FakeService, with a browser stand-in.
struct World : ScreenWorld
{
    // Declared before the state, so it is built first and destroyed after it; the context keeps
    // just a pointer to it.
    FakeBrowser browser;
    ShellState state;
    // The spies connect to the inherited message queue and to the state above, so they must stay
    // declared after the state. They record from construction on, so counts start at 0 in a new
    // World.
    QSignalSpy shownMessages { &messages, &MessageQueue::enqueued };
    QSignalSpy notices { &state, &ShellState::updateAnnounced };
    QSignalSpy dialogs { &state, &ShellState::updateDialogRequested };

    World()
    {
        context.setLauncher(&browser);
        state.setContext(&context);
    }

    // Scripts what the service says to the checks that follow. Calling it again in mid-test
    // changes the answer, which is how a test lets a later version appear.
    void answer(const Json &release)
    {
        service.onApi("windows-update.php", ScriptedAnswer::json(200, release));
    }
    // Returns when the check has run to its end, so a test can read the spies on the next line
    // without waiting.
    void check(bool silent) { testing::wait(state.checkForUpdatesAsync(silent)); }
};

Json release(const QString &version, const QString &url = QStringLiteral("https://vorsai.example/setup.exe"))
{
    return { { "latest_version", version.toStdString() }, { "release_notes", "Faster start." },
        { "download_url", url.toStdString() } };
}

} // namespace

// Qt Test runs the private slots as tests; a slot whose name ends in _data fills the rows for the
// slot of the same name, which then runs once per row.
class UpdateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void versionParts_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QList<qint64>>("parts");
        QTest::newRow("plain") << "1.10.2" << QList<qint64> { 1, 10, 2 };
        QTest::newRow("suffix after a dash") << "2.0-beta" << QList<qint64> { 2, 0 };
        QTest::newRow("suffix glued on") << "1.8.0rc1" << QList<qint64> { 1, 8, 0 };
        // Only the digits at the start of a piece count. "v1" starts with none, so it reads as 0
        // and not as 1, while the 9 after the dot is read as usual.
        QTest::newRow("leading letter empties the piece") << "v1.9" << QList<qint64> { 0, 9 };
        // The text splits at the dots into "1", "", "3" and "", and an empty piece reads as 0.
        // Dropping the empty ones would move the 3 from third place to second.
        QTest::newRow("empty pieces stay pieces") << "1..3." << QList<qint64> { 1, 0, 3, 0 };
        QTest::newRow("empty text") << "" << QList<qint64> { 0 };
        // The first piece has 20 digits, while the largest qint64 has 19. The piece becomes 0 and
        // the next one is still read.
        QTest::newRow("beyond 64 bits reads as 0") << "99999999999999999999.1" << QList<qint64> { 0, 1 };
    }

    void versionParts()
    {
        QFETCH(QString, version);
        QFETCH(QList<qint64>, parts);
        QCOMPARE(updates::versionParts(version), parts);
    }

    // isNewer() takes just the candidate and compares it with the program's own version. The rows
    // hold while that version is 1.8.0: a new version number means going through them again.
    void isNewer_data()
    {
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<bool>("newer");
        QTest::newRow("the same") << "1.8.0" << false;
        // A missing part counts as 0, so 1.8 equals 1.8.0 and is not newer.
        QTest::newRow("two parts") << "1.8" << false;
        QTest::newRow("a fourth part never counts") << "1.8.0.9" << false;
        // The first part that differs decides: 7 is below 8, so the patch of 12 is not looked at.
        QTest::newRow("older minor, larger patch") << "1.7.12" << false;
        // Parts compare as numbers. Compared as text, "10" would sort before "8" and this update
        // would go unseen.
        QTest::newRow("minor 10 is after minor 8") << "1.10.0" << true;
        QTest::newRow("major only") << "2" << true;
        // The suffix is dropped before comparing, so this counts as 1.8.1, which is after 1.8.0.
        QTest::newRow("pre-release of the next patch") << "1.8.1-beta" << true;
        // The parts are 0 and 9, as in versionParts(), so the major 0 loses to 1 although 1.9
        // would win.
        QTest::newRow("leading letter") << "v1.9" << false;
        QTest::newRow("older major") << "0.99.99" << false;
    }

    void isNewer()
    {
        QFETCH(QString, candidate);
        QFETCH(bool, newer);
        QCOMPARE(updates::isNewer(candidate), newer);
    }

    // Runs five checks against one state, since the silence depends on the version that the state
    // remembers from its last announcement.
    void silentCheckAnnouncesEachVersionOnce()
    {
        World world;
        // The blanks around the version show where it is trimmed: the notice and the remembered
        // version are without them, the release handed on keeps them.
        world.answer(release(QStringLiteral("  1.9.0 ")));
        world.check(true);
        QCOMPARE(world.notices.size(), 1);
        QCOMPARE(world.notices.at(0).at(0).toString(), QStringLiteral("New Vorsai update available: v1.9.0"));
        // The dialog shows the version as it came.
        QCOMPARE(
            world.notices.at(0).at(1).value<UpdateRelease>().latestVersion(), QStringLiteral("  1.9.0 "));
        QCOMPARE(world.state.lastAnnouncedVersion(), QStringLiteral("1.9.0"));

        // The service still offers 1.9.0, which equals the remembered version, so the count of
        // notices stays at 1.
        world.check(true);
        QCOMPARE(world.notices.size(), 1);

        // A manual check in between still answers, and does not reset the silence.
        world.check(false);
        QCOMPARE(world.dialogs.size(), 1);
        world.check(true);
        QCOMPARE(world.notices.size(), 1);

        // A later version is announced again.
        world.answer(release(QStringLiteral("1.9.1")));
        // 1.9.1 differs from the remembered 1.9.0, so this check announces again.
        world.check(true);
        QCOMPARE(world.notices.size(), 2);
        // Four silent checks and one manual one make five requests. A version already announced
        // silences the notice, not the question to the service.
        QCOMPARE(world.service.apiRequests("windows-update.php").size(), 5);
        QVERIFY(world.shownMessages.isEmpty());
    }

    void silentCheckIsQuietOtherwise_data()
    {
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::newRow("up to date") << ScriptedAnswer::json(200, release(QStringLiteral("1.8.0")));
        QTest::newRow("no version") << ScriptedAnswer::json(200, Json::object());
        QTest::newRow("refused") << ScriptedAnswer::json(500, { { "error", "Down for maintenance" } });
        QTest::newRow("no connection") << ScriptedAnswer::dropped();
    }

    // A silent check that finds nothing newer, or fails, leaves no trace for the user. The
    // remembered version stays empty too, so a later release can still be announced.
    void silentCheckIsQuietOtherwise()
    {
        QFETCH(ScriptedAnswer, answer);
        World world;
        world.service.onApi("windows-update.php", answer);
        world.check(true);
        QVERIFY(world.shownMessages.isEmpty());
        QVERIFY(world.notices.isEmpty());
        QVERIFY(world.dialogs.isEmpty());
        QCOMPARE(world.state.lastAnnouncedVersion(), QString());
    }

    void manualOutcomes_data()
    {
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::addColumn<bool>("dialog");
        // An empty message in a row means that no message is expected.
        QTest::addColumn<QString>("message");
        QTest::newRow("newer: the dialog")
            << ScriptedAnswer::json(200, release(QStringLiteral("1.10.0"))) << true << QString();
        QTest::newRow("the same version") << ScriptedAnswer::json(200, release(QStringLiteral("1.8.0")))
                                          << false << "Vorsai is up to date.";
        QTest::newRow("version absent")
            << ScriptedAnswer::json(200, { { "download_url", "https://x.example/" } }) << false
            << "Vorsai is up to date.";
        QTest::newRow("version null") << ScriptedAnswer::json(200, { { "latest_version", nullptr } }) << false
                                      << "Vorsai is up to date.";
        QTest::newRow("version blank")
            << ScriptedAnswer::json(200, release(QStringLiteral("  "))) << false << "Vorsai is up to date.";
        QTest::newRow("refused") << ScriptedAnswer::json(503, { { "error", "Maintenance" } }) << false
                                 << "Could not check for updates: Maintenance";
        // The status is 200 but the body is not JSON, so the check counts as failed instead of as
        // "up to date".
        QTest::newRow("not JSON") << ScriptedAnswer::raw(200, "text/html", "<p>hi</p>") << false
                                  << "Could not check for updates: The server returned an invalid response.";
    }

    // A manual check ends in one visible result: the dialog for a newer version, or else one
    // message. It does not use the notice of the silent check.
    void manualOutcomes()
    {
        QFETCH(ScriptedAnswer, answer);
        QFETCH(bool, dialog);
        QFETCH(QString, message);
        World world;
        world.service.onApi("windows-update.php", answer);
        world.check(false);
        QCOMPARE(world.dialogs.size(), dialog ? 1 : 0);
        QCOMPARE(world.shownMessages.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(world.shownMessages.at(0).at(0).toString(), message);
        QVERIFY(world.notices.isEmpty());
        // Holds for the row with 1.10.0 too: showing the dialog does not mark a version as
        // announced, so a silent check can still announce it.
        QCOMPARE(world.state.lastAnnouncedVersion(), QString());
        // The release check goes out without the user's token.
        QVERIFY(!world.service.apiRequests("windows-update.php").at(0).hasHeader("Authorization"));
    }

    // Kept apart from manualOutcomes() because the text after the prefix is not fixed here; the
    // test asks just that some reason follows it.
    void manualCheckWithoutConnectionNamesTheFailure()
    {
        World world;
        world.service.onApi("windows-update.php", ScriptedAnswer::dropped());
        world.check(false);
        QCOMPARE(world.shownMessages.size(), 1);
        QVERIFY(world.shownMessages.at(0).at(0).toString().startsWith(
            QStringLiteral("Could not check for updates: ")));
        QVERIFY(world.shownMessages.at(0).at(0).toString().size()
            > QStringLiteral("Could not check for updates: ").size());
    }

    // Uses a plain ScreenWorld and a state on the heap, because the state has to go while the rest
    // of the world stays and receives the answer.
    void answerForAShellThatIsGoneIsDropped()
    {
        ScreenWorld world;
        // The 200 ms leave time to delete the state after the request has arrived and before its
        // answer is sent.
        world.service.onApi(
            "windows-update.php", ScriptedAnswer::json(200, release(QStringLiteral("2.0"))).after(200));
        auto *state = new ShellState;
        state->setContext(&world.context);
        QSignalSpy messages(&world.messages, &MessageQueue::enqueued);
        state->checkForUpdates(false);
        // Without this wait the state could be deleted before the request is out, and no late
        // answer would be tested.
        QVERIFY(world.service.waitForRequests(1));
        // Created before the delete, so it is already listening when the dropped answer is logged.
        const LogLines log("vorsai.screens");
        delete state; // the answer arrives and finds nobody: no dialog, no message
        // The log line proves that the answer has come in. Only after that does a message count of
        // 0 mean anything.
        QTRY_COMPARE(log.lines(), QStringList { droppedAnswer });
        QCOMPARE(messages.size(), 0);
    }

    void releaseFields()
    {
        // The version comes as a JSON number and reads as the text "2".
        const UpdateRelease withNotes = UpdateRelease::fromJson(
            { { "latest_version", 2 }, { "release_notes", "Line one\nLine two" }, { "download_url", " " } });
        QCOMPARE(withNotes.latestVersion(), QStringLiteral("2"));
        QVERIFY(withNotes.hasReleaseNotes());
        QVERIFY(!withNotes.hasDownloadUrl()); // blanks only: "Download Update" is disabled

        // Notes of nothing but white space and a null address count as absent, and a missing
        // version reads as empty text.
        const UpdateRelease bare
            = UpdateRelease::fromJson({ { "release_notes", " \n\t" }, { "download_url", nullptr } });
        QVERIFY(!bare.hasReleaseNotes());
        QVERIFY(!bare.hasDownloadUrl());
        QCOMPARE(bare.latestVersion(), QString());
    }

    // Only web addresses from the service reach the system's launcher: any
    // other scheme could start a local program.
    void downloadAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://vorsai.example/download/Vorsai-1.9.0.exe" << true;
        QTest::newRow("http") << "http://vorsai.example/setup.exe" << true;
        // Schemes are case-insensitive, so capitals must not turn a web address away.
        QTest::newRow("scheme in capitals") << "HTTPS://vorsai.example/setup.exe" << true;
        QTest::newRow("a local file") << "file:///C:/Windows/System32/calc.exe" << false;
        QTest::newRow("a custom handler") << "ms-settings:windowsupdate" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        // An address without a scheme is refused; it is not completed to a web address.
        QTest::newRow("no scheme") << "vorsai.example/setup.exe" << false;
        QTest::newRow("does not parse") << "https://vorsai example/%zz" << false;
        QTest::newRow("blank") << "   " << false;
        QTest::newRow("empty") << "" << false;
    }

    void downloadAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        World world;
        // The address takes the way of a real answer, through the JSON of a release, before
        // openDownload() judges it.
        const UpdateRelease update = UpdateRelease::fromJson(release(QStringLiteral("1.9.0"), address));
        QCOMPARE(world.state.openDownload(update), opened);
        QCOMPARE(world.browser.opened.size(), opened ? 1 : 0);
        // QUrl lower-cases the scheme, and both sides are lower-cased in full, so the row in
        // capitals compares by its address and not by its case.
        if (opened)
            QCOMPARE(world.browser.opened.at(0).toString(QUrl::FullyEncoded).toLower(),
                QUrl(address).toString(QUrl::FullyEncoded).toLower());
    }

    void launcherThatCannotOpenIsReported()
    {
        FakeBrowser browser;
        browser.opens = false;
        QVERIFY(!links::openWebAddress(&browser, QStringLiteral("https://vorsai.example/")));
        // The launcher was asked once, so the false above is its own refusal and not a rejected
        // address.
        QCOMPARE(browser.opened.size(), 1);
        // Without a launcher the call also returns false, and does not crash.
        QVERIFY(!links::openWebAddress(nullptr, QStringLiteral("https://vorsai.example/")));
    }
};

// No window is needed here, so the test runs on a QCoreApplication. The moc file has to be
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(UpdateTest)
#include "test_update.moc"
