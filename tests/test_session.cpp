/*
 * Checks where a session's pair of tokens is kept: in a vault, or in an owner-only file when the
 * vault refuses. The first tests drive the file backend alone, for its permissions, absent or
 * damaged content and a full disk. The others go through SessionStore, which chooses the place at
 * the first save and keeps to it for its lifetime. As load prefers the file when both places hold
 * tokens, a save or clear must also deal with the place it does not use, or an old session would
 * come back.
 */
#include "FileSizeLimit.h"
#include "MemoryTokenBackend.h"
#include "SessionTokensText.h"
#include "TaskRunner.h"
#include "session/FileTokenBackend.h"
#include "session/SessionStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr QFileDevice::Permissions ownerReadWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

/// Permissions as the system sees them (Qt adds the "User" flags of the
/// running user to the "Owner" ones).
QFileDevice::Permissions systemPermissions(const QString &path)
{
    // Keeps the group and other flags in the result, so a file left at 0644 differs from the
    // expected 0600.
    return QFileInfo(path).permissions()
        & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
            | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
            | QFileDevice::WriteOther | QFileDevice::ExeOther);
}

// Two pairs that differ in both tokens, so a comparison shows which save a place holds.
const SessionTokens stored { QStringLiteral("access-1"), QStringLiteral("refresh-1") };
const SessionTokens renewed { QStringLiteral("access-2"), QStringLiteral("refresh-2") };

/// A store over an in-memory vault and a real file in a temporary folder.
struct Fixture
{
    // The order of the members matters: store is built from vault and from filePath(), which reads
    // folder, so both must exist before it.
    QTemporaryDir folder;
    // Owned by store through the unique_ptr below. The bare pointer lets tests look into the vault
    // and make it fail, and must not be deleted.
    MemoryTokenBackend *vault = new MemoryTokenBackend;
    SessionStore store { std::unique_ptr<TokenBackend>(vault),
        std::make_unique<FileTokenBackend>(filePath()) };

    // The config folder does not exist at first, so the first write has to create it.
    [[nodiscard]] QString filePath() const { return folder.filePath(QStringLiteral("config/session.json")); }
    // Reads through a second backend on the same path, so it reports what is on disk and not what
    // the store believes. The temporary lives until the wait has ended.
    [[nodiscard]] SessionTokens inFile() const { return testing::wait(FileTokenBackend(filePath()).read()); }
    void putInFile(const SessionTokens &tokens) const
    {
        testing::wait(FileTokenBackend(filePath()).write(tokens));
    }
};

} // namespace

class TestSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fileIsOwnerOnlyAndReadsBack()
    {
        QTemporaryDir folder;
        // Two folder levels are missing here, and the write must create both.
        const QString path = folder.filePath(QStringLiteral("new/folder/session.json"));
        FileTokenBackend file(path);
        testing::wait(file.write(stored));
        QCOMPARE(systemPermissions(path), ownerReadWrite);
        // A folder needs the execute flag to be entered, so owner-only means 0700 for it and 0600
        // for the file.
        QCOMPARE(systemPermissions(QFileInfo(path).path()), ownerReadWrite | QFileDevice::ExeOwner);
        QCOMPARE(testing::wait(file.read()), stored);
    }

    // A file and folder left open to others (copied in, restored from a
    // backup) are made owner-only when the file is next read or written.
    void openedUpFileIsMadePrivateAgain_data()
    {
        QTest::addColumn<bool>("folderOpenedToo");
        QTest::addColumn<bool>("writing");
        QTest::newRow("the file, on writing") << false << true;
        QTest::newRow("the file and its folder, on reading") << true << false;
        QTest::newRow("the file and its folder, on writing") << true << true;
    }
    void openedUpFileIsMadePrivateAgain()
    {
        QFETCH(bool, folderOpenedToo);
        QFETCH(bool, writing);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Vorsai/session.json"));
        FileTokenBackend file(path);
        testing::wait(file.write(stored));
        const auto open = QFileDevice::ReadGroup | QFileDevice::ReadOther;
        // Makes the file 0644, and the folder 0744 in the rows that ask for it.
        QFile::setPermissions(path, ownerReadWrite | open);
        if (folderOpenedToo)
            QFile::setPermissions(QFileInfo(path).path(), ownerReadWrite | QFileDevice::ExeOwner | open);
        if (writing)
            testing::wait(file.write(renewed));
        else
            QCOMPARE(testing::wait(file.read()), stored);
        QCOMPARE(systemPermissions(path), ownerReadWrite);
        QCOMPARE(systemPermissions(QFileInfo(path).path()), ownerReadWrite | QFileDevice::ExeOwner);
        // Tightening the permissions must not cost the content: the pair is the old one after
        // reading, the new one after writing.
        QCOMPARE(testing::wait(file.read()), writing ? renewed : stored);
    }

    void fileEraseAndAbsence()
    {
        QTemporaryDir folder;
        FileTokenBackend file(folder.filePath(QStringLiteral("session.json")));
        // An absent file is an empty pair and not a failure, as it is the normal state before the
        // first save.
        QCOMPARE(testing::wait(file.read()), SessionTokens {});
        testing::wait(file.erase()); // nothing there: no failure
        testing::wait(file.write(stored));
        testing::wait(file.erase());
        QVERIFY(!QFile::exists(file.path()));
    }

    void damagedFileFailsToRead()
    {
        QTemporaryDir folder;
        FileTokenBackend file(folder.filePath(QStringLiteral("session.json")));
        QFile damaged(file.path());
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // JSON cut off in the middle. The backend reports it as a failure, so that it can be told
        // from an absent file.
        damaged.write("{\"access_token\": ");
        damaged.close();
        const auto failure = testing::failureOf<std::runtime_error>(file.read());
        QVERIFY(failure);
        QVERIFY(QString::fromUtf8(failure->what()).contains(QLatin1String("damaged")));
    }

    // The disk fills up while the new file is written: the last session must
    // stay whole in the old file, and the write must fail.
    void writeOnAFullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("bytesThatFit");
        QTest::newRow("nothing fits") << 0;
        // The renewed tokens alone take 8 + 9 = 17 characters, so 12 bytes can never hold them and
        // the write stops partway.
        QTest::newRow("a part fits") << 12;
    }
    void writeOnAFullDiskKeepsTheOldFile()
    {
        QFETCH(int, bytesThatFit);
        QTemporaryDir folder;
        FileTokenBackend file(folder.filePath(QStringLiteral("session.json")));
        testing::wait(file.write(stored));
        std::optional<std::runtime_error> failure;
        {
            // The limit ends with this block, before the file is read back and results are
            // printed.
            const testing::FileSizeLimit fullDisk(bytesThatFit);
            failure = testing::failureOf<std::runtime_error>(file.write(renewed));
        }
        QVERIFY(failure);
        const QString reason = QString::fromUtf8(failure->what());
        QVERIFY2(reason.startsWith(QLatin1String("Could not write ")), qPrintable(reason));
        // It says why, not the text of a device that knows of no error.
        QVERIFY2(!reason.endsWith(QFile().errorString()), qPrintable(reason));
        // The reason may end up in front of the user or in a log, so it must not contain the
        // tokens.
        QVERIFY(!reason.contains(renewed.accessToken) && !reason.contains(renewed.refreshToken));
        QCOMPARE(testing::wait(file.read()), stored);
        // The failed attempt must not leave its partial file beside the old one.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList { QStringLiteral("session.json") });
    }

    void saveGoesToTheVaultAndEmptiesTheFile()
    {
        Fixture fixture;
        fixture.putInFile(stored); // left by an earlier run without a vault
        testing::wait(fixture.store.save(renewed.accessToken, renewed.refreshToken));
        QCOMPARE(fixture.vault->tokens, renewed);
        // The file must go once the vault has the new pair. Load prefers the file, so the old
        // tokens in it would otherwise win at the next start.
        QVERIFY(!QFile::exists(fixture.filePath()));
        QCOMPARE(fixture.store.place(), SessionStore::Place::Vault);
    }

    void refusedVaultFallsBackToTheFileForTheProcess()
    {
        Fixture fixture;
        fixture.vault->tokens = renewed; // half a pair, or an older session
        fixture.vault->writeFailure = QStringLiteral("Cannot create an item in a locked collection");
        testing::wait(fixture.store.save(stored.accessToken, stored.refreshToken));
        QCOMPARE(fixture.inFile(), stored);
        // Writing is refused but erasing works, so the vault is emptied. Its old pair would
        // otherwise be loaded once the file is gone.
        QCOMPARE(fixture.vault->tokens, SessionTokens {});
        QCOMPARE(systemPermissions(fixture.filePath()), ownerReadWrite);
        QCOMPARE(fixture.store.place(), SessionStore::Place::File);

        // The choice holds: the vault is not asked again, even once it would answer.
        fixture.vault->writeFailure.reset();
        testing::wait(fixture.store.save(renewed.accessToken, renewed.refreshToken));
        // The one write is the refused attempt from the first save; a second would mean that the
        // vault was asked again.
        QCOMPARE(fixture.vault->writes, 1);
        QCOMPARE(fixture.inFile(), renewed);
    }

    void vaultThatWorkedEarlierIsNotLeftForTheFile()
    {
        Fixture fixture;
        // This success settles on the vault, so the refusal below has to surface as an error and
        // not move the session to the file.
        testing::wait(fixture.store.save(stored.accessToken, stored.refreshToken));
        fixture.vault->writeFailure = QStringLiteral("The user denied access");
        const auto failure = testing::failureOf<SessionStoreError>(
            fixture.store.save(renewed.accessToken, renewed.refreshToken));
        QVERIFY(failure);
        QCOMPARE(QString::fromUtf8(failure->what()),
            QStringLiteral("Could not save your session: The user denied access"));
        QVERIFY(!QFile::exists(fixture.filePath()));
    }

    void saveFailsWhenNeitherPlaceTakesTheTokens()
    {
        QTemporaryDir folder;
        QFile blocker(folder.filePath(QStringLiteral("config")));
        // With a plain file of that name in the way, the config folder cannot be created and the
        // file backend must fail as well.
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();
        auto *vault = new MemoryTokenBackend;
        vault->tokens = renewed; // the last session, found at start
        vault->writeFailure = QStringLiteral("locked");
        SessionStore store(std::unique_ptr<TokenBackend>(vault),
            std::make_unique<FileTokenBackend>(folder.filePath(QStringLiteral("config/session.json"))));
        const auto failure
            = testing::failureOf<SessionStoreError>(store.save(stored.accessToken, stored.refreshToken));
        QVERIFY(failure);
        QVERIFY(
            QString::fromUtf8(failure->what()).startsWith(QLatin1String("Could not save your session: ")));
        QVERIFY(!QString::fromUtf8(failure->what()).contains(stored.accessToken));
        // The vault is emptied only after the file has taken the new pair. Here it has not, so the
        // last session stays usable.
        QCOMPARE(vault->tokens, renewed); // a failed save removes nothing
    }

    void load_data()
    {
        QTest::addColumn<SessionTokens>("vault");
        QTest::addColumn<bool>("vaultReadable");
        QTest::addColumn<SessionTokens>("file");
        QTest::addColumn<SessionTokens>("loaded");

        QTest::newRow("nothing anywhere") << SessionTokens {} << true << SessionTokens {} << SessionTokens {};
        QTest::newRow("only the vault") << stored << true << SessionTokens {} << stored;
        QTest::newRow("only the file") << SessionTokens {} << true << stored << stored;
        // A vault that cannot be read counts as an empty one and does not make the load fail.
        QTest::newRow("unreadable vault, tokens in the file")
            << SessionTokens {} << false << stored << stored;
        // The file is written only after the vault refused a save: it is newer.
        QTest::newRow("both: the file is the newer session") << stored << true << renewed << renewed;
        // Half a pair is handed on as it is and not turned into an empty one.
        QTest::newRow("refresh token only") << SessionTokens { {}, stored.refreshToken } << true
                                            << SessionTokens {} << SessionTokens { {}, stored.refreshToken };
    }

    void load()
    {
        QFETCH(SessionTokens, vault);
        QFETCH(bool, vaultReadable);
        QFETCH(SessionTokens, file);
        QFETCH(SessionTokens, loaded);

        Fixture fixture;
        fixture.vault->tokens = vault;
        if (!vaultReadable)
            fixture.vault->readFailure = QStringLiteral("Cannot autolaunch D-Bus without X11 $DISPLAY");
        // An empty column means no file at all, not a file that holds empty tokens.
        if (!file.isEmpty())
            fixture.putInFile(file);
        QCOMPARE(testing::wait(fixture.store.load()), loaded);
    }

    void damagedFileLoadsAsNothing()
    {
        Fixture fixture;
        fixture.putInFile(stored);
        QFile damaged(fixture.filePath());
        QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The backend fails on such a file, but the store's load gives an empty pair, so a damaged
        // file does not stop the start.
        damaged.write("not json");
        damaged.close();
        QCOMPARE(testing::wait(fixture.store.load()), SessionTokens {});
    }

    void clearEmptiesBothPlaces()
    {
        Fixture fixture;
        fixture.vault->tokens = stored;
        // The places hold different pairs, as after an interrupted change; clearing just the
        // preferred one would bring the other back on the next load.
        fixture.putInFile(renewed);
        testing::wait(fixture.store.clear());
        QCOMPARE(fixture.vault->tokens, SessionTokens {});
        QVERIFY(!QFile::exists(fixture.filePath()));
        QCOMPARE(testing::wait(fixture.store.load()), SessionTokens {});
    }

    void clearWithoutAVaultClearsTheFile()
    {
        Fixture fixture;
        // Every vault operation fails, as on a system without one. The save then settles on the
        // file, and the failing erase must not make clear fail.
        fixture.vault->writeFailure = fixture.vault->readFailure = fixture.vault->eraseFailure
            = QStringLiteral("Cannot autolaunch D-Bus without X11 $DISPLAY");
        testing::wait(fixture.store.save(stored.accessToken, stored.refreshToken));
        testing::wait(fixture.store.clear());
        QVERIFY(!QFile::exists(fixture.filePath()));
    }

    // The store can know of the session in the vault in two ways: it saved it there, or load found
    // it. Both must make a failed erase count.
    void clearFailsWhileTheVaultKeepsTheSession_data()
    {
        QTest::addColumn<bool>("savedThisRun");
        QTest::newRow("saved in this run") << true;
        QTest::newRow("found there at start") << false;
    }

    void clearFailsWhileTheVaultKeepsTheSession()
    {
        QFETCH(bool, savedThisRun);
        Fixture fixture;
        if (savedThisRun) {
            testing::wait(fixture.store.save(stored.accessToken, stored.refreshToken));
        } else {
            fixture.vault->tokens = stored;
            // The load is part of the setup: it is how the store learns that the vault holds a
            // session.
            QCOMPARE(testing::wait(fixture.store.load()), stored);
        }
        fixture.vault->eraseFailure = QStringLiteral("The collection is locked");
        // Reporting success here would be wrong, as the session still in the vault would be loaded
        // at the next start.
        const auto failure = testing::failureOf<SessionStoreError>(fixture.store.clear());
        QVERIFY(failure);
        QCOMPARE(QString::fromUtf8(failure->what()),
            QStringLiteral("Could not remove your saved session: The collection is locked"));
    }
};

// No window is needed, so this runs without a GUI application.
QTEST_GUILESS_MAIN(TestSession)
#include "test_session.moc"
