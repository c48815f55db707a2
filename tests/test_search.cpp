// The search page: what a query sends, how the results, the busy indicator
// and a failure share the page, answers that arrive out of order, and the
// artist chips.
#include "DroppedAnswer.h"
#include "FakeAudioEngine.h"
#include "FakeService.h"
#include "ItemSearch.h"
#include "OpenedPages.h"
#include "QmlHarness.h"
#include "SampleTracks.h"
#include "ScreenWorld.h"
#include "TaskRunner.h"
#include "player/VorPlayer.h"
#include "ui/ScreenContext.h"
#include "ui/search/SearchPageState.h"

#include <QNetworkAccessManager>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <algorithm>

namespace {

// Scripts the one address the search page asks. A later answer() or fail() takes over for the
// searches that follow it, which is how a test gives its second search a different outcome.
struct World : ScreenWorld
{

    /// Answers every search with `artists` and `tracks`.
    void answer(const Json &artists, const Json &tracks, int delayMs = 0)
    {
        // The delay keeps the page in its searching state long enough to be looked at, or to be
        // deleted before the answer comes.
        service.onApi("search.php",
            ScriptedAnswer::json(200, { { "tracks", tracks }, { "artists", artists } }).after(delayMs));
    }
    void fail(const QString &text, int delayMs = 0)
    {
        // The page shows this "error" text word for word, so tests compare against the same string
        // they pass in here.
        service.onApi(
            "search.php", ScriptedAnswer::json(503, { { "error", text.toStdString() } }).after(delayMs));
    }
    [[nodiscard]] int searches() const
    {
        // Counts failed searches too: one success followed by one 503 gives 2.
        return int(service.apiRequests(QStringLiteral("search.php")).size());
    }
};

/// Artist 1 "Nova" (verified) and artist 2 "Dusk".
Json twoArtists()
{
    // The order counts: chips().at(1) is taken to be Dusk, whose id 2 the profile test expects.
    return Json::array(
        { samples::artist(1, QStringLiteral("Nova"), true), samples::artist(2, QStringLiteral("Dusk")) });
}

/// Waits until every answer the client has received is handed on to its
/// screen: read on a worker, then taken up again on this thread.
bool answersHandedOn(QSignalSpy &received, int count)
{
    // Gives false when the answers do not come within the wait, so callers wrap the call in
    // QVERIFY.
    if (!QTest::qWaitFor([&] { return received.count() >= count; }))
        return false;
    // Receiving a reply is not the end of it: the worker must finish before its result can be
    // queued for this thread, and processEvents then delivers it. Without both steps a check that
    // nothing changed would pass simply because the answer had not reached the page yet.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    return true;
}

// Reads the model and not the drawn chips, so names come without the mark: "Nova" here where the
// chip says "Nova ✓".
QStringList namesOf(const ArtistListModel &artists)
{
    QStringList names;
    for (const Artist &artist : artists.records())
        names << artist.name();
    return names;
}

QStringList titlesOf(const TrackListModel &tracks)
{
    QStringList titles;
    for (const Track &track : tracks.records())
        titles << track.title();
    return titles;
}

// Filling the parent gives the page its size from the window, so its parts can be laid out and
// clicked.
const QByteArray pageQml = R"(
import QtQuick
import Vorsai

SearchPage {
    anchors.fill: parent
}
)";

} // namespace

