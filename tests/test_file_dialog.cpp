// The window's open-file dialog: it opens in the folder the flow asks for,
// or where it chooses itself when none is given, and shows the filters.
#include "QmlHarness.h"
#include "TaskRunner.h"
#include "platform/QmlDialogs.h"

#include <QDir>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

// Creates a DialogHost in QML, calls openFile() on the Dialogs object it exposes and inspects the
// dialog that appears among the host's children. The request stays pending meanwhile and is
// collected only after the dialog has been rejected.
class FileDialogTest : public QObject
{
    Q_OBJECT

    /// The FileDialog the host made for the open request.
    static QObject *shownDialog(QQuickItem *host)
    {
        // A FileDialog is no visual item, so it is looked for among the QObject children and
        // recognised by its currentFolder property.
        for (QObject *child : host->children()) {
            if (child->metaObject()->indexOfProperty("currentFolder") >= 0)
                return child;
        }
        return nullptr;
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
        QTemporaryDir folder;
        QmlHarness harness;
        QQuickItem *host = harness.create(R"(
            import QtQuick
            import Vorsai
            DialogHost { anchors.fill: parent })");
        QVERIFY(host);
        auto *dialogs = host->property("dialogs").value<Dialogs *>();
        const QStringList filters { QStringLiteral("*.mp3 *.wav") };
        const QString start = withFolder ? folder.path() : QString();
        auto asked = dialogs->openFile(QStringLiteral("Choose audio file"), filters, start);

        QObject *dialog = nullptr;
        // The assignment is repeated on each poll until the dialog exists, and the last value is
        // kept for the checks below.
        QTRY_VERIFY((dialog = shownDialog(host)));
        QCOMPARE(dialog->property("title").toString(), QStringLiteral("Choose audio file"));
        QCOMPARE(dialog->property("nameFilters").toStringList(), filters);
        const QUrl shownFolder = dialog->property("currentFolder").toUrl();
        // Without a folder the choice is the dialog's own, so the test can only rule out the
        // temporary one.
        if (withFolder)
            QCOMPARE(shownFolder, QUrl::fromLocalFile(folder.path()));
        else
            QVERIFY(shownFolder != QUrl::fromLocalFile(folder.path()));
        // Rejecting completes the pending request, whose result is then an empty optional, not an
        // empty path.
        QVERIFY(QMetaObject::invokeMethod(dialog, "reject"));
        QCOMPARE(testing::wait(std::move(asked)), std::optional<QString>());
    }
};

QTEST_MAIN(FileDialogTest)
#include "test_file_dialog.moc"
