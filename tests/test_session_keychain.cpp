/*
 * Runs the keychain backend, and a SessionStore built on it, against a real keyring. main() first
 * makes sure of a private keyring session by replacing the process with a runner, and only then
 * starts the tests. Keyring entries outlive the objects that wrote them, so both tests end by
 * removing theirs.
 */
#include "TaskRunner.h"
#include "session/FileTokenBackend.h"
#include "session/KeychainTokenBackend.h"
#include "session/SessionStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <qt6keychain/keychain.h>
#include <unistd.h>
#include <vector>

namespace {

const SessionTokens stored { QStringLiteral("access-k1"), QStringLiteral("refresh-k1") };
const SessionTokens renewed { QStringLiteral("access-k2"), QStringLiteral("refresh-k2") };

/// An entry of the service "Vorsai" read straight through QtKeychain, to see
/// where the backend put it.
QString entry(const QString &key)
{
    QKeychain::ReadPasswordJob job(QStringLiteral("Vorsai"));
    // QtKeychain jobs delete themselves after finishing by default, which would be fatal for one
    // on the stack.
    job.setAutoDelete(false);
    job.setKey(key);
    // The spy has to be connected before start(), or an early signal could be missed.
    QSignalSpy finished(&job, &QKeychain::Job::finished);
    job.start();
    // After ten seconds without an answer the marker is returned. It equals neither a token nor an
    // empty string, so a timeout cannot pass for a missing entry.
    if (!finished.wait(10000))
        return QStringLiteral("<no answer>");
    // Any error, a missing entry included, gives a null string.
    return job.error() == QKeychain::NoError ? job.textData() : QString();
}

// A new store over the same file stands for a new run of the program. The caller owns the returned
// object.
SessionStore *storeWithFileIn(const QTemporaryDir &folder)
{
    return new SessionStore(std::make_unique<KeychainTokenBackend>(),
        std::make_unique<FileTokenBackend>(folder.filePath(QStringLiteral("session.json"))));
}

} // namespace

class TestSessionKeychain : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void backendKeepsOneEntryPerToken()
    {
        KeychainTokenBackend vault;
        testing::wait(vault.write(stored));
        QCOMPARE(entry(QStringLiteral("access_token")), stored.accessToken);
        QCOMPARE(entry(QStringLiteral("refresh_token")), stored.refreshToken);
        QCOMPARE(testing::wait(vault.read()), stored);

        testing::wait(vault.erase());
        QCOMPARE(testing::wait(vault.read()), SessionTokens {});
        testing::wait(vault.erase()); // nothing left to remove: no failure
    }

    void storeKeepsTheSessionInTheVaultAcrossRuns()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("session.json"));
        testing::wait(FileTokenBackend(file).write(stored)); // from a run without a keyring

        std::unique_ptr<SessionStore> firstRun(storeWithFileIn(folder));
        testing::wait(firstRun->save(renewed.accessToken, renewed.refreshToken));
        QCOMPARE(firstRun->place(), SessionStore::Place::Vault);
        QVERIFY2(!QFile::exists(file), "a token stayed in the file although the vault holds the session");

        // This object knows nothing of the first store's choice, so it has to find the session in
        // the keyring by itself.
        std::unique_ptr<SessionStore> secondRun(storeWithFileIn(folder));
        QCOMPARE(testing::wait(secondRun->load()), renewed);
        testing::wait(secondRun->clear());

        std::unique_ptr<SessionStore> thirdRun(storeWithFileIn(folder));
        QCOMPARE(testing::wait(thirdRun->load()), SessionTokens {});
        QCOMPARE(entry(QStringLiteral("access_token")), QString());
    }
};

int main(int argc, char *argv[])
{
    // Never against the keyring of the user who runs the test: outside the
    // private session, start again inside one.
    if (!qEnvironmentVariableIsSet("VORSAI_PRIVATE_KEYRING")) {
        // The runner becomes the first argument and the whole original command line follows: "test
        // -v" turns into runner, "test", "-v" and the closing null pointer that execv needs. The
        // cast only satisfies the signature; execv does not change the strings.
        std::vector<char *> arguments { const_cast<char *>(VORSAI_PRIVATE_KEYRING_RUNNER) };
        arguments.insert(arguments.end(), argv, argv + argc);
        arguments.push_back(nullptr);
        // execv returns only on failure, so the lines below are the error path. The environment
        // variable must be set when the program starts again, or it would end up here once more.
        execv(VORSAI_PRIVATE_KEYRING_RUNNER, arguments.data());
        std::perror("test_session_keychain: cannot start " VORSAI_PRIVATE_KEYRING_RUNNER);
        return 1;
    }
    QCoreApplication application(argc, argv);
    TestSessionKeychain test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_session_keychain.moc"
