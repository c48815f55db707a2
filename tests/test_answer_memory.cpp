// What the largest answer the client accepts costs in memory: for each kind
// of list, an answer just under the byte bound made of one list of small but
// complete records, read through the real client and decoded into records.
// The records a list keeps are bounded, so the peak stays far below what
// building every record of such an answer took (a list of 180,000 tracks:
// some 450 MB).
#include "FakeService.h"
#include "LogLines.h"
#include "ProcessStatus.h"
#include "TaskRunner.h"
#include "api/AnswerReader.h"
#include "api/Api.h"
#include "api/ApiException.h"
#include "api/Endpoints.h"

#include <QTest>
#include <functional>
#include <malloc.h>

namespace {

using CountRecords = std::function<QCoro::Task<qsizetype>(Api *)>;

/// Peak resident memory of a largest answer, above the resident memory before it.
constexpr qint64 peakBudgetKiB = 200 * 1024;

// Nested as the user or actor of other records here, so its own id is a fixed 7 and it holds no
// "%1": a second marker in a template would go out unnumbered.
const QByteArray artist = R"({"id":7,"username":"dj","display_name":"DJ","avatar_url":"","verified":1})";
// Has to stand after `artist`: constants in one file are initialised in order of definition, so a
// swap would join in `artist` before it has its text.
const QByteArray track
    = R"({"id":%1,"title":"T","slug":"t","audio_url":"http://127.0.0.1/a.mp3","cover_url":"",)"
      R"("play_count":1,"like_count":2,"repost_count":3,"comment_count":4,"liked":false,)"
      R"("reposted":false,"visibility":"public","created_at":"2026-01-01 10:00:00","artist":)"
    + artist + "}";

/// `prefix`, then copies of `record` (its "%1" numbered) joined by commas
/// for as long as the whole stays within `size` bytes, then `suffix`.
QByteArray listAnswer(const QByteArray &prefix, const QByteArray &record, const QByteArray &suffix,
    qsizetype size, qsizetype *records)
{
    QByteArray body;
    // Room for the whole bound at once, so that appending does not copy the growing body again and
    // again.
    body.reserve(size);
    body += prefix;
    // A record must hold the marker: without one indexOf gives -1 and the two cuts below fall in
    // the wrong place.
    const qsizetype marker = record.indexOf("%1");
    const QByteArray head = record.left(marker);
    const QByteArray tail = record.mid(marker + 2);
    *records = 0;
    for (;;) {
        // Numbering from 1 gives every record its own id. The length is worked out anew in each
        // round because it grows with the digits: 9 takes one byte, 10 takes two.
        const QByteArray number = QByteArray::number(*records + 1);
        const qsizetype next = (*records ? 1 : 0) + head.size() + number.size() + tail.size();
        // The suffix is counted before it is added, so closing the list cannot break the bound.
        // With a prefix of 14 bytes, a suffix of 2, records of 20 and a size of 60: the first
        // makes 36, the second with its comma 57, a third would make 78, so the loop stops and 57
        // bytes are returned.
        if (body.size() + next + suffix.size() > size)
            break;
        if (*records)
            body += ',';
        body += head + number + tail;
        ++*records;
    }
    return body + suffix;
}

} // namespace

// Lets the function travel through a test data column. The macro has to be used outside any
// namespace, hence its place after the closing brace.
Q_DECLARE_METATYPE(CountRecords)

class AnswerMemoryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every row fills the last list of its answer, so that closing brackets alone can follow the
    // records, and counts through the typed endpoint what the client kept.
    void largestListAnswers_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QByteArray>("prefix");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QByteArray>("suffix");
        QTest::addColumn<CountRecords>("countKept");

        // Captured by lambdas that are coroutines: a capture lives in the lambda object, not in
        // the task, so the function fetched from the row has to outlive the task it returns.
        const auto size = [](const auto &list) { return qsizetype(list.size()); };
        QTest::newRow("home") << "home.php" << QByteArray(R"({"following":[)") << track << QByteArray("]}")
                              << CountRecords([size](Api *api) -> QCoro::Task<qsizetype> {
                                     co_return size(co_await endpoints::homeFeed(api));
                                 });
        QTest::newRow("trending") << "trending.php" << QByteArray(R"({"tracks":[)") << track
                                  << QByteArray("]}")
                                  << CountRecords([size](Api *api) -> QCoro::Task<qsizetype> {
                                         co_return size(co_await endpoints::trendingFeed(api));
                                     });
        QTest::newRow("search, tracks")
            << "search.php" << QByteArray(R"({"artists":[],"tracks":[)") << track << QByteArray("]}")
            << CountRecords([size](Api *api) -> QCoro::Task<qsizetype> {
                   co_return size((co_await endpoints::search(api, QStringLiteral("t"))).tracks);
               });
        QTest::newRow("search, artists")
            << "search.php" << QByteArray(R"({"tracks":[],"artists":[)")
            << QByteArray(R"({"id":%1,"username":"u","display_name":"U","avatar_url":"","verified":0})")
            << QByteArray("]}") << CountRecords([size](Api *api) -> QCoro::Task<qsizetype> {
                   co_return size((co_await endpoints::search(api, QStringLiteral("u"))).artists);
               });
        QTest::newRow("track page, comments")
            << "track.php" << QByteArray(R"({"track":{"id":1,"title":"T"},"comments":[)")
            << QByteArray(R"({"id":%1,"body":"b","created_at":"2026-01-01 10:00:00","user":)" + artist + "}")
            << QByteArray("]}") << CountRecords([size](Api *api) -> QCoro::Task<qsizetype> {
                   co_return size((co_await endpoints::trackPage(api, 1)).comments);
               });
        QTest::newRow("profile, tracks")
            << "profile.php" << QByteArray(R"({"user":)" + artist + R"(,"tracks":[)") << track
            << QByteArray("]}") << CountRecords([size](Api *api) -> QCoro::Task<qsizetype> {
                   co_return size((co_await endpoints::profile(api, 7)).tracks);
               });
        // Sends `likes` alone, and the next row `playlists` alone, so the call also has to take a
        // library that lacks the other list.
        QTest::newRow("library, likes")
            << "library.php" << QByteArray(R"({"likes":[)") << track << QByteArray("]}")
            << CountRecords([size](Api *api) -> QCoro::Task<qsizetype> {
                   co_return size((co_await endpoints::library(api)).likes);
               });
        QTest::newRow("library, playlists")
            << "library.php" << QByteArray(R"({"playlists":[)")
            << QByteArray(
                   R"({"id":%1,"title":"P","visibility":"public","track_count":0,"user":)" + artist + "}")
            << QByteArray("]}") << CountRecords([size](Api *api) -> QCoro::Task<qsizetype> {
                   co_return size((co_await endpoints::library(api)).playlists);
               });
        QTest::newRow("playlist, tracks")
            << "playlists.php" << QByteArray(R"({"playlist":{"id":1,"title":"P","tracks":[)") << track
            << QByteArray("]}}") << CountRecords([size](Api *api) -> QCoro::Task<qsizetype> {
                   const PlaylistAnswer answer = co_await endpoints::playlist(api, 1);
                   // No list has -1 records, so an answer without its playlist fails the
                   // comparison of counts instead of being dereferenced.
                   co_return answer.playlist ? size(answer.playlist->tracks()) : -1;
               });
        QTest::newRow("conversations")
            << "messages.php" << QByteArray(R"({"conversations":[)")
            << QByteArray(R"({"id":%1,"user":)" + artist
                   + R"(,"last_message":"m","last_message_at":"2026-01-01 10:00:00","unread_count":0})")
            << QByteArray("]}") << CountRecords([size](Api *api) -> QCoro::Task<qsizetype> {
                   co_return size((co_await endpoints::conversations(api)).conversations);
               });
        // These records nest no artist and are shorter than a track, so more of them fit under the
        // same byte bound.
        QTest::newRow("thread, messages")
            << "conversation.php" << QByteArray(R"({"messages":[)")
            << QByteArray(R"({"id":%1,"body":"m","mine":1,"read":true,"created_at":"2026-01-01 10:00:00"})")
            << QByteArray("]}") << CountRecords([size](Api *api) -> QCoro::Task<qsizetype> {
                   co_return size(co_await endpoints::conversation(api, 1));
               });
        QTest::newRow("notifications")
            << "notifications.php" << QByteArray(R"({"unread_count":0,"notifications":[)")
            << QByteArray(
                   R"({"id":%1,"type":"like","message":"m","read":1,"created_at":"2026-01-01 10:00:00",)"
                   R"("actor":)"
                   + artist + "}")
            << QByteArray("]}") << CountRecords([size](Api *api) -> QCoro::Task<qsizetype> {
                   co_return size((co_await endpoints::notifications(api)).notifications);
               });
    }

    void largestListAnswers()
    {
        QFETCH(QString, endpoint);
        QFETCH(QByteArray, prefix);
        QFETCH(QByteArray, record);
        QFETCH(QByteArray, suffix);
        QFETCH(CountRecords, countKept);

        FakeService service;
        Api api(service.baseUrl());
        qsizetype sent = 0;
        // The answer is built before memory is first measured, so its own bytes belong to the
        // starting level and not to the peak. This call also sets `sent`.
        service.onApi(endpoint,
            ScriptedAnswer::jsonText(
                200, listAnswer(prefix, record, suffix, Api::defaultMaxAnswerBytes - 1, &sent)));
        // Guards the test itself: with few records beyond the bound, a low peak would say nothing
        // about the cut.
        QVERIFY(sent > 10 * answer::maxListRecords);

        // Gives freed heap pages back to the system. Left resident, they would raise the starting
        // level, and the client could reuse them without the peak showing it.
        malloc_trim(0);
        const qint64 before = ownprocess::statusKiB("VmRSS");
        // VmHWM is a high-water mark and does not fall by itself; without the reset, building the
        // body or an earlier row could set the peak.
        ownprocess::resetPeak();
        QStringList logged;
        qsizetype kept = 0;
        {
            // The capture covers just the call; its lines are copied out because `log` ends with
            // this block.
            LogLines log("vorsai.api");
            kept = testing::wait(countKept(&api), 60000);
            logged = log.lines();
        }
        const qint64 peak = ownprocess::statusKiB("VmHWM") - before;

        // Equality, not an upper limit: an answer cut too short or read as empty fails as well.
        QCOMPARE(kept, answer::maxListRecords);
        // The log has to tell how many records were dropped: were the bound 1,000, a list of
        // 180,000 would have to name 179,000.
        QVERIFY2(logged.join('\n').contains(QString::number(sent - answer::maxListRecords)),
            qPrintable(logged.join('\n')));
        qInfo("%s: %lld records sent, %lld kept; peak %lld MiB above %lld MiB", QTest::currentDataTag(),
            qint64(sent), qint64(kept), peak / 1024, before / 1024);
        QVERIFY2(peak < peakBudgetKiB, qPrintable(QStringLiteral("peak %1 MiB").arg(peak / 1024)));
    }

    // Lists cut to their bound, an answer still needing more values than the
    // bound (lists of lists) is refused, not built.
    void tooManyValuesAreRefused()
    {
        FakeService service;
        Api api(service.baseUrl());
        // Exactly as many zeros as a list may keep, so no inner list is cut. For a bound of 4,
        // "000" becomes ",0,0,0" and the list "[0,0,0,0]".
        const QByteArray fullList
            = "[0" + QByteArray(answer::maxListRecords - 1, '0').replace("0", ",0") + "]";
        // The loop runs once more than the quotient, which takes the total past the bound even
        // when the division leaves a remainder. With 10 values and 4 records allowed, 10 / 4 is 2,
        // so three lists are made and hold 12 values.
        QByteArray lists;
        for (qsizetype i = 0; i <= answer::maxAnswerValues / answer::maxListRecords; ++i)
            lists += (i ? "," : "") + fullList;
        service.onApi("me.php", ScriptedAnswer::jsonText(200, R"({"user":[)" + lists + "]}"));
        const auto failure = testing::failureOf<ApiException>(endpoints::me(&api), 30000);
        QVERIFY(failure.has_value());
        // The exact text sets this refusal apart from other failures of the same exception type.
        QCOMPARE(failure->message(), QStringLiteral("The server's answer is too large."));
    }
};

// Runs the tests with an event loop, which the network calls need, but without a display.
QTEST_GUILESS_MAIN(AnswerMemoryTest)
#include "test_answer_memory.moc"
