// The upload page: the form's checks and their order, the title's two
// measures, choosing files (dialogs and drops) and where the dialogs open,
// what an answer shows and opens, cancelling, a failure half way, the state
// going while it uploads, and the form's controls while busy and when the
// page comes back.
#include "ItemSearch.h"
#include "QmlHarness.h"
#include "ScreenWorld.h"
#include "ScriptedDialogs.h"
#include "StalledService.h"
#include "TaskRunner.h"
#include "WrittenFile.h"
#include "config/RememberedState.h"
#include "ui/upload/UploadPageState.h"

#include <QDir>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {

using World = ScreenWorld;

// The page alone, filling the window that the harness gives it; its inputs are passed in when it
// is created.
const QByteArray pageQml = R"(
import QtQuick
import Vorsai

UploadPage {
    anchors.fill: parent
}
)";

/// A service that takes the first bytes of a request and then closes the
/// connection: an upload that breaks off half way.
class HalfwayCloser : public QTcpServer
{
public:
    explicit HalfwayCloser(qint64 closeAfter)
    {
        connect(this, &QTcpServer::newConnection, this, [this, closeAfter] {
            // One signal can stand for several waiting connections, so the loop takes them until
            // nextPendingConnection() returns null.
            while (QTcpSocket *socket = nextPendingConnection()) {
                // The socket is also the context of the connection, so the handler goes with it
                // and cannot run on a deleted socket.
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket, closeAfter] {
                    received += socket->readAll().size();
                    // abort() drops the connection at once, without an orderly end, so the sender
                    // sees a broken connection and not an answer.
                    if (received > closeAfter)
                        socket->abort();
                });
            }
        });
        // No port is given, so the system picks a free one and test runs do not collide. baseUrl()
        // reads it back.
        listen(QHostAddress::LocalHost);
    }

    [[nodiscard]] QUrl baseUrl() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(serverPort()));
    }

    // Bytes taken over all connections; a test reads it to see that part of the body had arrived
    // before the break.
    qint64 received = 0;
};

} // namespace

class UploadPageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<World> m_world;
    // The context gets a plain pointer to this, so it has to stay alive while a state can still
    // open a dialog.
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QmlHarness> m_qml;
    /// The state the shown page shows, as the shell keeps it.
    std::unique_ptr<UploadPageState> m_shown;

    // Writes a file of the given size and returns its path. The content is just filler: the form
    // goes by the extension, and size matters where an upload must take a while.
    QString writeFile(const QString &name, qint64 size = 64)
    {
        return testing::writeFile(m_dir->filePath(name), QByteArray(size, 'x'));
    }

    std::unique_ptr<UploadPageState> newState()
    {
        auto state = std::make_unique<UploadPageState>();
        state->setContext(&m_world->context);
        return state;
    }

    /// A state whose form can go out: a title and an audio file chosen.
    std::unique_ptr<UploadPageState> filledState(qint64 audioSize = 64)
    {
        // The title differs from the file name in its capitals, so "Night Drive" in a result shows
        // that the typed title was used and not one taken from the file.
        auto state = newState();
        state->setTitle(QStringLiteral("Night Drive"));
        state->chooseDropped(
            { QUrl::fromLocalFile(writeFile(QStringLiteral("night drive.mp3"), audioSize)) });
        return state;
    }

    // Uploads the service has recorded since init(), which makes a new world for each test.
    [[nodiscard]] int uploads() const { return int(m_world->service.apiRequests("upload.php").size()); }

    /// The page over the state the context holds, made anew as the shell
    /// makes it on every visit; a state of its own on the first.
    QQuickItem *showPage(QSize size = { 1000, 1400 })
    {
        // Only the first call makes a state; later calls keep it, so text typed into one page must
        // show up in the next.
        if (!m_shown) {
            m_shown = newState();
            m_world->context.setProperty("upload", QVariant::fromValue(m_shown.get()));
        }
        // The old harness and its page go here. Items fetched before this call are gone with it
        // and must be looked up again.
        m_qml = std::make_unique<QmlHarness>();
        return m_qml->create(pageQml, m_world->inputs(), size);
    }
    // Null until showPage() has run once in the test.
    [[nodiscard]] UploadPageState *pageState() const { return m_shown.get(); }
    /// The downloads switch sits in the middle of the height of its two lines.
    [[nodiscard]] bool switchBesideItsLabel() const
    {
        QQuickItem *toggle = item(QStringLiteral("downloadsSwitch"));
        QQuickItem *label = item(QStringLiteral("downloadsLabel"));
        // Heights are compared in the coordinates of the scene, since the two items need not share
        // a parent. An item at 100 with a height of 20 has its middle at 110; a difference of up
        // to 1 passes.
        const auto middle = [](QQuickItem *shown) {
            return shown->mapToScene({ 0, shown->height() / 2 }).y();
        };
        if (qAbs(middle(toggle) - middle(label)) <= 1)
            return true;
        qWarning() << "switch at" << middle(toggle) << "beside a label at" << middle(label);
        return false;
    }
    [[nodiscard]] QQuickItem *item(const QString &name) const
    {
        // Returns the first item of that name, or null if the page has none.
        const auto found = itemsearch::allNamed<QQuickItem>(m_qml->root(), name, false);
        return found.isEmpty() ? nullptr : found.first();
    }

