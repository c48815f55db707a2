// The play queue as the listener shapes it: play next, add, remove, move and
// clear as a table of edits, shuffle and its way back, and which row Next,
// Previous and the end of a track play with each kind of repeat.
#include "SampleTracks.h"
#include "player/PlayQueue.h"

#include <QTest>

namespace {

/// A queue of tracks with these ids, `current` its current row.
PlayQueue queueOf(const QList<qint64> &ids, int current)
{
    // Ids start at 1 while rows start at 0, so in these tables id and row differ: in a queue of 1
    // to 5, row 3 holds id 4.
    QList<Track> tracks;
    for (const qint64 id : ids)
        tracks << Track::fromJson(samples::track(id));
    PlayQueue queue;
    queue.replace(tracks, current);
    return queue;
}

QList<qint64> idsOf(const PlayQueue &queue)
{
    return samples::idsOf(queue.tracks());
}

QList<Track> tracksOf(const QList<qint64> &ids)
{
    QList<Track> tracks;
    for (const qint64 id : ids)
        tracks << Track::fromJson(samples::track(id));
    return tracks;
}

/// Carries out one edit written as "<what> <numbers…>".
bool edit(PlayQueue &queue, const QString &written)
{
    const QStringList words = written.split(u' ', Qt::SkipEmptyParts);
    QList<qint64> numbers;
    // toLongLong gives 0 for text that is not a number, so a mistyped number in a table row acts
    // on row or id 0 instead of stopping the test.
    for (qsizetype i = 1; i < words.size(); ++i)
        numbers << words.at(i).toLongLong();
    const QString what = words.value(0);
    if (what == u"next") {
        queue.playNext(tracksOf(numbers));
        // The answer for next and add is whether ids were given, not something the queue reports;
        // remove, move and clear pass on the queue's own answer.
        return !numbers.isEmpty();
    }
    if (what == u"add") {
        queue.add(tracksOf(numbers));
        return !numbers.isEmpty();
    }
    if (what == u"remove")
        return queue.removeAt(int(numbers.value(0)));
    if (what == u"move")
        return queue.move(int(numbers.value(0)), int(numbers.value(1)));
    if (what == u"clear")
        return queue.clearUpcoming();
    // qFatal ends the program, so a misspelt edit cannot pass for one that changed nothing, and no
    // return value is needed here.
    qFatal("unknown edit %s", qPrintable(written));
}

/// A generator whose draws are the same in every run.
QRandomGenerator fixedRandom(42);

} // namespace

// Makes the enum a metatype, which lets whatPlaysNext_data have a column of it and QFETCH read it
// back.
Q_DECLARE_METATYPE(PlayQueue::Repeat)

class PlayQueueTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void edits_data()
    {
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QList<qint64>>("after");
        QTest::addColumn<int>("currentAfter");
        using Ids = QList<qint64>;
        const Ids five { 1, 2, 3, 4, 5 };
        QTest::newRow("play next goes right after the current")
            << five << 1 << "next 7 8" << true << Ids { 1, 2, 7, 8, 3, 4, 5 } << 1;
        // With no current track the row to insert at is -1 + 1 = 0. The new track does not become
        // current: the index stays -1.
        QTest::newRow("play next without a current goes first")
            << five << -1 << "next 7" << true << Ids { 7, 1, 2, 3, 4, 5 } << -1;
        QTest::newRow("play next into an empty queue") << Ids {} << -1 << "next 7" << true << Ids { 7 } << -1;
        QTest::newRow("add goes to the end")
            << five << 4 << "add 7 8" << true << Ids { 1, 2, 3, 4, 5, 7, 8 } << 4;
        QTest::newRow("a track already queued gets a row of its own")
            << five << 0 << "add 1" << true << Ids { 1, 2, 3, 4, 5, 1 } << 0;
        QTest::newRow("remove after the current")
            << five << 1 << "remove 3" << true << Ids { 1, 2, 3, 5 } << 1;
        // The current row is an index, so it has to follow its track: id 4 sits in row 3 and
        // slides to row 2 when row 0 goes.
        QTest::newRow("remove before the current")
            << five << 3 << "remove 0" << true << Ids { 2, 3, 4, 5 } << 2;
        QTest::newRow("the current one stays") << five << 2 << "remove 2" << false << five << 2;
        QTest::newRow("remove outside the queue") << five << 2 << "remove 5" << false << five << 2;
        // Id 3 is current in row 2. Taking row 0 out from above it and putting it back below
        // leaves id 3 in row 1.
        QTest::newRow("move down past the current")
            << five << 2 << "move 0 4" << true << Ids { 2, 3, 4, 5, 1 } << 1;
        QTest::newRow("move up past the current")
            << five << 2 << "move 4 0" << true << Ids { 5, 1, 2, 3, 4 } << 3;
        QTest::newRow("move the current") << five << 2 << "move 2 0" << true << Ids { 3, 1, 2, 4, 5 } << 0;
        // The moved track takes the target row and pushes the current one down: id 4 lands in row
        // 2, id 3 goes to row 3 and stays current.
        QTest::newRow("move onto the current's row")
            << five << 2 << "move 3 2" << true << Ids { 1, 2, 4, 3, 5 } << 3;
        // The second number is the row the track has after the move: id 5 ends up in row 2.
        QTest::newRow("move after the current")
            << five << 1 << "move 4 2" << true << Ids { 1, 2, 5, 3, 4 } << 1;
        QTest::newRow("move nowhere") << five << 1 << "move 3 3" << false << five << 1;
        // A target outside the queue is refused and not pulled back to the last row.
        QTest::newRow("move outside") << five << 1 << "move 3 9" << false << five << 1;
        QTest::newRow("clear keeps the current and what came before")
            << five << 2 << "clear" << true << Ids { 1, 2, 3 } << 2;
        QTest::newRow("clear on the last track") << five << 4 << "clear" << false << five << 4;
        // With the current row at -1 the whole queue counts as upcoming, so clearing empties it.
        QTest::newRow("clear without a current") << five << -1 << "clear" << true << Ids {} << -1;
    }
    void edits()
    {
        QFETCH(QList<qint64>, ids);
        QFETCH(int, current);
        QFETCH(QString, edit);
        QFETCH(bool, changed);
        QFETCH(QList<qint64>, after);
        QFETCH(int, currentAfter);
        PlayQueue queue = queueOf(ids, current);
        // The leading :: is needed because QFETCH has made a local string named edit, which hides
        // the function.
        QCOMPARE(::edit(queue, edit), changed);
        QCOMPARE(idsOf(queue), after);
        QCOMPARE(queue.current(), currentAfter);
    }

    // Shuffled, the tracks before the current one and the current one stay;
    // what follows is all there, in another order. Off, the order comes back.
    void shuffleMixesWhatFollowsAndGivesTheOrderBack()
    {
        const QList<qint64> ids { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 };
        PlayQueue queue = queueOf(ids, 3);
        // Set before shuffling, which draws from it. The generator is shared by the tests and goes
        // on from where the last one left it, so the order drawn also depends on which tests ran
        // before.
        queue.setRandom(&fixedRandom);
        QVERIFY(queue.setShuffled(true));
        // Switching on what is already on answers false.
        QVERIFY(!queue.setShuffled(true));
        const QList<qint64> shuffled = idsOf(queue);
        QCOMPARE(shuffled.mid(0, 4), ids.mid(0, 4));
        QCOMPARE(queue.current(), 3);
        QVERIFY(shuffled.mid(4) != ids.mid(4));
        // Sorted, the mixed part must equal the original rows 4 to 11, which shows that no track
        // was lost or doubled.
        QList<qint64> sorted = shuffled.mid(4);
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, ids.mid(4));

        QVERIFY(queue.setShuffled(false));
        QCOMPARE(idsOf(queue), ids);
        QCOMPARE(queue.current(), 3);
    }

    // Edits made while shuffled stay where they were made once the order
    // comes back: a track put next follows the current one, an added one
    // ends the queue, a removed one stays out; the current one may have moved on.
    void editsWhileShuffledSurviveTheWayBack()
    {
        PlayQueue queue = queueOf({ 1, 2, 3, 4, 5, 6 }, 1);
        queue.setRandom(&fixedRandom);
        queue.setShuffled(true);
        queue.playNext(tracksOf({ 20 }));
        queue.add(tracksOf({ 30 }));
        // The row is looked up after the shuffle and after playNext, since both can change where
        // id 5 sits; id 6 is looked up again once 5 is gone.
        const int rowOfFive = int(idsOf(queue).indexOf(5));
        QVERIFY(queue.removeAt(rowOfFive));
        const int rowOfSix = int(idsOf(queue).indexOf(6));
        queue.setCurrent(rowOfSix);
        queue.setShuffled(false);
        // Track 20 stays behind id 2, which was current when it was put in, although id 6 is
        // current by now. Id 6 comes back in row 5.
        QCOMPARE(idsOf(queue), (QList<qint64> { 1, 2, 20, 3, 4, 6, 30 }));
        QCOMPARE(queue.current(), 5);
    }

    // A new queue while shuffle is on is shuffled after its current track.
    void aNewQueueIsShuffledAfterItsCurrentTrack()
    {
        PlayQueue queue;
        queue.setRandom(&fixedRandom);
        // Shuffle is switched on while the queue is still empty; the setting has to last until
        // replace brings tracks to mix.
        queue.setShuffled(true);
        const QList<qint64> ids { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 };
        queue.replace(tracksOf(ids), 2);
        QCOMPARE(idsOf(queue).mid(0, 3), ids.mid(0, 3));
        QVERIFY(idsOf(queue) != ids);
        queue.setShuffled(false);
        QCOMPARE(idsOf(queue), ids);
    }

    // In the three result columns -1 means that there is no row to play.
    void whatPlaysNext_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("current");
        QTest::addColumn<PlayQueue::Repeat>("repeat");
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("afterEnd");
        using R = PlayQueue::Repeat;
        QTest::newRow("middle") << 3 << 1 << R::Off << 2 << 0 << 2;
        QTest::newRow("last, no repeat") << 3 << 2 << R::Off << -1 << 1 << -1;
        QTest::newRow("first, no repeat") << 3 << 0 << R::Off << 1 << -1 << 1;
        QTest::newRow("not in the queue: the first") << 3 << -1 << R::Off << 0 << -1 << 0;
        QTest::newRow("last, repeat all: the first") << 3 << 2 << R::All << 0 << 1 << 0;
        QTest::newRow("first, repeat all: the last") << 3 << 0 << R::All << 1 << 2 << 1;
        QTest::newRow("one track, repeat all: itself") << 1 << 0 << R::All << 0 << 0 << 0;
        QTest::newRow("repeat one: Next still moves on") << 3 << 1 << R::One << 2 << 0 << 1;
        // Next and the end of a track part ways here: Next finds no row after the last, while the
        // end gives row 2 again.
        QTest::newRow("repeat one on the last") << 3 << 2 << R::One << -1 << 1 << 2;
        QTest::newRow("empty") << 0 << -1 << R::All << -1 << -1 << -1;
    }
    void whatPlaysNext()
    {
        QFETCH(int, size);
        QFETCH(int, current);
        QFETCH(PlayQueue::Repeat, repeat);
        QList<qint64> ids;
        for (int id = 1; id <= size; ++id)
            ids << id;
        PlayQueue queue = queueOf(ids, current);
        queue.setRepeat(repeat);
        // The three questions go to the same queue one after another, so the expected rows hold
        // only if none of them moves the current row.
        QTEST(queue.nextRow(), "next");
        QTEST(queue.previousRow(), "previous");
        QTEST(queue.rowAfterEnd(), "afterEnd");
    }
};

QTEST_GUILESS_MAIN(PlayQueueTest)
#include "test_play_queue.moc"
