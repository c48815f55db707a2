// "Up next" and the track menus against a real window: the queue pane's rows
// with the keyboard (Alt+Up/Down, Enter, Delete, the Menu key) and the mouse
// (remove, drag, double click, the right button); the menu of a card (Play
// next, Add to queue, a SoundCloud track that cannot join), with the focus
// going back where it was; the player in small on a pushed page.
#include "ItemSearch.h"
#include "QmlHarness.h"
#include "SampleTracks.h"
#include "ScreenWorld.h"
#include "TaskRunner.h"
#include "TrackGridPage.h"
#include "TrackMenus.h"
#include "models/Decoding.h"
#include "ui/RecordLists.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {

const QByteArray paneQml = R"(
import QtQuick
import QtQuick.Controls
import Vorsai

Item {
    anchors.fill: parent

    QueuePane {
        objectName: "pane"
    }
}
)";

const QByteArray pushedQml = R"(
import QtQuick
import Vorsai

PushedPage {
    anchors.fill: parent
    title: "A page"
}
)";

} // namespace

class QueuePaneTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScreenWorld> m_world;
    std::unique_ptr<QmlHarness> m_qml;

    [[nodiscard]] QObject *pane() const { return m_qml->find<QObject>(QStringLiteral("pane")); }
    [[nodiscard]] QQuickItem *named(const QString &name) const
    {
        return itemsearch::named(m_qml->window()->contentItem(), name);
    }
    [[nodiscard]] QList<QQuickItem *> rows() const
    {
        QList<QQuickItem *> rows = itemsearch::allNamed<QQuickItem>(
            m_qml->window()->contentItem(), QStringLiteral("queueRow"), true);
        std::sort(rows.begin(), rows.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
        return rows;
    }
    [[nodiscard]] QStringList rowTitles() const
    {
        QStringList titles;
        for (QQuickItem *row : rows())
            titles << row->property("title").toString();
        return titles;
    }
    [[nodiscard]] QQuickItem *menuEntry(const QString &name) const { return named(name); }
    /// Whether no track menu is left (a closed one goes once it has faded).
    [[nodiscard]] bool noMenu() const { return trackmenus::none(m_qml->window()); }
    /// The track menu that is open, or null.
    [[nodiscard]] QObject *openMenu() const { return trackmenus::open(m_qml->window()); }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(m_qml->window(), Qt::Key(key), modifiers);
    }

    /// The pane open over a queue of tracks 1 to 5 with the second playing.
    void openPane()
    {
        m_world = std::make_unique<ScreenWorld>();
        testing::wait(
            m_world->player.playTrackAsync(Track::fromJson(samples::track(2)), samples::trackRecords(5)));
        m_qml = std::make_unique<QmlHarness>();
        QVERIFY(m_qml->create(paneQml, m_world->inputs(), { 1000, 700 }));
        QMetaObject::invokeMethod(pane(), "open");
        QTRY_VERIFY(pane()->property("opened").toBool());
        QTRY_COMPARE(rows().size(), 4);
    }

