/*
 * Runs the upload endpoint through an Api against a fake service, and checks both the request that
 * arrives there and how a failure comes back to the caller. init() gives each test a new service
 * and client, scripted to accept the upload; a test that needs another outcome replaces the answer
 * before it starts. Most tests block until the upload has ended. The cancel tests instead leave
 * one running through startUpload(), wait until its progress reaches the wanted stage, and act
 * then. A failure carries the service's HTTP status, or 0 when no answer came.
 */
#include "FakeService.h"
#include "StalledService.h"
#include "TaskRunner.h"
#include "WrittenFile.h"
#include "api/Api.h"
#include "api/ApiException.h"
#include "api/Endpoints.h"

#include <QTemporaryDir>
#include <QTest>

// The temporary folder is made once for the whole run, not per test, so files written by one test
// are still there in the next. Names that stand for a missing file must therefore not be written
// by any test.
class UploadTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Both are created in init() and deleted in cleanup(). A test may put another Api in place of
    // m_api if it deletes the old one first.
    FakeService *m_service = nullptr;
    Api *m_api = nullptr;

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        return testing::writeFile(m_dir.filePath(name), bytes);
    }

    // Builds a request with fixed fields. The accented title shows the text encoding, the empty
    // description shows that empty fields are sent, and no cover path means no cover part.
    TrackUpload upload(const QString &audioPath, std::optional<QString> coverPath = {})
    {
        // Designated initialisers must follow the order in which TrackUpload declares its fields.
        return TrackUpload { .audioPath = audioPath,
            .coverPath = std::move(coverPath),
            .title = QStringLiteral("Sunrise Édit"),
            .description = QString(),
            .genre = QStringLiteral("House"),
            .tags = QStringLiteral("deep, warm"),
            .visibility = QStringLiteral("unlisted"),
            .trackType = QStringLiteral("edit"),
            .downloadsEnabled = false };
    }

    /// Runs one upload and notes how it ended, for a test that acts while it runs.
    QCoro::Task<> uploadInto(TrackUpload request, std::optional<ApiException> *failure, bool *ended)
    {
        // The request is taken by value, so it lives in the coroutine for as long as the upload
        // needs it. The two pointers lead to the caller's object, which must outlive the
        // coroutine.
        try {
            co_await endpoints::upload(m_api, request);
        } catch (const ApiException &e) {
            *failure = e;
        }
        *ended = true;
    }

    /// An upload left running while the test acts: the progress it last
    /// reported, and how it ended.
    struct RunningUpload
    {
        qint64 sent = 0;
        qint64 total = 0;
        std::optional<ApiException> failure;
        bool ended = false;
        // Optional because the task can start only when the fields it writes to exist. Being
        // declared last, it is destroyed before them.
        std::optional<QCoro::Task<>> task;

        /// Part of its body is out, or all of it (`whole`).
        [[nodiscard]] bool bodyOut(bool whole) const { return sent > 0 && (sent == total) == whole; }
    };

    /// Starts uploading a file of `audioBytes` through m_api.
    std::unique_ptr<RunningUpload> startUpload(qint64 audioBytes)
    {
        // On the heap, so that the addresses held by the progress handler and the coroutine stay
        // valid when the pointer is returned. The caller keeps the object while m_api can still
        // report progress.
        auto running = std::make_unique<RunningUpload>();
        // Connected before the upload starts, so that its first report is not missed.
        connect(m_api, &Api::uploadProgress, this, [progress = running.get()](qint64 bytes, qint64 of) {
            progress->sent = bytes;
            progress->total = of;
        });
        // A QCoro task starts running when it is called, so the upload is under way before this
        // function returns.
        running->task = uploadInto(
            upload(writeFile("big.wav", QByteArray(audioBytes, 'w'))), &running->failure, &running->ended);
        return running;
    }

