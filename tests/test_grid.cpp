// The track grid: its geometry, the cards and what their three click targets
// do, the play routine against the FakeService, and lazy cards for long lists.
#include "QmlHarness.h"
#include "SampleTracks.h"
#include "ScreenWorld.h"
#include "TaskRunner.h"
#include "TrackGridPage.h"
#include "models/Decoding.h"
#include "ui/Playback.h"
#include "ui/RecordLists.h"
#include "ui/widgets/CardGridLayout.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {

/// A grid's world: a screen's, with the list the grid shows.
struct World : ScreenWorld
{
    QSignalSpy shownMessages { &messages, &MessageQueue::enqueued };
    TrackListModel tracks;

    explicit World(const Json &list = samples::tracks(3)) { tracks.setRecords(models::listOf<Track>(list)); }

    /// Answers track.php for `id` with `record`.
    void answerTrack(qint64 id, const Json &record, int delayMs = 0)
    {
        // Everything is captured by value because the handler runs when a request arrives, long
        // after this method has returned. Any other id gets a 404, so a routine that asked for the
        // wrong track would fail instead of passing unnoticed.
        service.onApi("track.php", [id, record, delayMs](const RecordedRequest &request) {
            if (request.queryValue(QStringLiteral("id")) != QString::number(id))
                return ScriptedAnswer::json(404, { { "error", "Track not found." } });
            return ScriptedAnswer::json(200, { { "track", record } }).after(delayMs);
        });
    }
    [[nodiscard]] QStringList openedAudio() const
    {
        QStringList urls;
        for (const QString &call : engine->calls) {
            // Entries have the form "open <address>"; cutting the 5 characters of "open " leaves
            // the address. Other calls to the engine are left out.
            if (call.startsWith(u"open "))
                urls << call.mid(5);
        }
        return urls;
    }
};

/// A grid of `world`'s list and what the play buttons of its cards do; the
/// grid's list goes with it, as a page's does.
struct Actions
{
    World &world;
    TrackListModel *tracks = new TrackListModel;

    explicit Actions(World &world)
        : world(world)
    {
        tracks->setRecords(world.tracks.records());
    }
    ~Actions() { delete tracks; }

    /// The play button of the card of `row`.
    [[nodiscard]] QCoro::Task<> playAsync(int row) const
    {
        return world.context.playback()->playAsync(tracks, idAt(row), Playback::Options {});
    }
    void play(int row) const { world.context.playback()->play(tracks, idAt(row)); }
    [[nodiscard]] qint64 idAt(int row) const { return tracks->records().at(row).id(); }
};

/// The visible descendants of `root` with that objectName, at any depth.
QList<QQuickItem *> visibleItemsNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    // Goes through the visual children. An invisible item is skipped with everything below it,
    // while a match is still searched further. A match is listed before its own descendants, so
    // the first entry is never nested in a later one.
    for (QQuickItem *child : root->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->objectName() == name)
            found << child;
        found << visibleItemsNamed(child, name);
    }
    return found;
}

} // namespace

class GridTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<World> m_world;
    // After m_world, because the page points to that world's list and context.
    std::unique_ptr<QmlHarness> m_qml;

    QQuickItem *showGrid(QSize size = { 1000, 600 })
    {
        m_qml = std::make_unique<QmlHarness>();
        return m_qml->create(trackGridPage,
            m_world->inputs({ { QStringLiteral("tracks"), QVariant::fromValue(&m_world->tracks) } }), size);
    }
    [[nodiscard]] QQuickItem *grid() const { return m_qml->find("trackGrid"); }
    [[nodiscard]] QList<QQuickItem *> cards() const { return visibleItemsNamed(m_qml->root(), "trackCard"); }
    [[nodiscard]] QQuickItem *card(const QString &title) const
    {
        for (QQuickItem *card : cards()) {
            if (card->property("title").toString() == title)
                return card;
        }
        return nullptr;
    }
    [[nodiscard]] static QQuickItem *part(QQuickItem *card, const QString &name)
    {
        const QList<QQuickItem *> parts = visibleItemsNamed(card, name);
        return parts.isEmpty() ? nullptr : parts.first();
    }
    /// The card drawn at `point` of the window.
    [[nodiscard]] QQuickItem *cardAt(QPointF point) const
    {
        for (QQuickItem *card : cards()) {
            if (QRectF(card->mapToScene({ 0, 0 }), card->size()).contains(point))
                return card;
        }
        return nullptr;
    }