private Q_SLOTS:
    void cleanup()
    {
        m_qml.reset();
        m_world.reset();
    }

    // The current track first, then what follows it; Clear keeps the current one.
    void showsWhatPlaysAndWhatFollows()
    {
        openPane();
        QCOMPARE(rowTitles(), (QStringList { "Track 2", "Track 3", "Track 4", "Track 5" }));
        QCOMPARE(rows().at(0)->property("current").toBool(), true);
        QVERIFY(!itemsearch::named(rows().at(0), QStringLiteral("queueRowRemove"))->isVisible());

        m_qml->click(named(QStringLiteral("queueClear")));
        QTRY_COMPARE(rowTitles(), QStringList { "Track 2" });
        QCOMPARE(samples::idsOf(m_world->player.queue()), (QList<qint64> { 1, 2 }));
        QVERIFY(!named(QStringLiteral("queueClear"))->isEnabled());
    }

    // The keyboard: the list has it as the pane opens; Alt+Down and Alt+Up
    // move the row it is on (and it goes along), Delete takes a row out,
    // Enter plays one.
    void keysMoveRemoveAndPlay()
    {
        openPane();
        QQuickItem *list = named(QStringLiteral("queueList"));
        QTRY_VERIFY(list->hasActiveFocus());
        key(Qt::Key_Down); // Track 3
        key(Qt::Key_Down, Qt::AltModifier);
        QTRY_COMPARE(rowTitles(), (QStringList { "Track 2", "Track 4", "Track 3", "Track 5" }));
        QCOMPARE(list->property("currentIndex").toInt(), 2);
        QCOMPARE(samples::idsOf(m_world->player.queue()), (QList<qint64> { 1, 2, 4, 3, 5 }));
        key(Qt::Key_Up, Qt::AltModifier);
        key(Qt::Key_Up, Qt::AltModifier); // the current track stays first
        QTRY_COMPARE(rowTitles(), (QStringList { "Track 2", "Track 3", "Track 4", "Track 5" }));
        QCOMPARE(list->property("currentIndex").toInt(), 1);

        key(Qt::Key_Delete);
        QTRY_COMPARE(rowTitles(), (QStringList { "Track 2", "Track 4", "Track 5" }));

        m_world->engine->calls.clear();
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QTRY_COMPARE(m_world->player.currentTrackId(), 5);
        QCOMPARE(m_world->engine->calls.first(), QStringLiteral("open http://media.test/5.mp3"));
        QTRY_COMPARE(rowTitles(), QStringList { "Track 5" });
    }

    // The mouse: a row's remove button, a double click that plays, and a
    // drag of a row's handle to where it is let go.
    void mouseRemovesPlaysAndDrags()
    {
        openPane();
        m_qml->click(itemsearch::named(rows().at(1), QStringLiteral("queueRowRemove")));
        QTRY_COMPARE(rowTitles(), (QStringList { "Track 2", "Track 4", "Track 5" }));

        QQuickItem *handle = itemsearch::named(rows().at(2), QStringLiteral("queueRowHandle"));
        const QPoint from = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
        const QPoint to = from - QPoint(0, int(rows().at(0)->height()));
        QTest::mousePress(m_qml->window(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 8; ++step)
            QTest::mouseMove(m_qml->window(), from + (to - from) * step / 8);
        QTest::mouseRelease(m_qml->window(), Qt::LeftButton, {}, to);
        QTRY_COMPARE(rowTitles(), (QStringList { "Track 2", "Track 5", "Track 4" }));

        QTest::mouseDClick(
            m_qml->window(), Qt::LeftButton, {}, rows().at(2)->mapToScene(QPointF(100, 20)).toPoint());
        QTRY_COMPARE(m_world->player.currentTrackId(), 4);
    }

    // A row's menu opens with the Menu key and with the right button; its
    // entries go with the arrow keys; Escape closes it and the list has the
    // keyboard again; "Remove from queue" takes the row out.
    void rowMenuWithKeysAndMouse()
    {
        openPane();
        QQuickItem *list = named(QStringLiteral("queueList"));
        QTRY_VERIFY(list->hasActiveFocus());
        key(Qt::Key_Down);
        key(Qt::Key_Menu);
        QObject *menu
            = itemsearch::named<QObject>(m_qml->window()->contentItem(), QStringLiteral("trackMenu"));
        QVERIFY(menu);
        QTRY_VERIFY(menu->property("opened").toBool());
        QVERIFY(menuEntry(QStringLiteral("trackMenuRemove"))->isVisible());
        key(Qt::Key_Escape);
        QTRY_VERIFY(list->hasActiveFocus());
        QTRY_VERIFY(noMenu());

        QQuickItem *fourth = rows().at(2);
        QTest::mouseClick(
            m_qml->window(), Qt::RightButton, {}, fourth->mapToScene(QPointF(120, 20)).toPoint());
        QTRY_VERIFY(openMenu());
        m_qml->click(menuEntry(QStringLiteral("trackMenuRemove")));
        QTRY_COMPARE(rowTitles(), (QStringList { "Track 2", "Track 3", "Track 5" }));
    }

    // A card's menu: Play next and Add to queue put the card's track there
    // and say so; a SoundCloud card cannot join the queue; Shift+F10 opens
    // the menu of the keyboard's card and Escape gives the grid its keyboard back.
    void cardMenuQueuesTheTrack()
    {
        m_world = std::make_unique<ScreenWorld>();
        TrackListModel tracks;
        Json list = samples::tracks(3);
        list.push_back(samples::track(9, { { "is_soundcloud", true } }));
        tracks.setRecords(models::listOf<Track>(list));
        const Track playing = Track::fromJson(samples::track(7));
        testing::wait(m_world->player.playTrackAsync(playing, { playing }));
        QSignalSpy messages(&m_world->messages, &MessageQueue::enqueued);
        m_qml = std::make_unique<QmlHarness>();
        QVERIFY(m_qml->create(trackGridPage,
            m_world->inputs({ { QStringLiteral("tracks"), QVariant::fromValue(&tracks) } }), { 1000, 700 }));
        const auto cards = itemsearch::allNamed<QQuickItem>(m_qml->root(), QStringLiteral("trackCard"), true);
        QCOMPARE(cards.size(), 4);
        const auto cardOf = [&](const QString &title) {
            return *std::find_if(cards.cbegin(), cards.cend(),
                [&](QQuickItem *card) { return card->property("title").toString() == title; });
        };

        QTest::mouseClick(
            m_qml->window(), Qt::RightButton, {}, cardOf("Track 2")->mapToScene(QPointF(30, 30)).toPoint());
        QTRY_VERIFY(openMenu());
        m_qml->click(menuEntry(QStringLiteral("trackMenuPlayNext")));
        QTRY_COMPARE(samples::idsOf(m_world->player.queue()), (QList<qint64> { 7, 2 }));
        QCOMPARE(messages.last().at(0).toString(), QStringLiteral("“Track 2” plays next."));

        QTRY_VERIFY(noMenu());
        QTest::mouseClick(
            m_qml->window(), Qt::RightButton, {}, cardOf("Track 3")->mapToScene(QPointF(30, 30)).toPoint());
        QTRY_VERIFY(openMenu());
        m_qml->click(menuEntry(QStringLiteral("trackMenuAddToQueue")));
        QTRY_COMPARE(samples::idsOf(m_world->player.queue()), (QList<qint64> { 7, 2, 3 }));

        QTRY_VERIFY(noMenu());
        QQuickItem *grid = itemsearch::named(m_qml->root(), QStringLiteral("trackGrid"));
        grid->forceActiveFocus(Qt::TabFocusReason);
        key(Qt::Key_End); // the SoundCloud card
        key(Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(openMenu());
        QVERIFY(!menuEntry(QStringLiteral("trackMenuPlayNext"))->isEnabled());
        QVERIFY(!menuEntry(QStringLiteral("trackMenuAddToQueue"))->isEnabled());
        QVERIFY(menuEntry(QStringLiteral("trackMenuOpenTrack"))->isEnabled());
        key(Qt::Key_Escape);
        QTRY_VERIFY(grid->hasActiveFocus());
        QCOMPARE(samples::idsOf(m_world->player.queue()), (QList<qint64> { 7, 2, 3 }));
    }

    // A pushed page carries the player in small while there is a track; its
    // title opens the queue, its button pauses and plays.
    void pushedPagesCarryThePlayer()
    {
        m_world = std::make_unique<ScreenWorld>();
        m_qml = std::make_unique<QmlHarness>();
        QVERIFY(m_qml->create(pushedQml, m_world->inputs()));
        QQuickItem *nowPlaying = named(QStringLiteral("nowPlaying"));
        QVERIFY(nowPlaying && !nowPlaying->isVisible());

        testing::wait(
            m_world->player.playTrackAsync(Track::fromJson(samples::track(4)), samples::trackRecords(5)));
        QTRY_VERIFY(nowPlaying->isVisible());
        QTRY_VERIFY(nowPlaying->x() > 0); // laid out in the top bar
        QCOMPARE(named(QStringLiteral("nowPlayingTitle"))->property("text").toString(),
            QStringLiteral("Track 4 · Artist 104"));

        QSignalSpy queueAsked(&m_world->navigator, &Navigator::queueRequested);
        m_qml->click(named(QStringLiteral("nowPlayingTitle")));
        QCOMPARE(queueAsked.count(), 1);
        m_qml->click(named(QStringLiteral("nowPlayingPlayPause")));
        QTRY_VERIFY(!m_world->player.playing());
        m_qml->click(named(QStringLiteral("nowPlayingNext")));
        QTRY_COMPARE(m_world->player.currentTrackId(), 5);
    }
};

QTEST_MAIN(QueuePaneTest)
#include "test_queue_pane.moc"
