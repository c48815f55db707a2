// The window's open-file dialog: it opens in the folder the flow asks for,
// or where it chooses itself when none is given, shows the filters and lists
// only the files they match.
#include "QmlHarness.h"
#include "TaskRunner.h"
#include "platform/QmlDialogs.h"
#include "ui/upload/UploadPageState.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

// Each test asks through the host's Dialogs object, finds the dialog that appears, checks it,
// closes it by calling reject or accept, and only then waits for the answer. The order matters:
// the request stays open until the dialog is closed, so waiting first would hang.
class FileDialogTest : public QObject
{
    Q_OBJECT

    /// The FileDialog the host made for the open request.
    static QObject *shownDialog(QQuickItem *host)
    {
        // The dialog is recognised by its currentFolder property, which spares the test its C++
        // type. The result is null until the dialog exists, so callers poll.
        for (QObject *child : host->children()) {
            if (child->metaObject()->indexOfProperty("currentFolder") >= 0)
                return child;
        }
        return nullptr;
    }

    /// The window's dialog host, as the window makes it.
    static QQuickItem *showHost(QmlHarness &harness)
    {
        return harness.create(R"(
            import QtQuick
            import Vorsai
            DialogHost { anchors.fill: parent })");
    }

    /// The names of the files the shown dialog lists.
    static QStringList listedFiles(QQuickWindow *window)
    {
        QStringList names;
        for (auto *files : window->findChildren<QAbstractItemModel *>()) {
            // The window may hold other item models; the one listing files is told apart by its
            // nameFilters property.
            if (files->metaObject()->indexOfProperty("nameFilters") < 0)
                continue;
            // Role numbers are the model's own affair, so the number is looked up from the role's
            // name.
            const int nameRole = files->roleNames().key("fileName");
            for (int row = 0; row < files->rowCount(); ++row)
                names << files->index(row, 0).data(nameRole).toString();
        }
        // Sorting frees the comparison from the dialog's own order; the expected lists are written
        // alphabetically.
        names.sort();
        return names;
    }

private Q_SLOTS:
    void opensInTheFolderAsked_data()
    {
        QTest::addColumn<bool>("withFolder");
        QTest::newRow("a folder") << true;
        QTest::newRow("none") << false;
    }
    void opensInTheFolderAsked()
    {
        QFETCH(bool, withFolder);
        // Declared before the harness, so the directory is removed only after the window and its
        // dialog are gone.
        QTemporaryDir folder;
        QmlHarness harness;
        QQuickItem *host = showHost(harness);
        QVERIFY(host);
        auto *dialogs = host->property("dialogs").value<Dialogs *>();
        // One entry with two patterns is a single filter, not two.
        const QStringList filters { QStringLiteral("*.mp3 *.wav") };
        // A null string stands for no folder asked.
        const QString start = withFolder ? folder.path() : QString();
        auto asked = dialogs->openFile(QStringLiteral("Choose audio file"), filters, start);

        QObject *dialog = nullptr;
        // The macro evaluates its expression again on each try, so the assignment inside it leaves
        // dialog set by the try that succeeds.
        QTRY_VERIFY((dialog = shownDialog(host)));
        QCOMPARE(dialog->property("title").toString(), QStringLiteral("Choose audio file"));
        QCOMPARE(dialog->property("nameFilters").toStringList(), filters);
        const QUrl shownFolder = dialog->property("currentFolder").toUrl();
        // Without a folder the dialog's choice depends on the machine, so the test checks only
        // that it is not the temporary folder, which exists in both rows.
        if (withFolder)
            QCOMPARE(shownFolder, QUrl::fromLocalFile(folder.path()));
        else
            QVERIFY(shownFolder != QUrl::fromLocalFile(folder.path()));
        QVERIFY(QMetaObject::invokeMethod(dialog, "reject"));
        // A rejected dialog answers with an empty optional, which differs from an optional holding
        // an empty path.
        QCOMPARE(testing::wait(std::move(asked)), std::optional<QString>());
    }

    // A save dialog opens on the file it offers, in that file's folder, and
    // answers with the path accepted.
    void saveOffersItsFile()
    {
        QTemporaryDir folder;
        QmlHarness harness;
        QQuickItem *host = showHost(harness);
        QVERIFY(host);
        auto *dialogs = host->property("dialogs").value<Dialogs *>();
        // The file is only named, never created: its directory must become the current folder and
        // its full path the selected file.
        const QString offered = folder.filePath(QStringLiteral("codes.txt"));
        auto asked
            = dialogs->saveFile(QStringLiteral("Save codes"), { QStringLiteral("Text (*.txt)") }, offered);

        QObject *dialog = nullptr;
        QTRY_VERIFY((dialog = shownDialog(host)));
        QCOMPARE(dialog->property("title").toString(), QStringLiteral("Save codes"));
        QCOMPARE(dialog->property("currentFolder").toUrl(), QUrl::fromLocalFile(folder.path()));
        QCOMPARE(dialog->property("selectedFile").toUrl(), QUrl::fromLocalFile(offered));
        QCOMPARE(dialog->property("acceptLabel").toString(), QStringLiteral("Save"));
        QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
        // Nothing was changed in the dialog, so accepting returns the offered file, as a plain
        // path and not as the URL the dialog holds.
        QCOMPARE(testing::wait(std::move(asked)), std::optional(offered));
    }

    // The upload's filters, as the state builds them, leave out every file
    // of another kind.
    void listsOnlyMatchingFiles_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("listed");
        // The filter comes from the upload state itself, so the row tests the string the upload
        // page builds and not a copy of it.
        QTest::newRow("audio") << UploadPageState::dialogFilter(UploadPageState::audioExtensions())
                               << QStringList { QStringLiteral("a.flac"), QStringLiteral("song.mp3") };
        QTest::newRow("cover") << UploadPageState::dialogFilter(UploadPageState::coverExtensions())
                               << QStringList { QStringLiteral("cover.png"), QStringLiteral("photo.jpeg") };
        // Only the pattern in the parentheses selects files; the label before it must not count as
        // one.
        QTest::newRow("labelled") << QStringLiteral("Text (*.txt)")
                                  << QStringList { QStringLiteral("notes.txt") };
    }
    void listsOnlyMatchingFiles()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, listed);
        QTemporaryDir folder;
        // The name track.mp3.part contains ".mp3" but does not end with it, and no row expects it:
        // a pattern has to match the whole name.
        for (const char *name :
            { "song.mp3", "a.flac", "notes.txt", "cover.png", "photo.jpeg", "track.mp3.part" }) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            // Opening for writing creates the file. It stays empty, as the filters look only at
            // names.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QmlHarness harness;
        QQuickItem *host = showHost(harness);
        QVERIFY(host);
        auto *dialogs = host->property("dialogs").value<Dialogs *>();
        auto asked = dialogs->openFile(QStringLiteral("Choose a file"), { filter }, folder.path());

        QObject *dialog = nullptr;
        QTRY_VERIFY((dialog = shownDialog(host)));
        // Polled, because the list may still be filling when the dialog is first found.
        QTRY_COMPARE(listedFiles(harness.window()), listed);
        QVERIFY(QMetaObject::invokeMethod(dialog, "reject"));
        QCOMPARE(testing::wait(std::move(asked)), std::optional<QString>());
    }
};

QTEST_MAIN(FileDialogTest)
#include "test_file_dialog.moc"