private Q_SLOTS:
    void init()
    {
        m_service = new FakeService(this);
        m_api = new Api(m_service->baseUrl(), this);
        // The default answer accepts the upload; a later onApi() for the same address replaces it.
        m_service->onApi(
            "upload.php", ScriptedAnswer::jsonText(201, R"({"message":"Uploaded.","track":{"id":5}})"));
    }
    // The client goes before the service it talks to. Deleting them here, and not leaving them to
    // their parent, keeps an old pair from living on beside the next test.
    void cleanup()
    {
        delete m_api;
        delete m_service;
    }

    void sendsFieldsAndFilesInOrder()
    {
        // The data holds zero-free filler and ends in a line break with two dashes, the way a
        // multipart delimiter begins. The part must still arrive whole, at 4 + 70000 + 7 = 70011
        // bytes.
        const QByteArray audio = QByteArray("RIFF") + QByteArray(70000, '\x5A') + QByteArray("\r\n--end", 7);
        const QString audioPath = writeFile("set one.wav", audio);
        const QString coverPath = writeFile("cover.png", "\x89PNG-bytes");
        m_api->setAccessToken("tok");
        const UploadResult answer = testing::wait(endpoints::upload(m_api, upload(audioPath, coverPath)));
        QCOMPARE(answer.message, std::optional(QStringLiteral("Uploaded.")));

        const RecordedRequest request = m_service->requests().first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, FakeService::apiPath("upload.php"));
        QCOMPARE(request.header("Accept"), QByteArray("application/json"));
        QCOMPARE(request.header("X-Device-Name"), QByteArray("Vorsai Windows"));
        QCOMPARE(request.header("Authorization"), QByteArray("Bearer tok"));
        // The boundary itself is chosen while sending, so just the start of the header is
        // compared.
        QVERIFY(request.header("Content-Type").startsWith("multipart/form-data; boundary="));

        QStringList names;
        for (const MultipartPart &part : request.parts)
            names.append(QString::fromUtf8(part.name));
        // The checks below pick parts by index and rely on this order: 0 is the title, 6 the
        // downloads choice, 7 the audio and 8 the cover.
        QCOMPARE(names,
            QStringList({ "title", "description", "genre", "tags", "visibility", "track_type",
                "downloads_enabled", "audio", "cover" }));
        QCOMPARE(QString::fromUtf8(request.parts[0].data), QStringLiteral("Sunrise Édit"));
        QCOMPARE(request.parts[1].data, QByteArray()); // empty fields are still sent
        QCOMPARE(request.parts[5].data, QByteArray("edit"));
        // The switch goes out as "0" or "1", and without a file name, which would make it a file
        // part.
        QCOMPARE(request.parts[6].data, QByteArray("0"));
        QVERIFY(!request.parts[6].hasFileName);
        QCOMPARE(request.parts[7].fileName, QByteArray("set one.wav"));
        // The type is the general one although the name ends in .wav.
        QCOMPARE(request.parts[7].contentType, QByteArray("application/octet-stream"));
        QCOMPARE(request.parts[7].data, audio);
        QCOMPARE(request.parts[8].fileName, QByteArray("cover.png"));
        QCOMPARE(request.parts[8].data, QByteArray("\x89PNG-bytes"));
    }

    // A cover path of blanks means no cover. Taken as a path it would fail as a missing file, as
    // in localFailures().
    void blankCoverSendsNoCoverAndIsNotChecked()
    {
        const QString audioPath = writeFile("a.mp3", "ID3");
        TrackUpload request = upload(audioPath, QStringLiteral("   "));
        request.downloadsEnabled = true;
        testing::wait(endpoints::upload(m_api, request));
        const QList<MultipartPart> parts = m_service->requests().first().parts;
        // Seven fields and the audio make eight parts, with no empty cover part at the end.
        QCOMPARE(parts.size(), 8);
        QCOMPARE(parts.last().name, QByteArray("audio"));
        QCOMPARE(parts[6].data, QByteArray("1"));
        // No access token was set on this Api, so the header is absent rather than empty.
        QVERIFY(!m_service->requests().first().hasHeader("Authorization"));
    }

    void backslashesSeparateTheFileName()
    {
        // Where a backslash is an ordinary character in a file name, this makes a single file with
        // a long name. The name sent must still be cut after the last backslash.
        const QString audioPath = writeFile(QStringLiteral("C:\\Users\\dj\\mix.flac"), "fLaC");
        testing::wait(endpoints::upload(m_api, upload(audioPath)));
        QCOMPARE(m_service->requests().first().parts.at(7).fileName, QByteArray("mix.flac"));
    }

    void localFailures_data()
    {
        QTest::addColumn<bool>("audioExists");
        QTest::addColumn<QString>("cover");
        QTest::addColumn<QString>("message");
        QTest::newRow("audio gone") << false << QString() << "The selected audio file no longer exists.";
        QTest::newRow("cover gone") << true << QStringLiteral("gone.png")
                                    << "The selected cover artwork no longer exists.";
    }
    void localFailures()
    {
        QFETCH(bool, audioExists);
        QFETCH(QString, cover);
        QFETCH(QString, message);
        // Nothing writes deleted.mp3, so the path leads nowhere. An empty cover in the row turns
        // into no cover at all just below.
        const QString audioPath = audioExists ? writeFile("a.mp3", "ID3") : m_dir.filePath("deleted.mp3");
        const auto failure = testing::failureOf<ApiException>(endpoints::upload(
            m_api, upload(audioPath, cover.isEmpty() ? std::nullopt : std::optional(m_dir.filePath(cover)))));
        QVERIFY(failure.has_value());
        // Status 0 marks a failure without an HTTP answer: the files are checked before anything
        // is sent.
        QCOMPARE(failure->statusCode(), 0);
        QCOMPARE(failure->message(), message);
        // Time for a fault to show: an upload that went out anyway would arrive by now.
        QTest::qWait(50);
        QCOMPARE(m_service->requests().size(), 0);
    }

    void answers_data()
    {
        QTest::addColumn<std::optional<ScriptedAnswer>>("answer"); ///< none: no service at all
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // Takes the answer as an optional, so a ScriptedAnswer and nullopt both convert. The
        // streamed type has to match the column's type exactly.
        const auto row
            = [](const char *name, std::optional<ScriptedAnswer> answer, int status, const char *message) {
                  QTest::newRow(name) << answer << status << QString::fromUtf8(message);
              };
        // The body is not JSON, so a fixed text replaces it, but the status 413 is kept.
        row("413 HTML from a proxy",
            ScriptedAnswer::raw(413, "text/html", "<html>Request Entity Too Large</html>"), 413,
            "The server returned an invalid upload response.");
        row("422 with error", ScriptedAnswer::jsonText(422, R"({"error":"Unsupported audio."})"), 422,
            "Unsupported audio.");
        // Valid JSON without an error text falls back to the status as the message.
        row("500 without error", ScriptedAnswer::jsonText(500, "{}"), 500, "HTTP 500");
        row("dropped", ScriptedAnswer::dropped(), 0, "Could not connect to Vorsai to upload the track.");
        row("no service", std::nullopt, 0, "Could not connect to Vorsai to upload the track.");
    }
    void answers()
    {
        QFETCH(std::optional<ScriptedAnswer>, answer);
        QFETCH(int, status);
        QFETCH(QString, message);
        // Closing the service leaves m_api with an address where nobody answers.
        if (answer)
            m_service->onApi("upload.php", *answer);
        else
            m_service->close();
        const auto failure
            = testing::failureOf<ApiException>(endpoints::upload(m_api, upload(writeFile("a.mp3", "ID3"))));
        QVERIFY(failure.has_value());
        QCOMPARE(failure->statusCode(), status);
        QCOMPARE(failure->message(), message);
    }

    // Nothing sent or received for the stall limit: the service has stopped
    // responding, and the upload does not wait for ever.
    void stalledUploadFails()
    {
        // The limits are staggered: the stall is due after 300 ms, the test gives up after 2500 ms
        // and the answer would come after 3000 ms. So the failure can come from the stall limit
        // alone.
        m_api->setStallTimeout(std::chrono::milliseconds(300));
        m_service->onApi(
            "upload.php", ScriptedAnswer::jsonText(201, R"({"message":"Uploaded."})").after(3000));
        const auto failure = testing::failureOf<TransportError>(
            endpoints::upload(m_api, upload(writeFile("a.mp3", QByteArray(300000, 'a')))), 2500);
        QVERIFY(failure.has_value());
        QCOMPARE(failure->message(), QStringLiteral("The server stopped responding."));
    }

    // An answer that breaks off after its status is the network's failure,
    // not the service's answer.
    void answerCutOffIsATransportError()
    {
        ScriptedAnswer cut = ScriptedAnswer::jsonText(201, R"({"message":"Uploaded."})");
        // The header promises 500 bytes and the body has 23, so the closed connection shows that
        // the answer is incomplete in spite of its status 201.
        cut.headers.emplaceBack("Content-Length", "500");
        cut.ending = ScriptedAnswer::Ending::Close;
        m_service->onApi("upload.php", cut);
        const auto failure = testing::failureOf<TransportError>(
            endpoints::upload(m_api, upload(writeFile("a.mp3", "ID3"))), 5000);
        QVERIFY(failure.has_value());
        QVERIFY(!failure->message().isEmpty());
    }

    // Cancelling ends the upload at once as a failure of this side, whether
    // its body is still on the way or the answer is awaited; the next upload
    // is not affected.
    void cancelEndsTheUpload_data()
    {
        QTest::addColumn<qint64>("audioBytes");
        QTest::addColumn<int>("answerDelayMs");
        // 64 MiB are too much to leave in one go, so the cancel meets a body still on the way. The
        // delay also marks the case: 0 means body on the way, above 0 means answer awaited.
        QTest::newRow("body on the way") << (64LL << 20) << 0;
        QTest::newRow("answer awaited") << qint64(1000) << 5000;
    }
    void cancelEndsTheUpload()
    {
        QFETCH(qint64, audioBytes);
        QFETCH(int, answerDelayMs);
        m_service->onApi("upload.php",
            ScriptedAnswer::jsonText(201, R"({"message":"Uploaded.","track":{"id":5}})")
                .after(answerDelayMs));
        m_api->cancelUpload(); // nothing runs: nothing happens
        const auto running = startUpload(audioBytes);
        // Waits for the stage the row asks for; a cancel at another stage would test the wrong
        // case.
        QVERIFY(testing::spinUntil([&] { return running->bodyOut(answerDelayMs > 0); }, 10000));
        QVERIFY(!running->ended);
        m_api->cancelUpload();
        // No event loop runs between the cancel and this line, so the coroutine must have finished
        // within cancelUpload() itself.
        QVERIFY(running->ended); // at once, inside the call
        QVERIFY(running->failure.has_value());
        QCOMPARE(running->failure->statusCode(), 0);
        QCOMPARE(running->failure->message(), QStringLiteral("Upload cancelled."));

        // The different message shows that the second result belongs to the new upload and is not
        // left over from the cancelled one.
        m_service->onApi("upload.php", ScriptedAnswer::jsonText(201, R"({"message":"Again."})"));
        const UploadResult again
            = testing::wait(endpoints::upload(m_api, upload(writeFile("small.mp3", "ID3"))));
        QCOMPARE(again.message, std::optional(QStringLiteral("Again.")));
    }

    // Cancelling aborts the request itself: its connection closes, and the
    // rest of a body on the way is never sent.
    void cancelClosesTheConnection_data() { cancelEndsTheUpload_data(); }
    void cancelClosesTheConnection()
    {
        QFETCH(qint64, audioBytes);
        QFETCH(int, answerDelayMs);
        StalledService stalled;
        // Swaps the client for one that talks to the stalled service; cleanup() deletes the new
        // one as usual.
        delete m_api;
        m_api = new Api(stalled.baseUrl(), this);
        const auto running = startUpload(audioBytes);
        // The stalled service never answers: a body out whole awaits its answer.
        QVERIFY(
            testing::spinUntil([&] { return stalled.upload && running->bodyOut(answerDelayMs > 0); }, 10000));
        m_api->cancelUpload();
        // The close reaches the other end through the event loop, so it is awaited and not checked
        // at once.
        stalled.drain();
        QTRY_VERIFY(stalled.uploadClosed);
    }
};

// Network and files need no window, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(UploadTest)
#include "test_upload.moc"
