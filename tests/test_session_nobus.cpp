/*
 * Saves a token pair through a SessionStore that has both a keychain and a file backend while no
 * session bus is reachable, then reads and clears it through a second store on the same path. The
 * file on disk is the only state the two stores share, so saving, loading and clearing must run in
 * that order.
 */
#include "Requirements.h"
#include "TaskRunner.h"
#include "session/FileTokenBackend.h"
#include "session/KeychainTokenBackend.h"
#include "session/SessionStore.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestSessionNoBus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // With a bus the real store would answer, and it would be the user's.
        if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")
            || !qEnvironmentVariableIsEmpty("DISPLAY"))
            VORSAI_SKIP_WITHOUT("an environment without a session bus (ctest provides one)");
    }

    void tokensLandInTheOwnerOnlyFile()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("session.json"));
        const auto storeForOneRun = [&] {
            return std::make_unique<SessionStore>(
                std::make_unique<KeychainTokenBackend>(), std::make_unique<FileTokenBackend>(file));
        };

        const auto firstRun = storeForOneRun();
        testing::wait(firstRun->save(QStringLiteral("access-f1"), QStringLiteral("refresh-f1")));
        QCOMPARE(firstRun->place(), SessionStore::Place::File);
        QVERIFY(QFile::exists(file));
        // Qt can report the current user's rights as User flags beside the Owner ones, so those
        // are masked off; a group or other bit would still fail the comparison.
        QCOMPARE(QFileInfo(file).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner);

        const auto secondRun = storeForOneRun();
        QCOMPARE(testing::wait(secondRun->load()),
            (SessionTokens { QStringLiteral("access-f1"), QStringLiteral("refresh-f1") }));
        testing::wait(secondRun->clear());
        QVERIFY(!QFile::exists(file));
    }
};

VORSAI_TEST_GUILESS_MAIN(TestSessionNoBus)
#include "test_session_nobus.moc"