// Tests work in one of two ways. Those about what is drawn set m_world, call showPage and go
// through the QML page; those about rules alone drive a SearchPageState of their own over a local
// World and leave both members empty.
class SearchTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<World> m_world;
    // Declared after m_world so that it is destroyed first: the page is built from inputs that
    // belong to the world.
    std::unique_ptr<QmlHarness> m_qml;

    // Needs m_world to be set, as its inputs are read here. A null result means that the page was
    // not created, so tests check it before they look for items.
    QQuickItem *showPage()
    {
        m_qml = std::make_unique<QmlHarness>();
        return m_qml->create(pageQml, m_world->inputs());
    }
    [[nodiscard]] SearchPageState *state() const { return m_qml->find<SearchPageState>("searchState"); }
    [[nodiscard]] QQuickItem *item(const char *name) const { return m_qml->find(QString::fromLatin1(name)); }
    // A visible item without height does not count as shown. Heights are set when the window is
    // polished, a moment after the data changes, so most callers retry.
    [[nodiscard]] bool shown(const char *name) const
    {
        const QQuickItem *found = item(name);
        return found && found->isVisible() && found->height() > 0;
    }
    /// Which of the parts below the field are on the page, top to bottom.
    [[nodiscard]] QStringList parts() const
    {
        QStringList names;
        // The names come out in the order of this list, not by position on the page. A comparison
        // with parts() therefore proves what is shown; where the order on screen matters, a test
        // compares y values as well.
        for (const char *name :
            { "searchBusy", "searchError", "artistsSection", "artistChips", "tracksSection", "trackGrid" }) {
            if (shown(name))
                names << QString::fromLatin1(name);
        }
        return names;
    }
    // Looked up afresh on each call, so a retried check sees the chips of the moment and not those
    // from before the answer.
    [[nodiscard]] QList<QQuickItem *> chips() const
    {
        return itemsearch::allNamed<QQuickItem>(m_qml->root(), QStringLiteral("artistChip"), true);
    }
    [[nodiscard]] QStringList chipLabels() const
    {
        QStringList labels;
        for (QQuickItem *chip : chips())
            labels << itemsearch::named(chip, QStringLiteral("artistChipLabel"))->property("text").toString();
        return labels;
    }
    /// Types `text` into the field and presses Enter.
    void typeAndEnter(const QString &text)
    {
        // Key events go to the item with focus, so the field must have it before Return is sent.
        // Setting the text replaces what was there: a second call searches for its own words and
        // not for both joined.
        QQuickItem *field = item("searchField");
        field->forceActiveFocus();
        field->setProperty("text", text);
        QTest::keyClick(m_qml->window(), Qt::Key_Return);
    }