private Q_SLOTS:
    void init()
    {
        m_world = std::make_unique<World>();
        m_dialogs = std::make_unique<ScriptedDialogs>();
        m_world->context.setDialogs(m_dialogs.get());
        m_dir = std::make_unique<QTemporaryDir>();
        // The id 0 makes a success without an "Open" action; tests that need the action script
        // their own answer.
        m_world->service.onApi("upload.php",
            ScriptedAnswer::jsonText(201, R"({"message":"Track published.","track":{"id":0}})"));
    }
    // Users go before what they use: the page shows the state, and the state works through the
    // context of the world. A state that goes during an upload still posts a message, so the world
    // must be there. The folder goes last, when nothing can be reading its files.
    void cleanup()
    {
        m_qml.reset();
        m_shown.reset();
        m_dialogs.reset();
        m_world.reset();
        m_dir.reset();
    }

    // Only the first problem is reported, in this order, and nothing is sent.
    void checksInOrder_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("withAudio");
        QTest::addColumn<QString>("error");
        const QString emoji = QStringLiteral("\U0001F3A7");
        // A title of white space counts as none, and the title is reported before the missing
        // audio file.
        QTest::newRow("blanks, no audio")
            << QStringLiteral("  \t ") << false << QStringLiteral("Enter a track title.");
        // One character over the limit. The audio file is missing too, but the title is the first
        // problem.
        QTest::newRow("too long, no audio") << QString(161, QLatin1Char('a')) << false
                                            << QStringLiteral("Track title must be 160 characters or fewer.");
        // 160 characters a reader sees, 161 UTF-16 units: the field lets it in, the check does not.
        QTest::newRow("160 with an emoji") << QString(159, QLatin1Char('a')) + emoji << true
                                           << QStringLiteral("Track title must be 160 characters or fewer.");
        // The raw text has 2 + 160 + 2 = 164 characters. Trimmed it has 160 and passes, so the
        // next check, for the audio file, is the one that reports.
        QTest::newRow("160 padded with blanks, no audio")
            << QStringLiteral("  ") + QString(160, QLatin1Char('a')) + QStringLiteral("  ") << false
            << QStringLiteral("Choose an audio file first.");
    }
    void checksInOrder()
    {
        QFETCH(QString, title);
        QFETCH(bool, withAudio);
        QFETCH(QString, error);
        auto state = newState();
        if (withAudio)
            state->chooseDropped({ QUrl::fromLocalFile(writeFile(QStringLiteral("a.wav"))) });
        // Set after the file is chosen, because choosing audio fills an empty title and would
        // replace the one under test.
        state->setTitle(title);
        testing::wait(state->uploadAsync());
        QCOMPARE(state->error(), error);
        QVERIFY(!state->busy());
        // Time for a fault to show: an upload that went out anyway would arrive by now.
        QTest::qWait(50);
        QCOMPARE(uploads(), 0);
    }

    // A check that fails leaves the success line of the last upload.
    void failedCheckKeepsSuccess()
    {
        auto state = filledState();
        testing::wait(state->uploadAsync());
        QCOMPARE(state->success(), QStringLiteral("Track published."));
        // The success before this has emptied the form, audio file included. The blank title is
        // still the problem reported, since it is checked first.
        state->setTitle(QStringLiteral("   "));
        testing::wait(state->uploadAsync());
        QCOMPARE(state->error(), QStringLiteral("Enter a track title."));
        QCOMPARE(state->success(), QStringLiteral("Track published."));
    }

    void chosenFileClearsBothLines_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("audio dialog") << QStringLiteral("audio");
        QTest::newRow("cover dialog") << QStringLiteral("cover");
        QTest::newRow("dropped picture") << QStringLiteral("drop");
    }
    void chosenFileClearsBothLines()
    {
        QFETCH(QString, how);
        auto state = filledState();
        // Two runs put text in both lines: the first succeeds, and the second fails on the empty
        // title without clearing the success.
        testing::wait(state->uploadAsync());
        state->setTitle({});
        testing::wait(state->uploadAsync());
        QVERIFY(!state->success().isEmpty() && !state->error().isEmpty());

        // The extension decides what the file becomes: b.flac the audio, c.png the cover.
        const QString path = writeFile(how == u"audio" ? QStringLiteral("b.flac") : QStringLiteral("c.png"));
        if (how == u"drop") {
            state->chooseDropped({ QUrl::fromLocalFile(path) });
        } else {
            // The scripted dialog needs its answer in place before the picker opens it.
            m_dialogs->answers << path;
            testing::wait(how == u"audio" ? state->pickAudioAsync() : state->pickCoverAsync());
        }
        QCOMPARE(state->success(), QString());
        QCOMPARE(state->error(), QString());
        QCOMPARE(how == u"audio" ? state->audioPath() : state->coverPath(), std::optional(path));
    }

    // The dialogs filter by extension; a closed dialog changes nothing.
    void dialogFiltersAndCancel()
    {
        // Starts with an audio file chosen and an error showing, so that a closed dialog has
        // something it could wrongly change.
        auto state = filledState();
        state->setTitle({});
        testing::wait(state->uploadAsync());
        const std::optional<QString> audio = state->audioPath();

        // An empty QVariant stands for a dialog closed without a choice, one for each of the two
        // pickers.
        m_dialogs->answers << QVariant() << QVariant();
        testing::wait(state->pickAudioAsync());
        testing::wait(state->pickCoverAsync());
        QCOMPARE(state->audioPath(), audio);
        QCOMPARE(state->coverPath(), std::nullopt);
        // The error line goes when a file is chosen, not when a dialog is merely opened.
        QCOMPARE(state->error(), QStringLiteral("Enter a track title."));

        QCOMPARE(m_dialogs->requests.size(), 2);
        QCOMPARE(m_dialogs->requests[0].kind, QStringLiteral("openFile"));
        QCOMPARE(m_dialogs->requests[0].nameFilters,
            QStringList { QStringLiteral("(*.mp3 *.wav *.flac *.m4a *.aac)") });
        QCOMPARE(m_dialogs->requests[1].nameFilters,
            QStringList { QStringLiteral("(*.jpg *.jpeg *.png *.webp)") });
    }

    // The dialogs open in Music and Pictures (home where one is missing),
    // then in the folder a file of their kind was last chosen from, by a
    // dialog or a drop, in this run and in the next; a folder gone since
    // gives way to the first choice again.
    void dialogFolders()
    {
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        // QVERIFY and QCOMPARE leave the function when they fail, so the environment is restored
        // by a guard and not by lines at the end.
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", oldHome);
            qputenv("XDG_CONFIG_HOME", oldConfig);
        });
        // The standard folders are looked up through these variables. A temporary home keeps the
        // real user's folders and settings out of the result.
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toUtf8());
        // Music exists and Pictures does not, so one home covers both the normal first choice and
        // the fall back to home.
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Music"))); // no Pictures
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("sets"))
            && QDir(m_dir->path()).mkdir(QStringLiteral("art")));
        const QString statePath = m_dir->filePath(QStringLiteral("state.conf"));
        auto remembered = std::make_unique<RememberedState>(statePath);
        m_world->context.setRemembered(remembered.get());
        auto state = newState();
        // Opens one dialog and returns the folder it started in. The answer given is chosen after
        // that, so it can affect just the next call. Without an answer the dialog is closed and
        // the folder remembered stays.
        const auto nextFolder = [&](bool audio, const QVariant &answer = {}) {
            m_dialogs->answers << answer;
            testing::wait(audio ? state->pickAudioAsync() : state->pickCoverAsync());
            return m_dialogs->requests.last().folder;
        };

        QCOMPARE(nextFolder(true), home.filePath(QStringLiteral("Music")));
        QCOMPARE(nextFolder(false), home.path());
        // Choosing sets/a.mp3 here still reports Music, the folder the dialog opened in; the next
        // call reports sets.
        QCOMPARE(nextFolder(true, writeFile(QStringLiteral("sets/a.mp3"))),
            home.filePath(QStringLiteral("Music")));
        QCOMPARE(nextFolder(true), m_dir->filePath(QStringLiteral("sets")));
        // The audio folder does not carry over to the cover dialog, which still opens in home.
        QCOMPARE(nextFolder(false), home.path());
        // A dropped picture counts like one picked in a dialog, so the next cover dialog opens in
        // art.
        state->chooseDropped({ QUrl::fromLocalFile(writeFile(QStringLiteral("art/c.png"))) });
        QCOMPARE(nextFolder(false), m_dir->filePath(QStringLiteral("art")));

        // The next run.
        remembered->sync();
        // The assignment builds the new object before it destroys the old one. The sync before it
        // has to have written the file, or the new one would read a state without the folders.
        remembered = std::make_unique<RememberedState>(statePath);
        m_world->context.setRemembered(remembered.get());
        // A new state as well, so that the folder can come from the remembered file alone and not
        // from the old state's memory.
        state = newState();
        QCOMPARE(nextFolder(true), m_dir->filePath(QStringLiteral("sets")));
        // The remembered folder is removed from disk, and the next dialog must open in Music and
        // not in a path that no longer exists.
        QVERIFY(QDir(m_dir->filePath(QStringLiteral("sets"))).removeRecursively());
        QCOMPARE(nextFolder(true), home.filePath(QStringLiteral("Music")));
    }

    // Removing the artwork leaves both lines as they are.
    void removeCoverKeepsLines()
    {
        auto state = filledState();
        // The picture comes before the failing upload, because choosing a file clears the error
        // that the test needs to see kept.
        state->chooseDropped({ QUrl::fromLocalFile(writeFile(QStringLiteral("art.jpg"))) });
        state->setTitle({});
        testing::wait(state->uploadAsync());
        state->removeCover();
        QCOMPARE(state->coverPath(), std::nullopt);
        QCOMPARE(state->error(), QStringLiteral("Enter a track title."));
    }

    // A drop chooses by the same extensions as the dialogs, local files only.
    void drops_data()
    {
        QTest::addColumn<QStringList>("names"); // "http:" marks an address that is no local file
        QTest::addColumn<QString>("audio");
        QTest::addColumn<QString>("cover");
        QTest::newRow("audio") << QStringList { "set.mp3" } << "set.mp3"
                               << "";
        // The filters list the extensions in lower case, but a drop matches them whatever their
        // case.
        QTest::newRow("upper-case extension") << QStringList { "SET.M4A" } << "SET.M4A"
                                              << "";
        QTest::newRow("picture") << QStringList { "art.webp" } << ""
                                 << "art.webp";
        // .ogg is audio but not among the extensions of the dialog, so a drop refuses it too.
        QTest::newRow("other type") << QStringList { "notes.txt", "set.ogg" } << ""
                                    << "";
        QTest::newRow("no local file") << QStringList { "http:set.mp3" } << ""
                                       << "";
        // A mixed drop fills both places. The first match of each kind wins: a.aac before b.wav,
        // c.jpeg before d.png, and the text file is passed over.
        QTest::newRow("first of each")
            << QStringList { "notes.txt", "a.aac", "b.wav", "c.jpeg", "d.png" } << "a.aac"
            << "c.jpeg";
    }
    void drops()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, audio);
        QFETCH(QString, cover);
        QList<QUrl> urls;
        for (const QString &name : names) {
            urls << (name.startsWith(u"http:") ? QUrl(QStringLiteral("http://example.com/") + name.mid(5))
                                               : QUrl::fromLocalFile(writeFile(name)));
        }
        auto state = newState();
        // What the page says it accepts and what it then takes must agree: a drop is accepted
        // exactly when it yields an audio file or a cover.
        QCOMPARE(state->acceptsDrop(urls), !audio.isEmpty() || !cover.isEmpty());
        state->chooseDropped(urls);
        QCOMPARE(UploadPageState::fileName(state->audioPath().value_or(QString())), audio);
        QCOMPARE(UploadPageState::fileName(state->coverPath().value_or(QString())), cover);
    }

    // The form goes out trimmed, with its choices; after the success it is
    // empty but for the choices, so a second press cannot send it again.
    void sendsTheFormTrimmedThenEmptiesIt()
    {
        auto state = filledState();
        const QString cover = writeFile(QStringLiteral("art.png"));
        state->chooseDropped({ QUrl::fromLocalFile(cover) });
        state->setTitle(QStringLiteral("  Night Drive \n"));
        state->setDescription(QStringLiteral("\tlong one  "));
        state->setGenre(QStringLiteral(" House "));
        state->setTags(QStringLiteral(" club, 2026 "));
        state->setVisibility(QStringLiteral("unlisted"));
        state->setTrackType(QStringLiteral("mix"));
        state->setDownloadsEnabled(true);
        testing::wait(state->uploadAsync());
        // The form is empty after the success, so this press fails on the title check and sends
        // nothing. The count of 1 below depends on that.
        testing::wait(state->uploadAsync()); // pressed again

        const auto sent = m_world->service.apiRequests("upload.php");
        QCOMPARE(sent.size(), 1);
        QStringList values;
        // A file part is noted by its file name and a field by its content, so one list shows both
        // the values and their order.
        for (const MultipartPart &part : sent.last().parts)
            values << (part.hasFileName ? QString::fromUtf8(part.fileName) : QString::fromUtf8(part.data));
        QCOMPARE(values,
            QStringList({ "Night Drive", "long one", "House", "club, 2026", "unlisted", "mix", "1",
                "night drive.mp3", "art.png" }));
        // This error comes from the second press; the success line beside it is still that of the
        // first.
        QCOMPARE(state->error(), QStringLiteral("Enter a track title."));
        QCOMPARE(state->success(), QStringLiteral("Track published."));
        const QStringList texts { state->title(), state->description(), state->genre(), state->tags() };
        // QStringList(4) is a list of four empty strings, one for each text field.
        QCOMPARE(texts, QStringList(4));
        QCOMPARE(state->audioPath(), std::nullopt);
        QCOMPARE(state->coverPath(), std::nullopt);
        QCOMPARE(state->visibility(), QStringLiteral("unlisted"));
        QCOMPARE(state->trackType(), QStringLiteral("mix"));
        QVERIFY(state->downloadsEnabled());
    }

    // A chosen audio file names a track without a title, without its
    // extension; a title already typed stays, and a picture names nothing.
    void titleFromTheFileName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::newRow("no title") << ""
                                  << "night drive.mp3"
                                  << "night drive";
        // Only the last extension is cut, so "Set.01.FLAC" gives "Set.01". Blanks count as no
        // title and are replaced.
        QTest::newRow("blanks only") << "  "
                                     << "Set.01.FLAC"
                                     << "Set.01";
        QTest::newRow("typed title stays") << "Mine"
                                           << "night drive.mp3"
                                           << "Mine";
        QTest::newRow("a picture") << ""
                                   << "art.png"
                                   << "";
        // Without its extension the name has 170 characters and is cut to 160, so a title made by
        // the form does not fail the form's own length check.
        QTest::newRow("long name, cut to the limit")
            << "" << QString(170, QLatin1Char('n')) + QStringLiteral(".wav")
            << QString(160, QLatin1Char('n'));
    }
    void titleFromTheFileName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, file);
        QFETCH(QString, title);
        auto state = newState();
        state->setTitle(typed);
        m_dialogs->answers << writeFile(file);
        // Pictures go through the cover dialog and audio through the audio dialog; just the latter
        // may set the title.
        testing::wait(file.endsWith(u".png") ? state->pickCoverAsync() : state->pickAudioAsync());
        QCOMPARE(state->title(), title);
    }

    void emptyChoiceStoresDefault()
    {
        auto state = newState();
        // Both start away from their defaults, so the change back to "public" and "original" is
        // visible.
        state->setVisibility(QStringLiteral("private"));
        state->setTrackType(QStringLiteral("edit"));
        state->setVisibility({});
        state->setTrackType({});
        QCOMPARE(state->visibility(), QStringLiteral("public"));
        QCOMPARE(state->trackType(), QStringLiteral("original"));
    }

    // The end is told in a short message; only a track with an id above 0
    // gets "Open", which opens its page, and nothing opens by itself.
    void answers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("success");
        // The id of the track that "Open" must lead to; 0 means that no action is offered.
        QTest::addColumn<qint64>("opened");
        QTest::newRow("track 42") << QByteArray(R"({"message":"Published!","track":{"id":42}})")
                                  << "Published!" << qint64(42);
        QTest::newRow("id 0") << QByteArray(R"({"message":"Published!","track":{"id":0}})") << "Published!"
                              << qint64(0);
        QTest::newRow("no id, no message")
            << QByteArray(R"({"track":{"title":"x"}})") << "Track published." << qint64(0);
        // A null message falls back to the standard text, and a track that is a list is read as a
        // track without an id. Neither turns the finished upload into an error.
        QTest::newRow("null message, track no object")
            << QByteArray(R"({"message":null,"track":[7]})") << "Track published." << qint64(0);
        // A number as the message is shown as text.
        QTest::newRow("numeric message")
            << QByteArray(R"({"message":3,"track":{"id":9}})") << "3" << qint64(9);
    }
    void answers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, success);
        QFETCH(qint64, opened);
        m_world->service.onApi("upload.php", ScriptedAnswer::jsonText(201, answer));
        auto state = filledState();
        testing::wait(state->uploadAsync());
        QCOMPARE(state->success(), success);
        QCOMPARE(state->error(), QString());
        QVERIFY(!state->busy());
        // The short message is built from the title that was sent, although the form is already
        // empty by now. The service's own words go to the success line.
        QCOMPARE(m_world->messages.text(), QStringLiteral("Track published: Night Drive"));
        QCOMPARE(m_world->messages.actionText(), opened > 0 ? QStringLiteral("Open") : QString());
        QCOMPARE(m_world->messages.currentDuration(), UploadPageState::endMessageDuration);
        // Checked before the action is triggered, so a page that opened by itself would show here.
        QCOMPARE(m_world->opened.pages.size(), 0);
        // Triggered in the rows without an action too, where it must open nothing.
        m_world->messages.triggerAction();
        QCOMPARE(m_world->opened.pages.size(), opened > 0 ? 1 : 0);
        if (opened > 0) {
            const auto page = m_world->opened.pages.first();
            QCOMPARE(page.view, QStringLiteral("TrackPage.qml"));
            QCOMPARE(page.inputs.value(QStringLiteral("trackId")).toLongLong(), opened);
            // The track page opens with an empty queue, since no list of tracks stands behind an
            // upload.
            QCOMPARE(page.queueIds, QList<qint64>());
        }
    }

    // The form's line and a short message say why; the form stays as it was.
    void failures_data()
    {
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::addColumn<QString>("error");
        QTest::newRow("refused") << ScriptedAnswer::jsonText(422, R"({"error":"Unsupported audio."})")
                                 << "Unsupported audio.";
        QTest::newRow("HTML") << ScriptedAnswer::raw(502, "text/html", "<html>Bad gateway</html>")
                              << "The server returned an invalid upload response.";
    }
    void failures()
    {
        // A refusal must leave the form ready for another try, so the test checks the fields and
        // the audio file as well as the two messages.
        QFETCH(ScriptedAnswer, answer);
        QFETCH(QString, error);
        m_world->service.onApi("upload.php", answer);
        auto state = filledState();
        state->setTags(QStringLiteral("club"));
        testing::wait(state->uploadAsync());
        QCOMPARE(state->error(), error);
        QCOMPARE(state->success(), QString());
        QVERIFY(!state->busy());
        // The short message names the track, as the user may have left the page by then; the line
        // in the form carries the bare reason.
        QCOMPARE(m_world->messages.text(), QStringLiteral("“Night Drive” was not published: ") + error);
        QCOMPARE(m_world->messages.actionText(), QString());
        QCOMPARE(state->title(), QStringLiteral("Night Drive"));
        QCOMPARE(state->tags(), QStringLiteral("club"));
        QVERIFY(state->audioPath().has_value());
    }

    // A second publish while one runs does nothing.
    void oneUploadAtATime()
    {
        // The 300 ms keep the first upload running while the second is tried.
        m_world->service.onApi(
            "upload.php", ScriptedAnswer::jsonText(201, R"({"track":{"id":0}})").after(300));
        auto state = filledState();
        // The task starts when it is called, so the state is busy before anything is awaited. That
        // closes the gap in which a second press could start another upload.
        auto first = state->uploadAsync();
        QVERIFY(state->busy());
        // Returns at once without sending. The first task is awaited after it, so both are over
        // when the requests are counted.
        testing::wait(state->uploadAsync());
        testing::wait(std::move(first));
        QCOMPARE(uploads(), 1);
    }

    // The upload ends while its body is on the way, by Cancel or because the
    // state went (the shell, at a sign-out): the request is aborted and its
    // connection closed, so nothing reaches the service whole. After Cancel
    // the form stays for another try and nothing is said, the user's own
    // doing; a state gone says the track was not published.
    void endingTheUploadAbortsIt_data()
    {
        QTest::addColumn<bool>("stateGoes");
        QTest::addColumn<QString>("message");
        QTest::newRow("cancelled") << false << QString();
        QTest::newRow("state gone") << true
                                    << QStringLiteral("Upload cancelled: “Night Drive” was not published.");
    }
    void endingTheUploadAbortsIt()
    {
        QFETCH(bool, stateGoes);
        QFETCH(QString, message);
        // Declared before the Api and the state, so the service outlives both of them.
        StalledService stalled;
        Api api(stalled.baseUrl());
        // 48 MiB, so that the body is still on the way when the upload is ended.
        auto state = filledState(48LL << 20);
        // Set after the state was made: the upload takes the Api from the context, so it goes to
        // the stalled service.
        m_world->context.setApi(&api);
        auto running = state->uploadAsync();
        // Waits until the service has the request and the state has reported progress; before that
        // there would be no body to cut off.
        QVERIFY(testing::spinUntil([&] { return stalled.upload && state->sentBytes() > 0; }, 10000));
        QVERIFY(state->totalBytes() > state->sentBytes());
        QVERIFY(state->progress() >= 0 && state->progress() < 1);
        QVERIFY(state->progressText().contains(QStringLiteral(" of ")));
        // Resetting destroys the state while its own coroutine is suspended in the upload. The
        // task must still come to an end, as it is awaited below in both cases.
        if (stateGoes)
            state.reset();
        else
            state->cancelUpload();
        testing::wait(std::move(running));
        stalled.drain();
        // Ending the task here is not enough: the service's side must see the connection close, or
        // the rest of the body could still be sent.
        QTRY_VERIFY(stalled.uploadClosed);
        QCOMPARE(m_world->opened.pages.size(), 0);
        QCOMPARE(m_world->messages.text(), message);
        // The state is gone in this case, so the checks of the form below would read a null
        // pointer.
        if (stateGoes)
            return;
        // A cancel is told in the notice line and not in the error line, which stands for faults.
        QCOMPARE(state->notice(), QStringLiteral("Upload cancelled."));
        QCOMPARE(state->error(), QString()); // no fault
        QVERIFY(!state->busy());
        QCOMPARE(state->success(), QString());
        QCOMPARE(state->title(), QStringLiteral("Night Drive"));
        QVERIFY(state->audioPath().has_value());
    }

    // The connection breaks off half way through the body.
    void failureHalfWayKeepsTheForm()
    {
        // Closes after more than 262144 bytes of a body of 4194304, so the break comes at about a
        // sixteenth of the way.
        HalfwayCloser closer(256 * 1024);
        Api api(closer.baseUrl());
        auto state = filledState(4LL << 20);
        m_world->context.setApi(&api);
        state->setGenre(QStringLiteral("Techno"));
        state->setDownloadsEnabled(true);
        testing::wait(state->uploadAsync());
        // Shows that the sending had begun, so this is a break and not a refused connection.
        QVERIFY(closer.received > 0);
        QCOMPARE(state->error(), QStringLiteral("Could not connect to Vorsai to upload the track."));
        QVERIFY(!state->busy());
        // The form is emptied only by a success; after the break the text, the switch and the file
        // are all still in place for another try.
        QCOMPARE(state->title(), QStringLiteral("Night Drive"));
        QCOMPARE(state->genre(), QStringLiteral("Techno"));
        QVERIFY(state->downloadsEnabled());
        QCOMPARE(UploadPageState::fileName(state->audioPath().value_or(QString())),
            QStringLiteral("night drive.mp3"));
    }

    // A state that goes while idle says nothing.
    void idleStateGoesQuietly()
    {
        // The form is filled in but nothing is running, so there is no upload whose end would need
        // a message.
        auto state = filledState();
        state.reset();
        QCOMPARE(m_world->messages.text(), QString());
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("slashes") << "/home/dj/sets/a.mp3"
                                 << "a.mp3";
        QTest::newRow("backslashes") << "C:\\Users\\dj\\b.wav"
                                     << "b.wav";
        // Both separators count in one path, and the name starts after the last of either kind.
        QTest::newRow("mixed") << "C:\\x/y\\c.flac"
                               << "c.flac";
        QTest::newRow("bare") << "d.aac"
                              << "d.aac";
        // An empty path gives an empty name, which other tests here rely on when no file is
        // chosen.
        QTest::newRow("empty") << ""
                               << "";
    }
    void fileNames()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(UploadPageState::fileName(path), name);
    }

    // The title field stops at 160 characters a reader sees; an emoji is one.
    // Tab and Shift+Tab leave the description for the fields beside it, and
    // Ctrl+Tab types a tab into it.
    void tabLeavesTheDescription()
    {
        QVERIFY(showPage());
        QQuickItem *description = item(QStringLiteral("descriptionField"));
        description->forceActiveFocus();
        // The key goes to the window and not to the field, so it takes the normal way through the
        // focus handling.
        QTest::keyClick(m_qml->window(), Qt::Key_Tab);
        QTRY_VERIFY(item(QStringLiteral("genreField"))->hasActiveFocus());
        // The text stays empty: the key moved the focus and was not typed as well.
        QCOMPARE(description->property("text").toString(), QString());

        // Shift+Tab arrives in Qt as the key Backtab with the Shift modifier, so the test sends it
        // in that form.
        QTest::keyClick(m_qml->window(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_VERIFY(description->hasActiveFocus());
        QTest::keyClick(m_qml->window(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_VERIFY(item(QStringLiteral("titleField"))->hasActiveFocus());

        description->forceActiveFocus();
        QTest::keyClick(m_qml->window(), Qt::Key_Tab, Qt::ControlModifier);
        // Here the tab is typed and the focus stays, the reverse of the plain key.
        QCOMPARE(description->property("text").toString(), QStringLiteral("\t"));
        QVERIFY(description->hasActiveFocus());
    }

    // The description is three lines high, grows with its text to six lines
    // and then scrolls; the end of a long text can be scrolled into view.
    void descriptionGrowsFromThreeToSixLines_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("high");
        // An empty field keeps three lines, five lines get five, and twelve get no more than six.
        QTest::newRow("empty") << 0 << 3;
        QTest::newRow("five lines") << 5 << 5;
        QTest::newRow("six lines") << 6 << 6;
        QTest::newRow("twelve lines") << 12 << 6;
    }
    void descriptionGrowsFromThreeToSixLines()
    {
        QFETCH(int, lines);
        QFETCH(int, high);
        QVERIFY(showPage());
        QQuickItem *field = item(QStringLiteral("descriptionField"));
        QQuickItem *scroller = item(QStringLiteral("descriptionScroller"));
        QVERIFY(field && scroller);
        // One letter gives the height of a single line in the font in use, so the test does not
        // depend on a fixed number of pixels.
        field->setProperty("text", QStringLiteral("x"));
        const qreal oneLine = field->property("contentHeight").toReal();
        QVERIFY(oneLine > 0);

        QStringList text;
        // With 0 lines the loop does not run, the joined text is empty and the field is tested at
        // its smallest height.
        for (int line = 1; line <= lines; ++line)
            text << QStringLiteral("Line %1").arg(line);
        field->setProperty("text", text.join(u'\n'));
        const qreal paddings
            = field->property("topPadding").toReal() + field->property("bottomPadding").toReal();
        // The padding comes off first, as it does not grow with the text. For twelve lines the
        // rest must be six line heights, to within one pixel. The layout may take a moment, so the
        // check is repeated until it holds.
        QTRY_VERIFY2(qAbs(scroller->height() - paddings - high * oneLine) < 1,
            qPrintable(QStringLiteral("%1 lines high").arg((scroller->height() - paddings) / oneLine)));

        auto *flickable = scroller->property("contentItem").value<QQuickItem *>();
        QVERIFY(flickable);
        // The height that does not fit the view: about six lines for the row with twelve, and
        // close to 0 for the others.
        const qreal hidden = flickable->property("contentHeight").toReal() - flickable->height();
        QCOMPARE(hidden > 1, lines > 6);
        // Scrolls to the very end; qMax keeps the position from going below 0 when the text fits.
        flickable->setProperty("contentY", qMax(0.0, hidden));
        QRectF end;
        // Asks the field for the place of the cursor after its last character, which marks where
        // the text ends.
        QVERIFY(QMetaObject::invokeMethod(field, "positionToRectangle", Q_RETURN_ARG(QRectF, end),
            Q_ARG(int, field->property("length").toInt())));
        // Mapped to the scroller, the end must lie between its top and its bottom edge, or the
        // last line would be cut off.
        const qreal endInScroller = field->mapToItem(scroller, end.bottomLeft()).y();
        QVERIFY2(endInScroller > 0 && endInScroller <= scroller->height(),
            qPrintable(
                QStringLiteral("the last line ends at %1 of %2").arg(endInScroller).arg(scroller->height())));
    }

    void titleFieldLimit()
    {
        showPage();
        auto *field = item(QStringLiteral("titleField"));
        QVERIFY(field);
        const QString emoji = QStringLiteral("\U0001F3A7");
        // 160 characters to a reader but 161 UTF-16 units, since the emoji takes two. A field that
        // counted units would drop the emoji.
        const QString accepted = QString(159, QLatin1Char('a')) + emoji;
        field->setProperty("text", accepted);
        QCOMPARE(pageState()->title(), accepted);
        // With two more letters the text has 162 characters and is cut back to the first 160, and
        // the state must hold the cut text as well.
        field->setProperty("text", accepted + QStringLiteral("bc"));
        QCOMPARE(pageState()->title(), accepted);
        // The counter counts as a reader does; the size of the string would give 161.
        QCOMPARE(
            item(QStringLiteral("titleCounter"))->property("text").toString(), QStringLiteral("160 / 160"));
    }

    // The drop-down lists show the state's choices from the start, and
    // choosing an entry stores its value.
    void choicesShowTheState()
    {
        showPage();
        QQuickItem *visibility = item(QStringLiteral("visibilityChoice"));
        QQuickItem *trackType = item(QStringLiteral("trackTypeChoice"));
        // The lists show labels while the state holds values: "Public" stands for "public".
        QCOMPARE(visibility->property("currentText").toString(), QStringLiteral("Public"));
        QCOMPARE(trackType->property("currentText").toString(), QStringLiteral("Original"));
        // A change made in the state must reach the list, the other direction from the choice made
        // below.
        pageState()->setVisibility(QStringLiteral("unlisted"));
        QCOMPARE(visibility->property("currentText").toString(), QStringLiteral("Unlisted"));
        trackType->setProperty("currentIndex", 3);
        // Setting currentIndex from code does not emit activated, which a combo box keeps for
        // choices by the user. The test sends it by hand, and the entry at index 3 stores "mix".
        QMetaObject::invokeMethod(trackType, "activated", Q_ARG(int, 3));
        QCOMPARE(pageState()->trackType(), QStringLiteral("mix"));
    }

    // The page is made anew on every visit and shows the form as it was
    // left, with the running upload, its bar and its Cancel.
    void comingBackShowsTheRunningUpload()
    {
        // The answer is held back for 3 seconds, so the upload is still running when the page is
        // made a second time and then cancelled.
        m_world->service.onApi(
            "upload.php", ScriptedAnswer::jsonText(201, R"({"track":{"id":0}})").after(3000));
        QVERIFY(showPage());
        const QList<std::pair<QString, QString>> fields { { "titleField", "Night Drive" },
            { "descriptionField", "long one" }, { "genreField", "House" }, { "tagsField", "club" } };
        // The text is put into the fields and not into the state, so it survives the new page only
        // if the fields write to the state.
        for (const auto &[name, text] : fields)
            item(name)->setProperty("text", text);
        // Chosen after the title is typed, so the file name does not become the title.
        pageState()->chooseDropped({ QUrl::fromLocalFile(writeFile(QStringLiteral("a.mp3"), 1 << 20)) });
        m_qml->click(item(QStringLiteral("publishButton")));
        QVERIFY(pageState()->busy());

        QVERIFY(showPage()); // another section, then back
        // item() now searches the new page, so these texts have come back from the state.
        for (const auto &[name, text] : fields)
            QCOMPARE(item(name)->property("text").toString(), text);
        QVERIFY(!item(QStringLiteral("publishButton"))->isEnabled());
        QVERIFY(!item(QStringLiteral("titleField"))->isEnabled());
        QVERIFY(item(QStringLiteral("uploadProgress"))->isVisible());
        // The numbers follow the progress reports, so the new page has to be connected to the
        // upload already running.
        QTRY_VERIFY(
            item(QStringLiteral("uploadProgressText"))->property("text").toString().contains(u" of "));
        m_qml->click(item(QStringLiteral("cancelUploadButton")));
        QTRY_VERIFY(!pageState()->busy());
        QCOMPARE(item(QStringLiteral("uploadNotice"))->property("text").toString(),
            QStringLiteral("Upload cancelled."));
        // Cancelling shows the notice alone; the error line stays hidden.
        QVERIFY(!item(QStringLiteral("uploadError"))->isVisible());
        QCOMPARE(
            item(QStringLiteral("titleField"))->property("text").toString(), QStringLiteral("Night Drive"));
        QVERIFY(switchBesideItsLabel());
    }

    // Once the track is out the page shows an empty form, and Publish
    // pressed again sends nothing.
    void publishedFormShowsEmpty()
    {
        QVERIFY(showPage());
        const QStringList fields { "titleField", "descriptionField", "genreField", "tagsField" };
        for (const QString &name : fields)
            item(name)->setProperty("text", name);
        // Audio and cover in one drop, so that the end of the upload has both to clear.
        pageState()->chooseDropped({ QUrl::fromLocalFile(writeFile(QStringLiteral("a.mp3"))),
            QUrl::fromLocalFile(writeFile(QStringLiteral("a.png"))) });
        m_qml->click(item(QStringLiteral("publishButton")));
        QTRY_VERIFY(item(QStringLiteral("uploadSuccess"))->isVisible());
        // The fields themselves are read, not the state: typing into a field must not cut its link
        // to the state, or the old text would stay on the page.
        for (const QString &name : fields)
            QVERIFY2(item(name)->property("text").toString().isEmpty(), qPrintable(name));
        QCOMPARE(item(QStringLiteral("audioButton"))->property("text").toString(),
            QStringLiteral("Choose audio file"));
        QVERIFY(!item(QStringLiteral("removeCoverButton"))->isVisible());

        m_qml->click(item(QStringLiteral("publishButton")));
        QCOMPARE(pageState()->error(), QStringLiteral("Enter a track title."));
        // Leaves time for a second request to arrive, so that the count below would show it.
        QTest::qWait(50);
        QCOMPARE(uploads(), 1);
    }

    // The line an upload's end adds above Publish pushes it down: the page
    // scrolls, so the button stays clear of the message at the bottom.
    void endOfUploadKeepsPublishInSight()
    {
        QVERIFY(showPage({ 1000, 500 }));
        // The file also gives the form its title, "a", so the upload can go out without typing.
        pageState()->chooseDropped({ QUrl::fromLocalFile(writeFile(QStringLiteral("a.mp3"))) });
        QQuickItem *publish = item(QStringLiteral("publishButton"));
        auto *scroller = item(QStringLiteral("pageScroller"));
        // Measured anew on each call, as both scrolling and a new line in the form move the
        // button.
        const auto bottomOf = [&] { return publish->mapToItem(scroller, { 0, publish->height() }).y(); };
        // Scrolls by the distance between the button and the lower edge: a button ending at 700 in
        // a view of 500 needs 200 more. The button then ends exactly at the edge, where one more
        // line would push it out of sight.
        scroller->setProperty(
            "contentY", scroller->property("contentY").toReal() + bottomOf() - scroller->height());
        QCOMPARE(bottomOf(), scroller->height()); // just in sight

        m_qml->click(publish);
        QTRY_VERIFY(item(QStringLiteral("uploadSuccess"))->isVisible());
        // The page's own bottom margin says how much room the message takes, so the button must
        // end above that and not just inside the view.
        const qreal clearance = m_qml->root()->property("bottomMargin").toReal();
        QTRY_VERIFY2(bottomOf() <= scroller->height() - clearance,
            qPrintable(QStringLiteral("ends at %1 of %2").arg(bottomOf()).arg(scroller->height())));
    }

    // A form that cannot go out takes the user to the field its error line
    // names, scrolled into view, from the bottom of the page.
    void problemTakesTheUserToItsField_data()
    {
        QTest::addColumn<bool>("withAudio");
        QTest::addColumn<QString>("field");
        QTest::newRow("no title") << true << "titleField";
        QTest::newRow("no audio file") << false << "audioButton";
    }
    void problemTakesTheUserToItsField()
    {
        QFETCH(bool, withAudio);
        QFETCH(QString, field);
        // A low window, so that the form does not fit and the fields at its top are out of view
        // from the bottom.
        QVERIFY(showPage({ 1000, 420 }));
        if (withAudio)
            pageState()->chooseDropped({ QUrl::fromLocalFile(writeFile(QStringLiteral("a.mp3"))) });
        // Set after the drop, since the audio file has filled the title with "a". Clearing it
        // makes the title the problem; in the other row "Mine" leaves the missing file as the
        // problem.
        item(QStringLiteral("titleField"))
            ->setProperty("text", withAudio ? QString() : QStringLiteral("Mine"));
        auto *scroller = item(QStringLiteral("pageScroller"));
        // The furthest scroll position. It must be above 0, or the page would have nothing to
        // scroll and the test would prove nothing.
        const qreal bottom = scroller->property("contentHeight").toReal() - scroller->height();
        QVERIFY(bottom > 0);
        scroller->setProperty("contentY", bottom);

        m_qml->click(item(QStringLiteral("publishButton")));
        QVERIFY(!pageState()->error().isEmpty());
        QQuickItem *target = item(field);
        QTRY_VERIFY(target->hasActiveFocus());
        // The field counts as in view when its top and its bottom both lie within the scroller.
        const qreal top = target->mapToItem(scroller, QPointF()).y();
        QVERIFY2(top >= 0 && top + target->height() <= scroller->height(),
            qPrintable(QStringLiteral("at %1 of %2").arg(top).arg(scroller->height())));
    }

    // While an upload runs every control of the form is disabled, and the
    // bar, its numbers and "Cancel upload" show.
    void controlsWhileBusy()
    {
        // The 400 ms hold the busy state long enough to look at the controls, and then let the
        // upload succeed by itself.
        m_world->service.onApi(
            "upload.php", ScriptedAnswer::jsonText(201, R"({"track":{"id":0}})").after(400));
        showPage();
        UploadPageState *state = pageState();
        // The picture is needed for its remove button to be part of the form, and the larger audio
        // file gives the progress something to report.
        state->chooseDropped({ QUrl::fromLocalFile(writeFile(QStringLiteral("a.mp3"), 1 << 20)),
            QUrl::fromLocalFile(writeFile(QStringLiteral("a.png"))) });
        item(QStringLiteral("titleField"))->setProperty("text", QStringLiteral("Busy"));
        const QStringList controls { "audioButton", "coverButton", "removeCoverButton", "titleField",
            "descriptionField", "genreField", "tagsField", "visibilityChoice", "trackTypeChoice",
            "downloadsSwitch", "publishButton" };
        // Started on the state and not by a click, so the test has a task to await for the end of
        // the upload.
        auto running = state->uploadAsync();
        QVERIFY(state->busy());
        for (const QString &name : controls) {
            // The item is checked for null first, so a renamed control fails with its name and not
            // with a crash.
            QVERIFY2(item(name), qPrintable(name));
            QVERIFY2(!item(name)->isEnabled(), qPrintable(name));
        }
        QVERIFY(item(QStringLiteral("uploadProgress"))->isVisible());
        QVERIFY(item(QStringLiteral("cancelUploadButton"))->isEnabled());
        QVERIFY(testing::spinUntil([&] { return state->totalBytes() > 0; }));
        // Once the total is known the bar must show a share of it and not the endless movement for
        // an unknown length.
        QCOMPARE(item(QStringLiteral("uploadProgressBar"))->property("indeterminate").toBool(), false);
        testing::wait(std::move(running));
        // The test asks whether they are enabled, not whether they are visible: after the success
        // the cover is gone and its remove button hidden, yet it counts as enabled.
        for (const QString &name : controls)
            QVERIFY2(item(name)->isEnabled(), qPrintable(name));
        QVERIFY(!item(QStringLiteral("uploadProgress"))->isVisible());
        QVERIFY(item(QStringLiteral("uploadSuccess"))->isVisible());
        QVERIFY(!item(QStringLiteral("uploadError"))->isVisible());
        QVERIFY(switchBesideItsLabel());
    }
};

// Unlike a test without windows, this one shows QML pages and sends keys and clicks, so it needs
// the full GUI application.
QTEST_MAIN(UploadPageTest)
#include "test_upload_page.moc"