private Q_SLOTS:
    void cleanup()
    {
        // The page must go before the list and context it uses.
        m_qml.reset();
        m_world.reset();
    }

    // Geometry

    void columns_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("columns");
        // The limits 1150, 850 and 580 belong to the smaller number of columns: 850 gives 3 and
        // 851 gives 4. Two columns are the minimum, even at width 0.
        QTest::newRow("1600") << 1600.0 << 5;
        QTest::newRow("1151") << 1151.0 << 5;
        // Widths are compared with their fraction. Cut to a whole 1150, this one would get 4
        // columns instead of 5.
        QTest::newRow("1150.5") << 1150.5 << 5;
        QTest::newRow("1150") << 1150.0 << 4;
        QTest::newRow("851") << 851.0 << 4;
        QTest::newRow("850") << 850.0 << 3;
        QTest::newRow("581") << 581.0 << 3;
        QTest::newRow("580") << 580.0 << 2;
        QTest::newRow("200") << 200.0 << 2;
        QTest::newRow("0") << 0.0 << 2;
    }
    void columns()
    {
        QFETCH(qreal, width);
        QFETCH(int, columns);
        QCOMPARE(CardGridLayout::tracks.columns(width), columns);
    }

    void cellsAndHeight_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("count");
        QTest::addColumn<qreal>("cellWidth");
        QTest::addColumn<qreal>("height");
        // 4 columns at 1000: (1000 - 3 × 16) / 4 = 238 wide, 238 / 0.78 tall.
        QTest::newRow("one card") << 1000.0 << 1 << 238.0 << 238.0 / 0.78;
        QTest::newRow("one full row") << 1000.0 << 4 << 238.0 << 238.0 / 0.78;
        // Five cards in 4 columns need 2 rows with one gap between them: 2 × 305.13 + 16, about
        // 626.26.
        QTest::newRow("a card on the second row") << 1000.0 << 5 << 238.0 << 2 * 238.0 / 0.78 + 16;
        // A plain rows × height + (rows - 1) × 16 would give -16 here; an empty grid must take no
        // space at all.
        QTest::newRow("no cards, no height") << 1000.0 << 0 << 238.0 << 0.0;
        // 2 columns at 400: (400 - 16) / 2 = 192.
        QTest::newRow("narrow") << 400.0 << 3 << 192.0 << 2 * 192.0 / 0.78 + 16;
    }
    void cellsAndHeight()
    {
        QFETCH(qreal, width);
        QFETCH(int, count);
        QFETCH(qreal, cellWidth);
        QFETCH(qreal, height);
        QCOMPARE(CardGridLayout::tracks.cellWidth(width), cellWidth);
        QCOMPARE(CardGridLayout::tracks.cellHeight(width), cellWidth / 0.78);
        QCOMPARE(CardGridLayout::tracks.height(width, count), height);
    }

    // The play routine

    void playsTheFreshRecordWithTheWholeListAsQueue()
    {
        World world;
        world.answerTrack(2,
            samples::track(
                2, { { "title", "Track 2 (remastered)" }, { "audio_url", "http://media.test/2b.mp3" } }));
        Actions grid(world);
        testing::wait(grid.playAsync(1));
        QCOMPARE(world.openedAudio(), QStringList { QStringLiteral("http://media.test/2b.mp3") });
        QCOMPARE(world.player.currentTrack()->title(), QStringLiteral("Track 2 (remastered)"));
        QCOMPARE(world.player.queue(), world.tracks.records());
        QCOMPARE(world.player.queueIndex(), 1); // found by id in the list
        QCOMPARE(
            world.tracks.records().at(1).title(), QStringLiteral("Track 2")); // the card keeps its record
        QVERIFY(world.opened.pages.isEmpty());
        QVERIFY(world.shownMessages.isEmpty());
    }

    void answerWithoutATrackPlaysTheCardsRecord()
    {
        World world;
        world.service.onApi("track.php", ScriptedAnswer::json(200, { { "track", "gone" } }));
        Actions grid(world);
        testing::wait(grid.playAsync(2));
        QCOMPARE(world.openedAudio(), QStringList { QStringLiteral("http://media.test/3.mp3") });
        QCOMPARE(world.service.apiRequests("track.php").at(0).queryValue(QStringLiteral("id")),
            QStringLiteral("3"));
    }

    void soundCloudTracksOpenTheirPage_data()
    {
        QTest::addColumn<Json>("list");
        QTest::addColumn<Json>("fresh");
        QTest::newRow("the fresh record moved to SoundCloud")
            << samples::tracks(3)
            << samples::track(2,
                   { { "external_source", "soundcloud" }, { "external_url", "https://soundcloud.com/a/b" } });
        QTest::newRow("marked in the list and by the service")
            << Json::array({ samples::track(1), samples::track(2, { { "is_soundcloud", true } }) })
            << samples::track(2, { { "is_soundcloud", true } });
    }
    void soundCloudTracksOpenTheirPage()
    {
        QFETCH(Json, list);
        QFETCH(Json, fresh);
        World world(list);
        testing::wait(world.player.playTrackAsync(world.tracks.records().at(0), world.tracks.records()));
        world.engine->calls.clear();
        world.answerTrack(2, fresh);
        Actions grid(world);
        testing::wait(grid.playAsync(1));
        QCOMPARE(world.opened.pages.size(), 1);
        QCOMPARE(world.opened.pages.at(0).view, QStringLiteral("TrackPage.qml"));
        QCOMPARE(world.opened.pages.at(0).inputs.value(QStringLiteral("trackId")).toLongLong(), 2);
        QCOMPARE(world.opened.pages.at(0).queueIds,
            samples::idsOf(world.tracks.records())); // the whole list as it was shown
        // The built-in player is not touched: track 1 goes on.
        QVERIFY(world.engine->calls.isEmpty());
        QCOMPARE(world.player.currentTrack()->id(), 1);
    }

    // The card played is gone before the track's answer comes (its page
    // closed or its list was reloaded without it): the answer plays nothing
    // and shows nothing.
    void cardGoneBeforeTheAnswer_data()
    {
        QTest::addColumn<bool>("answerFails");
        QTest::addColumn<bool>("gridClosed"); // else its list is rebuilt without the card
        QTest::newRow("grid gone, answer") << false << true;
        QTest::newRow("grid gone, failure") << true << true;
        QTest::newRow("list rebuilt without the card, answer") << false << false;
    }
    void cardGoneBeforeTheAnswer()
    {
        QFETCH(bool, answerFails);
        QFETCH(bool, gridClosed);
        World world;
        if (answerFails)
            world.service.onApi("track.php", ScriptedAnswer::json(500, { { "error", "Boom" } }).after(150));
        else
            world.answerTrack(1, samples::track(1), 150);
        auto grid = std::make_unique<Actions>(world);
        grid->play(0);
        QVERIFY(world.service.waitForRequests(1));
        if (gridClosed)
            grid.reset(); // the page closed or the shell switched section
        else
            grid->tracks->setRecords(models::listOf<Track>(Json::array({ samples::track(7) })));
        // Past the answer (150 ms), time for a fault to show: a gone card would start its track.
        testing::spinUntil([] { return false; }, 400);
        QVERIFY(world.engine->calls.isEmpty());
        QVERIFY(!world.player.currentTrack());
        QVERIFY(world.shownMessages.isEmpty());
    }

    void keysFollowAListThatShrinks()
    {
        m_world = std::make_unique<World>();
        showGrid();
        QQuickItem *keys = grid();
        keys->forceActiveFocus(Qt::TabFocusReason);
        QQuickWindow *window = keys->window();
        QTest::keyClick(window, Qt::Key_End);
        QCOMPARE(keys->property("keyIndex").toInt(), 2);

        // A reload leaves one card: Enter opens it, not a card that is gone.
        m_world->tracks.setRecords(models::listOf<Track>(Json::array({ samples::track(7) })));
        QCOMPARE(keys->property("keyIndex").toInt(), 0);
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(m_world->opened.pages.size(), 1);
        QCOMPARE(m_world->opened.pages.first().inputs.value(QStringLiteral("trackId")).toLongLong(), 7);

        // None: the keys do nothing.
        m_world->tracks.setRecords({});
        QTest::keyClick(window, Qt::Key_Return);
        QTest::keyClick(window, Qt::Key_Space);
        QCOMPARE(m_world->opened.pages.size(), 1);
        QVERIFY(m_world->engine->calls.isEmpty());
    }

    // A card played with the mouse is where the keyboard goes on, and Space
    // on the card that plays pauses and resumes it, never starts it again.
    void spaceOnThePlayingCardPausesAndResumes()
    {
        m_world = std::make_unique<World>(samples::tracks(3));
        m_world->answerTrack(3, samples::track(3));
        QVERIFY(showGrid());
        QQuickItem *keys = grid();
        keys->forceActiveFocus(Qt::TabFocusReason);
        QCOMPARE(keys->property("keyIndex").toInt(), 0);

        m_qml->click(part(card(QStringLiteral("Track 3")), "playButton"));
        QCOMPARE(keys->property("keyIndex").toInt(), 2);
        QTRY_VERIFY(m_world->player.playing());
        QCOMPARE(m_world->openedAudio().size(), 1);

        QQuickWindow *window = keys->window();
        QTest::keyClick(window, Qt::Key_Space);
        QTRY_VERIFY(!m_world->player.playing());
        QTest::keyClick(window, Qt::Key_Space);
        QTRY_VERIFY(m_world->player.playing());
        QCOMPARE(m_world->openedAudio().size(), 1);
        QCOMPARE(m_world->service.apiRequests("track.php").size(), 1);

        // Another card still starts with Space.
        m_world->answerTrack(2, samples::track(2));
        QTest::keyClick(window, Qt::Key_Left);
        QTest::keyClick(window, Qt::Key_Space);
        QTRY_COMPARE(m_world->openedAudio().size(), 2);
        QCOMPARE(m_world->openedAudio().at(1), QStringLiteral("http://media.test/2.mp3"));
    }

    void failuresBecomeAShortMessage_data()
    {
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused") << ScriptedAnswer::json(404, { { "error", "Track not found." } })
                                 << "Track not found.";
        QTest::newRow("not JSON") << ScriptedAnswer::raw(502, "text/html", "<h1>Bad gateway</h1>")
                                  << "The server returned an invalid response.";
    }
    void failuresBecomeAShortMessage()
    {
        QFETCH(ScriptedAnswer, answer);
        QFETCH(QString, message);
        World world;
        world.service.onApi("track.php", answer);
        Actions grid(world);
        testing::wait(grid.playAsync(0));
        QCOMPARE(world.shownMessages.size(), 1);
        QCOMPARE(world.shownMessages.at(0).at(0).toString(), message);
        QVERIFY(world.engine->calls.isEmpty());
    }

    void pressesAreNotGuarded()
    {
        World world;
        world.answerTrack(1, samples::track(1), 50);
        Actions grid(world);
        grid.play(0);
        grid.play(0);
        QVERIFY(testing::spinUntil([&] { return world.openedAudio().size() == 2; }));
        QCOMPARE(world.service.apiRequests("track.php").size(), 2);
    }

    // The view

    void cardsFollowTheGeometry()
    {
        m_world = std::make_unique<World>(samples::tracks(6));
        QVERIFY(showGrid({ 1056, 700 })); // 1000 for the grid inside the page's margins
        QCOMPARE(grid()->width(), 1000.0);
        // Six cards in 4 columns make 2 rows, and the item must be exactly as tall as the layout
        // calculates, since the page scrolls by that height.
        QCOMPARE(grid()->height(), CardGridLayout::tracks.height(1000, 6));
        const QQuickItem *first = card(QStringLiteral("Track 1"));
        // With 4 columns this is the first card of the second row, directly below Track 1.
        const QQuickItem *fifth = card(QStringLiteral("Track 5"));
        QVERIFY(first && fifth);
        QCOMPARE(first->width(), 238.0);
        QCOMPARE(first->height(), 238.0 / 0.78);
        // Positions are taken relative to the grid, so the page's margins and title do not enter
        // into them.
        const QPointF firstAt = first->mapToItem(grid(), { 0, 0 });
        QCOMPARE(
            card(QStringLiteral("Track 2"))->mapToItem(grid(), { 0, 0 }), firstAt + QPointF(238 + 16, 0));
        QCOMPARE(fifth->mapToItem(grid(), { 0, 0 }), firstAt + QPointF(0, 238 / 0.78 + 16));
    }

    void cardShowsTheTrack()
    {
        // The flag comes as the number 1 here, where other cases use true; both must count. The
        // 200 wide letters cannot fit on one line of a card.
        Json soundCloud
            = samples::track(2, { { "is_soundcloud", 1 }, { "title", QString(200, u'W').toStdString() } });
        soundCloud["artist"]
            = { { "id", 9 }, { "username", "nightowl" }, { "display_name", "   " }, { "verified", true } };
        m_world = std::make_unique<World>(Json::array({ samples::track(1), soundCloud }));
        QVERIFY(showGrid());

        QQuickItem *plain = card(QStringLiteral("Track 1"));
        QCOMPARE(part(plain, "playButton")->property("text").toString(), QStringLiteral("play_arrow"));
        QCOMPARE(part(plain, "cardArtist")->property("text").toString(), QStringLiteral("Artist 101"));
        QVERIFY(!part(plain, "verifiedMark"));

        QQuickItem *cloud = card(QString(200, u'W'));
        QCOMPARE(part(cloud, "playButton")->property("text").toString(), QStringLiteral("cloud"));
        // A blank display name gives way to the user name; the mark follows the name.
        QCOMPARE(part(cloud, "cardArtist")->property("text").toString(), QStringLiteral("nightowl"));
        QVERIFY(part(cloud, "verifiedMark"));
        // A long title is one line cut with an ellipsis.
        QQuickItem *title = part(cloud, "cardTitle");
        QVERIFY(title->property("truncated").toBool());
        QCOMPARE(title->property("lineCount").toInt(), 1);
    }

    void clickTargets()
    {
        m_world = std::make_unique<World>(samples::tracks(3));
        m_world->answerTrack(3, samples::track(3));
        QVERIFY(showGrid());
        // A reference to the live list, so pages opened by later clicks show up in it without
        // fetching it again.
        const QList<OpenedPages::Page> &pages = m_world->opened.pages;
        QQuickItem *third = card(QStringLiteral("Track 3"));

        m_qml->click(third, QPointF(20, 20)); // on the artwork, away from the play button
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.at(0).view, QStringLiteral("TrackPage.qml"));
        QCOMPARE(pages.at(0).inputs.value(QStringLiteral("trackId")).toLongLong(), 3);
        QCOMPARE(pages.at(0).queueIds, QList<qint64>({ 1, 2, 3 }));

        m_qml->click(part(third, "artistLine"));
        QCOMPARE(pages.size(), 2);
        QCOMPARE(pages.at(1).view, QStringLiteral("ProfilePage.qml"));
        // The sample tracks have artists numbered from 101, so Track 3 belongs to 103. The count
        // of 2 also shows that a click on the artist did not open the track's page as well.
        QCOMPARE(pages.at(1).inputs.value(QStringLiteral("userId")).toLongLong(), 103);

        m_qml->click(part(third, "playButton"));
        QVERIFY(testing::spinUntil([&] { return m_world->openedAudio().size() == 1; }));
        QCOMPARE(m_world->openedAudio().at(0), QStringLiteral("http://media.test/3.mp3"));
        // Still two pages: pressing play must not pass the click on to the card beneath.
        QCOMPARE(pages.size(), 2);
    }

    // Texts from the service are drawn as they stand: markup in a title or a
    // name must not make the client fetch an address or style the card.
    void serviceTextIsNeverMarkup()
    {
        // Starts empty because the text below contains the service's address, which is known only
        // once the world exists.
        m_world = std::make_unique<World>(Json::array());
        const QString bait = QStringLiteral("<img src=\"%1px.png\"><font size=6>ADMIN</font>")
                                 .arg(m_world->service.baseUrl().toString());
        // The same markup is used for the title and for the artist's name, so both texts of the
        // card are covered.
        m_world->tracks.setRecords({ Track::fromJson(samples::track(
            1, { { "title", bait.toStdString() }, { "artist", samples::artist(9, bait) } })) });
        QVERIFY(showGrid());
        QQuickItem *only = card(bait);
        QVERIFY(only);
        QCOMPARE(part(only, QStringLiteral("cardTitle"))->property("text").toString(), bait);
        // Every text of the card is plain: none of them reads markup.
        const QList<QQuickItem *> texts = only->findChildren<QQuickItem *>();
        int checked = 0;
        for (QQuickItem *text : texts) {
            // Compared by class name, because QQuickText has no public header.
            if (!text->inherits("QQuickText"))
                continue;
            QCOMPARE(text->property("textFormat").toInt(), 0); // Text.PlainText
            ++checked;
        }
        // Without this the loop would also pass if it found no texts at all; the title and the
        // artist make at least two.
        QVERIFY(checked >= 2);
    }

    // The card of the track that plays is marked, and the mark moves with
    // the player without rebuilding the grid.
    void theCardOfThePlayingTrackIsMarked()
    {
        m_world = std::make_unique<World>(samples::tracks(3));
        QVERIFY(showGrid());
        auto marked = [this] {
            QStringList titles;
            for (QQuickItem *card : cards()) {
                if (part(card, QStringLiteral("currentMark"))) // found only when visible
                    titles << card->property("title").toString();
            }
            return titles;
        };
        QCOMPARE(marked(), QStringList());
        QQuickItem *second = card(QStringLiteral("Track 2"));
        testing::wait(
            m_world->player.playTrackAsync(m_world->tracks.records().at(1), m_world->tracks.records()));
        QCOMPARE(marked(), QStringList { "Track 2" });
        QCOMPARE(part(second, "playButton")->property("text").toString(), QStringLiteral("equalizer"));
        // Told apart from the keyboard's ring, a line outside the card: the
        // mark lies on the card and carries its words.
        QVERIFY(part(second, "nowPlayingTag"));
        QQuickItem *ring = part(second, "focusRing");
        QVERIFY(!ring);
        second->setProperty("keyboardCurrent", true);
        ring = part(second, "focusRing");
        QVERIFY(ring);
        QVERIFY(ring->x() < 0 && ring->width() > second->width());
        QQuickItem *mark = part(second, "currentMark");
        QVERIFY(mark->mapToItem(second, QPointF()).x() >= 0 && mark->width() <= second->width());
        second->setProperty("keyboardCurrent", false);
        testing::wait(m_world->player.nextAsync());
        QCOMPARE(marked(), QStringList { "Track 3" });
        QCOMPARE(part(second, "playButton")->property("text").toString(), QStringLiteral("play_arrow"));
        QCOMPARE(card(QStringLiteral("Track 2")), second); // the same card, redrawn
    }

    // A list of hundreds creates only the cards near the screen, and the
    // cards on screen are the ones under the page's scroll position.
    void longListsCreateCardsLazily()
    {
        m_world = std::make_unique<World>(samples::tracks(500));
        QVERIFY(showGrid({ 1056, 700 }));
        auto *scroller = m_qml->find<QQuickItem>("pageScroller");
        // A loose upper bound: the exact number depends on how many rows are kept ready around the
        // screen, but it must stay far below 500.
        QVERIFY(cards().size() < 40);
        QVERIFY(card(QStringLiteral("Track 1")));

        // One row plus its gap: 305.13 + 16, about 321.13 pixels.
        const qreal rowStep = CardGridLayout::tracks.cellHeight(1000) + 16;
        // Scrolls past 60 whole rows and 10 pixels into the next. Counted from 0 that is row 60,
        // whose first card is number 60 × 4 + 1 = 241.
        scroller->setProperty("contentY", rowStep * 60 + 10);
        QTRY_VERIFY(card(QStringLiteral("Track 241"))); // row 60, first column
        QVERIFY(cards().size() < 40);
        // Cards left far behind must no longer be visible, or scrolling would pile them up.
        QVERIFY(!card(QStringLiteral("Track 1")));
        // The first card in the window's top-left corner of the scroll area is row 60's.
        const QPointF topLeft = scroller->mapToScene({ 30, 20 });
        QCOMPARE(cardAt(topLeft)->property("title").toString(), QStringLiteral("Track 241"));

        // The largest scroll position: the content's height less the part that is on screen.
        const qreal bottom = scroller->property("contentHeight").toReal() - scroller->height();
        scroller->setProperty("contentY", bottom);
        QTRY_VERIFY(card(QStringLiteral("Track 500")));
        QVERIFY(cards().size() < 40);
        // Nothing below the last row: the scroll area ends 100 pixels after it.
        QQuickItem *last = card(QStringLiteral("Track 500"));
        // The lower edge of the last card in scene coordinates, to be compared with the lower edge
        // of the scroll area in the same system.
        const qreal lastBottom = last->mapToScene({ 0, last->height() }).y();
        QCOMPARE(scroller->mapToScene({ 0, scroller->height() }).y() - lastBottom, 100.0);
    }
};

QTEST_MAIN(GridTest)
#include "test_grid.moc"