private Q_SLOTS:
    // Runs after each test and each data row, also when a check failed and the test returned
    // early. The page must go before the world it was built from.
    void cleanup()
    {
        m_qml.reset();
        m_world.reset();
    }

    // Starts with the field alone and sends nothing until asked.
    void startsEmpty()
    {
        m_world = std::make_unique<World>();
        QVERIFY(showPage());
        QCOMPARE(item("pageTitle")->property("text").toString(), QStringLiteral("Search"));
        QCOMPARE(item("searchField")->property("placeholderText").toString(),
            QStringLiteral("Search tracks and artists"));
        QVERIFY(shown("searchField"));
        QTRY_VERIFY(item("searchField")->hasActiveFocus()); // ready for typing
        QCOMPARE(parts(), QStringList());
        // Time for a fault to show: a search for nothing would go out at once.
        testing::spinUntil([] { return false; }, 100);
        // Looks at requests to any address, so a page that loaded something else on opening would
        // fail here too.
        QCOMPARE(m_world->service.requests().size(), 0);
    }

    void blanksDoNothing_data()
    {
        QTest::addColumn<QString>("query");
        QTest::newRow("empty") << "";
        QTest::newRow("spaces") << "   ";
        QTest::newRow("tabs and line breaks") << "\t\n \r\n";
    }
    // Neither the results of an earlier search nor its failure change.
    void blanksDoNothing()
    {
        QFETCH(QString, query);
        World world;
        SearchPageState search;
        search.setContext(&world.context);
        world.answer(twoArtists(), samples::tracks(2));
        // One success and then one failure leave the page with results and an error text at once,
        // so a blank query that cleared either would be noticed.
        testing::wait(search.goAsync(QStringLiteral("nova")));
        world.fail(QStringLiteral("Search is resting."));
        testing::wait(search.goAsync(QStringLiteral("dusk")));
        // Created after both searches, so it counts just the signals that the blank query causes.
        QSignalSpy changed(&search, &SearchPageState::changed);

        testing::wait(search.goAsync(query));
        // The two are "nova" and "dusk"; a third would be the blank query.
        QCOMPARE(world.searches(), 2);
        QCOMPARE(changed.size(), 0);
        QVERIFY(!search.searching());
        QCOMPARE(search.error(), QStringLiteral("Search is resting."));
        QCOMPARE(namesOf(*search.artists()), QStringList({ "Nova", "Dusk" }));
        QCOMPARE(titlesOf(*search.tracks()), QStringList({ "Track 1", "Track 2" }));
    }

    void requestCarriesTheTrimmedQuery_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("as typed") << "deep house"
                                  << "deep house";
        QTest::newRow("blanks around") << "  \tdeep house \n"
                                       << "deep house";
        // Put into the address unescaped, this text would fall apart: "&" would end q at "a" and
        // start a parameter b, and "#" would cut off the rest.
        QTest::newRow("signs of a query string") << " a&b=c+d #1 "
                                                 << "a&b=c+d #1";
    }
    void requestCarriesTheTrimmedQuery()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        World world;
        world.answer(Json::array(), Json::array());
        SearchPageState search;
        search.setContext(&world.context);
        testing::wait(search.goAsync(typed));
        const QList<RecordedRequest> requests = world.service.apiRequests(QStringLiteral("search.php"));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).method, QByteArray("GET"));
        QCOMPARE(requests.at(0).queryValue(QStringLiteral("q")), sent);
        QCOMPARE(requests.at(0).queryValue(QStringLiteral("limit")), QStringLiteral("30"));
        // Exactly q and limit. A stray parameter, such as a b split off from the query text, would
        // make it three.
        QCOMPARE(requests.at(0).query.size(), 2);
    }

    // Enter in the field and the arrow both search; the results fill both lists.
    void enterAndArrowSearch()
    {
        m_world = std::make_unique<World>();
        m_world->answer(twoArtists(), samples::tracks(3));
        QVERIFY(showPage());
        // The blanks stay in the field but not in the request: both requests below carry "nova".
        typeAndEnter(QStringLiteral(" nova "));
        QTRY_COMPARE(chips().size(), 2);
        QTRY_COMPARE(titlesOf(*state()->tracks()), QStringList({ "Track 1", "Track 2", "Track 3" }));
        // The chips' row takes its height when the window is next polished.
        QTRY_COMPARE(parts(), QStringList({ "artistsSection", "artistChips", "tracksSection", "trackGrid" }));
        QCOMPARE(itemsearch::allNamed(m_qml->root(), QStringLiteral("trackCard"), true).size(), 3);

        m_world->answer(Json::array({ samples::artist(7, QStringLiteral("Seven")) }), Json::array());
        m_qml->click(item("searchButton"));
        // Waits for the new label, since the two old chips stay until the second answer arrives.
        QTRY_COMPARE(chipLabels(), QStringList({ "Seven" }));
        const QList<RecordedRequest> requests = m_world->service.apiRequests(QStringLiteral("search.php"));
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(0).queryValue(QStringLiteral("q")), QStringLiteral("nova"));
        // The arrow searches for the text still in the field, so the second request repeats the
        // first.
        QCOMPARE(requests.at(1).queryValue(QStringLiteral("q")), QStringLiteral("nova"));
    }

    void verifiedMark_data()
    {
        QTest::addColumn<Json>("artist");
        QTest::addColumn<QString>("label");
        QTest::newRow("verified") << samples::artist(1, QStringLiteral("Nova"), true) << "Nova ✓";
        QTest::newRow("not verified") << samples::artist(2, QStringLiteral("Dusk")) << "Dusk";
        // With no display name the label falls back to "artist3", and the mark is still added.
        QTest::newRow("verified without a display name")
            << samples::artist(3, QString(), true) << "artist3 ✓";
        // A name of blanks counts as no name, or the chip would look empty.
        QTest::newRow("blank display name") << samples::artist(4, QStringLiteral("  ")) << "artist4";
        QTest::newRow("markup is text") << samples::artist(5, QStringLiteral("<b>Bold</b>")) << "<b>Bold</b>";
    }
    void verifiedMark()
    {
        QFETCH(Json, artist);
        QFETCH(QString, label);
        m_world = std::make_unique<World>();
        m_world->answer(Json::array({ artist }), Json::array());
        QVERIFY(showPage());
        typeAndEnter(QStringLiteral("a"));
        QTRY_COMPARE(chipLabels(), QStringList({ label }));
        // The text property returns the raw string whatever the format, so the comparison above
        // cannot tell bold letters from visible tags. The format itself has to be checked.
        QCOMPARE(itemsearch::named(chips().at(0), QStringLiteral("artistChipLabel"))
                     ->property("textFormat")
                     .toInt(),
            int(Qt::PlainText));
    }

    void sectionsShowWhatWasFound_data()
    {
        QTest::addColumn<Json>("artists");
        QTest::addColumn<Json>("tracks");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("both") << twoArtists() << samples::tracks(2)
                              << QStringList { "artistsSection", "artistChips", "tracksSection",
                                     "trackGrid" };
        QTest::newRow("artists only")
            << twoArtists() << Json::array() << QStringList { "artistsSection", "artistChips" };
        QTest::newRow("tracks only") << Json::array() << samples::tracks(2)
                                     << QStringList { "tracksSection", "trackGrid" };
        // Nothing found: the field alone, no text says so.
        QTest::newRow("nothing") << Json::array() << Json::array() << QStringList {};
        // A null Json stands for a member left out of the answer altogether, unlike the empty
        // arrays in the row above. Both must leave the page without sections.
        QTest::newRow("members missing") << Json() << Json() << QStringList {};
    }
    // Each search replaces both lists, so a part found before goes when the
    // next search finds none of it.
    void sectionsShowWhatWasFound()
    {
        QFETCH(Json, artists);
        QFETCH(Json, tracks);
        QFETCH(QStringList, parts);
        m_world = std::make_unique<World>();
        // Fills both lists first, so that rows with an empty part prove that old results are
        // removed.
        m_world->answer(Json::array({ samples::artist(9, QStringLiteral("Before")) }), samples::tracks(1));
        QVERIFY(showPage());
        typeAndEnter(QStringLiteral("before"));
        QTRY_COMPARE(chips().size(), 1);

        Json answer = Json::object();
        // A null value would be sent as "artists": null if it were added; skipping it leaves the
        // member out.
        if (!artists.is_null())
            answer["artists"] = artists;
        if (!tracks.is_null())
            answer["tracks"] = tracks;
        m_world->service.onApi("search.php", ScriptedAnswer::json(200, answer));
        typeAndEnter(QStringLiteral("after"));
        // The request is awaited before the idle state: a page that ignored Enter would be idle at
        // once and pass the next check.
        QTRY_COMPARE(m_world->searches(), 2);
        QTRY_VERIFY(!state()->searching());
        // What appears takes its height when the window is next polished.
        QTRY_COMPARE(this->parts(), parts);
        QCOMPARE(state()->error(), QString());
    }

    // A failure shows its text above the results of the last search, which
    // stay; the next search clears the text as it starts and keeps the
    // results under its busy indicator.
    void failureKeepsTheResults()
    {
        m_world = std::make_unique<World>();
        m_world->answer(twoArtists(), samples::tracks(2));
        QVERIFY(showPage());
        typeAndEnter(QStringLiteral("nova"));
        QTRY_COMPARE(chips().size(), 2);

        m_world->fail(QStringLiteral("Search is resting."));
        typeAndEnter(QStringLiteral("dusk"));
        // The error appears when the answer has come, so from here the state is settled and the
        // old results can be checked.
        QTRY_VERIFY(shown("searchError"));
        QCOMPARE(item("searchError")->property("text").toString(), QStringLiteral("Search is resting."));
        QCOMPARE(parts(),
            QStringList({ "searchError", "artistsSection", "artistChips", "tracksSection", "trackGrid" }));
        // (The column places its items when the window is next polished.)
        QTRY_VERIFY(item("searchField")->y() < item("searchError")->y());
        QTRY_VERIFY(item("searchError")->y() < item("artistsSection")->y());
        QCOMPARE(chipLabels(), QStringList({ "Nova ✓", "Dusk" }));

        // The 300 ms leave time to look at the page while it searches; an immediate answer could
        // replace that state before the checks.
        m_world->answer(Json::array(), samples::tracks(1), 300);
        typeAndEnter(QStringLiteral("track"));
        // Checked without retrying: the search must have started, and the old error must be gone,
        // by the time the key press returns.
        QVERIFY(state()->searching());
        QCOMPARE(state()->error(), QString());
        QCOMPARE(parts(),
            QStringList({ "searchBusy", "artistsSection", "artistChips", "tracksSection", "trackGrid" }));
        // The old artists go only now, because this answer has none.
        QTRY_COMPARE(parts(), QStringList({ "tracksSection", "trackGrid" }));
        QCOMPARE(titlesOf(*state()->tracks()), QStringList({ "Track 1" }));
    }

    void failureWithoutConnectionShowsTheNetworksText()
    {
        World world;
        // No HTTP answer means no "error" member either, so the text has to come from the network
        // layer. Its wording varies by platform, and the test asks only that there is some.
        world.service.onApi("search.php", ScriptedAnswer::dropped());
        SearchPageState search;
        search.setContext(&world.context);
        testing::wait(search.goAsync(QStringLiteral("nova")));
        QVERIFY(!search.error().isEmpty());
        QVERIFY(!search.searching());
    }

    // The older search succeeds or fails, before or after the newer one. A failure needs its own
    // rows because it could leave an error text even where late results are ignored.
    void answersOutOfOrder_data()
    {
        QTest::addColumn<bool>("olderFirst");
        QTest::addColumn<int>("olderStatus");
        QTest::newRow("older answers last") << false << 200;
        QTest::newRow("older answers first") << true << 200;
        QTest::newRow("older fails last") << false << 503;
        QTest::newRow("older fails first") << true << 503;
    }
    // Both searches are sent; only the newer one's answer is shown, and the
    // page is searching until that answer has come. The test lets each
    // answer go in the order of the row.
    void answersOutOfOrder()
    {
        QFETCH(bool, olderFirst);
        QFETCH(int, olderStatus);
        World world;
        AnswerGate older;
        AnswerGate newer;
        // Picks the answer by query and not by order of arrival, and holds each behind its own
        // gate until the test opens it.
        world.service.onApi("search.php", [&](const RecordedRequest &request) {
            if (request.queryValue(QStringLiteral("q")) == u"older") {
                return (olderStatus == 200
                        ? ScriptedAnswer::json(
                            200, { { "artists", twoArtists() }, { "tracks", samples::tracks(3) } })
                        : ScriptedAnswer::json(olderStatus, { { "error", "Older failed." } }))
                    .heldBy(older);
            }
            return ScriptedAnswer::json(200,
                { { "artists", Json::array({ samples::artist(7, QStringLiteral("Seven")) }) },
                    { "tracks", Json::array({ samples::track(8) }) } })
                .heldBy(newer);
        });
        // Counts replies as the client receives them, including those the page then ignores, which
        // leave no other trace to wait for.
        QSignalSpy received(world.api.findChild<QNetworkAccessManager *>(), &QNetworkAccessManager::finished);
        SearchPageState search;
        search.setContext(&world.context);
        search.go(QStringLiteral("older"));
        // The older request must have reached the service before the newer starts, or the two
        // could arrive in either order.
        QVERIFY(world.service.waitForRequests(1));
        search.go(QStringLiteral("newer"));
        QVERIFY(world.service.waitForRequests(2));

        if (olderFirst) {
            // The older answer is in; the page still waits for the newer one.
            older.open();
            QVERIFY(answersHandedOn(received, 1));
            // An older answer must not end the search, show its artists or, in the 503 row, its
            // error.
            QVERIFY(search.searching());
            QCOMPARE(namesOf(*search.artists()), QStringList());
            QCOMPARE(search.error(), QString());
        }
        newer.open();
        QVERIFY(testing::spinUntil([&] { return !search.searching(); }));
        QCOMPARE(namesOf(*search.artists()), QStringList({ "Seven" }));
        QCOMPARE(titlesOf(*search.tracks()), QStringList({ "Track 8" }));

        // An older answer that comes after the newer one changes nothing.
        older.open();
        // Both replies are in by now in every row. In the rows where the older came last, this
        // wait is what makes the checks below mean something.
        QVERIFY(answersHandedOn(received, 2));
        QVERIFY(!search.searching());
        QCOMPARE(search.error(), QString());
        QCOMPARE(namesOf(*search.artists()), QStringList({ "Seven" }));
        QCOMPARE(titlesOf(*search.tracks()), QStringList({ "Track 8" }));
        QCOMPARE(world.searches(), 2);
    }

    void chipOpensTheProfile()
    {
        m_world = std::make_unique<World>();
        m_world->answer(twoArtists(), Json::array());
        QVERIFY(showPage());
        typeAndEnter(QStringLiteral("nova"));
        QTRY_COMPARE(chips().size(), 2);
        // The second chip is Dusk, so the profile must open with id 2. The page is only recorded
        // in the world, not loaded.
        m_qml->click(chips().at(1));
        QCOMPARE(m_world->opened.pages.size(), 1);
        QCOMPARE(m_world->opened.pages.at(0).view, QStringLiteral("ProfilePage.qml"));
        QCOMPARE(m_world->opened.pages.at(0).inputs.value(QStringLiteral("userId")).toLongLong(), 2);
    }

    void answerForAGonePageIsDropped()
    {
        World world;
        // The 150 ms hold the answer back until the page state has been deleted.
        world.answer(twoArtists(), samples::tracks(2), 150);
        auto *search = new SearchPageState;
        search->setContext(&world.context);
        search->go(QStringLiteral("nova"));
        // Makes sure the search is really under way; deleting before the request was sent would
        // test nothing.
        QVERIFY(world.service.waitForRequests(1));
        // Starts listening before the deletion so that the line about the dropped answer cannot be
        // missed. That line is also the sign that the answer has arrived.
        const LogLines log("vorsai.screens");
        delete search; // with its lists: the answer must touch neither
        QTRY_COMPARE(log.lines(), QStringList { droppedAnswer });
    }
};

// Runs with a GUI application, which the tests that open a window need.
QTEST_MAIN(SearchTest)
#include "test_search.moc"
