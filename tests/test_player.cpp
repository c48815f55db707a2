/*
 * Drives a VorPlayer on top of a FakeAudioEngine and checks both of its sides: the state and
 * signals it shows, and the calls it makes to the engine. A test acts on the player, running the
 * async calls to their end with testing::wait, or plays the engine's part by reporting a position,
 * a length, an end or a failure. It then compares the player's fields with the engine's recorded
 * calls. Tracks are written as short tokens, which serve as title and file name, so tables can
 * tell what is current and what was opened. Where a test clears the calls or makes a
 * Notifications, it does so after its set-up, to count just the step it is about.
 */
#include "FakeAudioEngine.h"
#include "TaskRunner.h"
#include "models/Json.h"
#include "player/PlaybackTime.h"
#include "player/VorPlayer.h"

#include <QMetaMethod>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using namespace std::chrono_literals;

namespace {

/// A track named by a token such as "2" or "1b": the digits are its id, the
/// token is its title and the name of its audio file.
Track track(const QString &token, Json extra = Json::object())
{
    // "1b" gives id 1, title "1b" and the file 1b.mp3. Tokens that share their digits, such as
    // "1a" and "1b", are therefore different tracks with one id, which the duplicate rows of
    // queueRules need.
    QString digits;
    for (const QChar c : token) {
        if (c.isDigit())
            digits += c;
    }
    Json object = { { "id", digits.toLongLong() }, { "title", token.toStdString() },
        { "audio_url", "http://media.test/" + token.toStdString() + ".mp3" } };
    // Keys in extra replace those set above, so a test can give a title of its own and keep the id
    // and the audio file from the token.
    object.update(extra);
    return Track::fromJson(object);
}

QList<Track> tracks(const QString &tokens)
{
    // An empty string gives an empty list, because empty parts are skipped; the rows with an empty
    // queue count on it.
    QList<Track> list;
    for (const QString &token : tokens.split(u' ', Qt::SkipEmptyParts))
        list.append(track(token));
    return list;
}

QStringList openedTokens(const FakeAudioEngine &engine)
{
    QStringList tokens;
    for (const QString &call : engine.calls) {
        if (call.startsWith(u"open "))
            tokens << call.section(u'/', -1).chopped(4);
    }
    return tokens;
}

/// The player's change signals that fired since it was made, by name, in
/// the order they are declared; "queueChanged x2" when one fired twice.
class Notifications
{
public:
    explicit Notifications(VorPlayer *player)
    {
        // The signals are read from the class's own description, so a new signal whose name ends
        // in Changed is watched without a change here, and shows up in the tests that compare the
        // whole list.
        const QMetaObject &type = VorPlayer::staticMetaObject;
        // Starting at methodOffset leaves out what VorPlayer inherits, such as QObject's
        // objectNameChanged.
        for (int i = type.methodOffset(); i < type.methodCount(); ++i) {
            const QMetaMethod method = type.method(i);
            // Events such as playbackFailed and stoppedAfterTrack do not end in Changed and are
            // left out; their tests use a spy of their own.
            if (method.methodType() == QMetaMethod::Signal && method.name().endsWith("Changed"))
                m_spies.emplace_back(
                    QString::fromLatin1(method.name()), std::make_unique<QSignalSpy>(player, method));
        }
    }

    [[nodiscard]] QStringList fired() const
    {
        // Reading does not reset the spies. A second call returns everything since construction,
        // so an unchanged list means that nothing more has fired in between.
        QStringList names;
        for (const auto &[name, spy] : m_spies) {
            if (spy->count() == 1)
                names << name;
            else if (spy->count() > 1)
                names << QStringLiteral("%1 x%2").arg(name).arg(spy->count());
        }
        return names;
    }

private:
    // A QSignalSpy can be neither copied nor moved, so the vector holds pointers, which it can
    // move as it grows.
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> m_spies;
};

} // namespace

class PlayerTest : public QObject
{
    Q_OBJECT

    FakeAudioEngine *m_engine = nullptr;
    VorPlayer *m_player = nullptr;

    /// Carries out one step of a queue table; false for an unknown one.
    bool take(const QString &step)
    {
        // The tables write a step as words with single spaces; split keeps empty parts, so a
        // double space would shift the numbers that follow.
        const QStringList words = step.split(u' ');
        // A missing or unreadable number comes out as 0, which is a valid row: "remove" alone
        // would act on row 0.
        const auto number = [&](int i) { return words.value(i).toInt(); };
        // Steps that are complete as written are compared first, then those with arguments by
        // their beginning. For "play next 7 8" the first ten characters are cut off and "7 8" goes
        // to tracks; for "play at 2" the row is word 2. The result of move is passed on, so a
        // refused move fails the test, while that of removeAt is not looked at, which lets a row
        // show that the playing track stays.
        if (step == u"next")
            testing::wait(m_player->nextAsync());
        else if (step == u"previous")
            testing::wait(m_player->previousAsync());
        else if (step == u"end")
            m_engine->finishMedia();
        else if (step == u"toggle")
            m_player->toggle();
        else if (step == u"clear")
            m_player->clearUpcoming();
        else if (words.first() == u"repeat")
            m_player->setRepeat(words.at(1) == u"all" ? VorPlayer::RepeatAll
                    : words.at(1) == u"one"           ? VorPlayer::RepeatOne
                                                      : VorPlayer::RepeatOff);
        else if (words.first() == u"shuffle")
            m_player->setShuffle(words.at(1) == u"on");
        else if (step.startsWith(u"play next "))
            m_player->playNext(tracks(step.mid(10)));
        else if (step.startsWith(u"play at "))
            testing::wait(m_player->playAtAsync(number(2)));
        else if (words.first() == u"add")
            m_player->addToQueue(tracks(step.mid(4)));
        else if (words.first() == u"remove")
            m_player->removeAt(number(1));
        else if (words.first() == u"move")
            return m_player->move(number(1), number(2));
        else
            return false;
        // True means that the step was known, not that it changed anything: "next" on the last
        // track also ends here.
        return true;
    }

    /// What the engine is asked when `jump` moves `milliseconds` (seek,
    /// seekBy) from 60 s of a track `durationSeconds` long (0: not known yet).
    QStringList callsOfAJump(int durationSeconds, void (VorPlayer::*jump)(double), double milliseconds)
    {
        // The jump comes as a pointer to a member, so seek and seekBy are tried from the same
        // starting point: seek takes a place in the track, seekBy a distance from the 60 s
        // reported below.
        testing::wait(m_player->playTrackAsync(track("1"), tracks("1")));
        m_engine->reportDuration(std::chrono::seconds(durationSeconds));
        m_engine->reportPosition(60s);
        // Drops the open call of the set-up, so the list returned holds what the jump alone
        // caused.
        m_engine->calls.clear();
        (m_player->*jump)(milliseconds);
        return m_engine->calls;
    }

private Q_SLOTS:
    void init()
    {
        // Qt Test runs init before each row of a data table too, so no row starts from the state
        // another one left behind.
        m_engine = new FakeAudioEngine;
        m_player = new VorPlayer(m_engine);
    }
    void cleanup()
    {
        delete m_player; // owns the engine
    }

    void startsEmpty()
    {
        QVERIFY(!m_player->currentTrack());
        QVERIFY(m_player->queue().isEmpty());
        QCOMPARE(m_player->queueIndex(), -1);
        QVERIFY(!m_player->playing());
        QCOMPARE(m_player->position(), 0us);
        QCOMPARE(m_player->duration(), 0us);
        QVERIFY(!m_player->property("currentTrack").isValid()); // undefined in QML: the bar is hidden
    }

    // Queue navigation: the track a queue starts with, what happens next, and
    // where the player ends up. Steps: "next", "previous", and "end" (the
    // loaded file plays to its end).
    void queueRules_data()
    {
        // The columns current and opened hold titles and file tokens, not ids, since an id could
        // not tell 1a from 1b. A start of "9" with a queue of "1 2 3" stands for a track played
        // from outside its list, which has index -1.
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("opened");

        QTest::newRow("track not in the list") << "1 2 3"
                                               << "9" << QStringList {} << "9" << -1 << QStringList { "9" };
        QTest::newRow("not in the list: previous does nothing")
            << "1 2 3"
            << "9" << QStringList { "previous" } << "9" << -1 << QStringList { "9" };
        // Next goes to the row after the index: -1 + 1 = 0, the first track.
        QTest::newRow("not in the list: next plays the first")
            << "1 2 3"
            << "9" << QStringList { "next" } << "1" << 0 << QStringList { "9", "1" };
        QTest::newRow("second of three: next plays the third")
            << "1 2 3"
            << "2" << QStringList { "next" } << "3" << 2 << QStringList { "2", "3" };
        QTest::newRow("second of three: its end plays the third")
            << "1 2 3"
            << "2" << QStringList { "end" } << "3" << 2 << QStringList { "2", "3" };
        QTest::newRow("the end of the third plays nothing")
            << "1 2 3"
            << "3" << QStringList { "end" } << "3" << 2 << QStringList { "3" };
        QTest::newRow("next on the last does nothing: no wrap-around")
            << "1 2 3"
            << "3" << QStringList { "next" } << "3" << 2 << QStringList { "3" };
        QTest::newRow("previous on the first does nothing")
            << "1 2 3"
            << "1" << QStringList { "previous" } << "1" << 0 << QStringList { "1" };
        QTest::newRow("previous from the third plays the second")
            << "1 2 3"
            << "3" << QStringList { "previous" } << "2" << 1 << QStringList { "3", "2" };
        // Three ends for three tracks: the first two open 2 and 3, and the third finds nothing
        // after the last row, so track 3 stays current.
        QTest::newRow("a queue plays through to its end and rests")
            << "1 2 3"
            << "1" << QStringList { "end", "end", "end" } << "3" << 2 << QStringList { "1", "2", "3" };
        // The track's row is found by its id, and row 0 has id 1 as well, so the index is 0 and
        // not 2. The file opened is still that of the track asked for.
        QTest::newRow("duplicate ids: the index is the first one's")
            << "1a 2 1b"
            << "1b" << QStringList {} << "1b" << 0 << QStringList { "1b" };
        // Counted from index 0, Next plays row 1. Had the index been that of 1b itself, row 2,
        // there would be nothing left to play.
        QTest::newRow("duplicate ids: next continues after the first one")
            << "1a 2 1b"
            << "1b" << QStringList { "next" } << "2" << 1 << QStringList { "1b", "2" };
        QTest::newRow("empty queue: next and previous do nothing")
            << ""
            << "5" << QStringList { "next", "previous", "end" } << "5" << -1 << QStringList { "5" };
    }
    void queueRules()
    {
        QFETCH(QString, queue);
        QFETCH(QString, start);
        QFETCH(QStringList, steps);
        QFETCH(QString, current);
        QFETCH(int, index);
        QFETCH(QStringList, opened);

        testing::wait(m_player->playTrackAsync(track(start), tracks(queue)));
        // The step is also the failure message, so a failed row names the step that take refused.
        for (const QString &step : std::as_const(steps))
            QVERIFY2(take(step), qPrintable(step));

        QVERIFY(m_player->currentTrack());
        QCOMPARE(m_player->currentTrack()->title(), current);
        QCOMPARE(m_player->queueIndex(), index);
        // Moving through the queue must leave its contents as they were; shapedQueue covers the
        // steps that change them.
        QCOMPARE(m_player->queue(), tracks(queue));
        QCOMPARE(openedTokens(*m_engine), opened);
    }

    // The queue as the listener shapes it, through the player: what plays,
    // what the queue holds after, and what was opened. Steps as in
    // queueRules, and "repeat all|one|off", "shuffle on|off", "play next T…",
    // "add T…", "remove R", "move R R", "clear", "play at R".
    void shapedQueue_data()
    {
        // Here the column after gives the queue's contents at the end, since the steps may change
        // them. Rows count from 0: "remove 1" takes the second track.
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("opened");

        QTest::newRow("repeat all: the last ends, the first plays")
            << "1 2 3"
            << "3" << QStringList { "repeat all", "end" } << "1 2 3"
            << "1" << QStringList { "3", "1" };
        QTest::newRow("repeat all: previous on the first plays the last")
            << "1 2 3"
            << "1" << QStringList { "repeat all", "previous" } << "1 2 3"
            << "3" << QStringList { "1", "3" };
        // Two ends and a single open: the loaded file is started again, so repeating does not load
        // it anew.
        QTest::newRow("repeat one: the end plays it again, without opening it again")
            << "1 2 3"
            << "2" << QStringList { "repeat one", "end", "end" } << "1 2 3"
            << "2" << QStringList { "2" };
        QTest::newRow("repeat one: next still moves on")
            << "1 2 3"
            << "2" << QStringList { "repeat one", "next" } << "1 2 3"
            << "3" << QStringList { "2", "3" };
        QTest::newRow("repeat off again: the last rests")
            << "1 2 3"
            << "3" << QStringList { "repeat all", "repeat off", "end" } << "1 2 3"
            << "3" << QStringList { "3" };
        QTest::newRow("play next: it follows the current one")
            << "1 2 3"
            << "1" << QStringList { "play next 7", "end" } << "1 7 2 3"
            << "7" << QStringList { "1", "7" };
        QTest::newRow("add: it ends the queue") << "1 2"
                                                << "2" << QStringList { "add 7 8", "end", "end" } << "1 2 7 8"
                                                << "8" << QStringList { "2", "7", "8" };
        // The queue is now 1 2 1, and the ends lead through rows 0, 1 and 2. The player has to go
        // on from its row: looking track 1 up by id again would lead back to row 0.
        QTest::newRow("a track queued twice plays twice")
            << "1 2"
            << "1" << QStringList { "add 1", "end", "end" } << "1 2 1"
            << "1" << QStringList { "1", "2", "1" };
        QTest::newRow("remove what would have played next")
            << "1 2 3"
            << "1" << QStringList { "remove 1", "end" } << "1 3"
            << "3" << QStringList { "1", "3" };
        QTest::newRow("the playing track is not removed") << "1 2 3"
                                                          << "2" << QStringList { "remove 1" } << "1 2 3"
                                                          << "2" << QStringList { "2" };
        QTest::newRow("move the last up to play next")
            << "1 2 3 4"
            << "1" << QStringList { "move 3 1", "next" } << "1 4 2 3"
            << "4" << QStringList { "1", "4" };
        // Clearing drops track 3 and leaves the current track last, so its end has nothing to go
        // on to.
        QTest::newRow("clear: the current track ends the queue")
            << "1 2 3"
            << "2" << QStringList { "clear", "end" } << "1 2"
            << "2" << QStringList { "2" };
        QTest::newRow("play a row of the queue") << "1 2 3 4"
                                                 << "1" << QStringList { "play at 2", "end" } << "1 2 3 4"
                                                 << "4" << QStringList { "1", "3", "4" };
        // The player is given no fixed generator here, so its shuffled order cannot be written in
        // a table. The row checks what is certain: with shuffle off again, track 3 follows track
        // 2.
        QTest::newRow("shuffle off gives the order back")
            << "1 2 3 4 5 6"
            << "2" << QStringList { "shuffle on", "shuffle off", "next" } << "1 2 3 4 5 6"
            << "3" << QStringList { "2", "3" };
        // The first added track becomes current although the engine is asked for nothing. Its file
        // is opened by the toggle of the next row.
        QTest::newRow("added to a player without a track: shown, not played")
            << ""
            << "" << QStringList { "add 7 8" } << "7 8"
            << "7" << QStringList {};
        QTest::newRow("then Play opens it from its start")
            << ""
            << "" << QStringList { "add 7 8", "toggle", "end" } << "7 8"
            << "8" << QStringList { "7", "8" };
    }
    void shapedQueue()
    {
        QFETCH(QString, queue);
        QFETCH(QString, start);
        QFETCH(QStringList, steps);
        QFETCH(QString, after);
        QFETCH(QString, current);
        QFETCH(QStringList, opened);

        // An empty start leaves the player as it was made, without a track, for the rows that
        // begin by adding.
        if (!start.isEmpty())
            testing::wait(m_player->playTrackAsync(track(start), tracks(queue)));
        for (const QString &step : std::as_const(steps))
            QVERIFY2(take(step), qPrintable(step));

        QVERIFY(m_player->currentTrack());
        QCOMPARE(m_player->currentTrack()->title(), current);
        QCOMPARE(m_player->queue(), tracks(after));
        // at needs a valid index, so a row that ends with the current track outside the queue
        // (index -1) does not belong in this table but in queueRules.
        QCOMPARE(m_player->queue().at(m_player->queueIndex()).title(), current);
        QCOMPARE(openedTokens(*m_engine), opened);
    }

    // Next and Previous say whether they have a track to play, and follow repeat.
    void canGoFollowsTheQueueAndRepeat()
    {
        // Made before the first track is played, since the change from an empty player is one of
        // those counted at the end.
        QSignalSpy changed(m_player, &VorPlayer::navigationChanged);
        testing::wait(m_player->playTrackAsync(track("3"), tracks("1 2 3")));
        QVERIFY(!m_player->canGoNext());
        QVERIFY(m_player->canGoPrevious());
        m_player->setRepeat(VorPlayer::RepeatAll);
        QVERIFY(m_player->canGoNext());
        m_player->setRepeat(VorPlayer::RepeatOne);
        // Repeat one does not help Next on the last track: it concerns the end of a track, not a
        // move the listener asks for.
        QVERIFY(!m_player->canGoNext());
        testing::wait(m_player->playTrackAsync(track("1"), tracks("1 2 3")));
        QVERIFY(m_player->canGoNext());
        QVERIFY(!m_player->canGoPrevious());
        // The four changes are track 3 starting (Previous becomes possible), repeat all (Next
        // does), repeat one (Next no longer is) and track 1 starting. The last one turns both
        // answers round and still counts once.
        QCOMPARE(changed.count(), 4);
    }

    // Each change announces only its own property, so a position report
    // (several a second) redraws only what shows the position.
    void changesAnnounceOnlyTheirOwnProperty_data()
    {
        // The column change picks a branch in the test below, and fired must match exactly: one
        // signal too many or a doubled one fails the row.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("fired");
        // The texts of the times announce themselves only when they read otherwise.
        QTest::newRow("position") << "position" << QStringList { "positionChanged", "positionTextChanged" };
        // From 10 s to 10.999 s the position changes but its text still reads 0:10, so the text
        // stays silent.
        QTest::newRow("position within the second")
            << "position within the second" << QStringList { "positionChanged" };
        QTest::newRow("same position") << "same position" << QStringList {};
        QTest::newRow("duration") << "duration" << QStringList { "durationChanged", "durationTextChanged" };
        QTest::newRow("playing") << "playing" << QStringList { "playingChanged" };
        // The engine reports the new media from its start; on the last
        // track there is no next one any more.
        QTest::newRow("next track") << "next"
                                    << QStringList { "currentTrackChanged", "queueChanged",
                                           "navigationChanged", "positionChanged", "positionTextChanged" };
        // Track, queue and index come out as they were and are not announced. The position is,
        // because opening the track again takes it from 10 s back to 0.
        QTest::newRow("same track again")
            << "same track" << QStringList { "positionChanged", "positionTextChanged" };
        // The three fields that come from the engine go back to their empty values. The track and
        // the queue stay, so their signals are missing from the list.
        QTest::newRow("stop") << "stop"
                              << QStringList { "playingChanged", "positionChanged", "durationChanged",
                                     "positionTextChanged", "durationTextChanged" };
        QTest::newRow("volume") << "volume" << QStringList { "volumeChanged" };
    }
    void changesAnnounceOnlyTheirOwnProperty()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, fired);
        testing::wait(m_player->playTrackAsync(track("1"), tracks("1 2")));
        m_engine->reportDuration(90s);
        m_engine->reportPosition(10s);
        m_engine->reportPlaying(true);

        // Made after the set-up, whose own signals would otherwise be counted. The rows start from
        // here: track 1 of two, 10 s into 90 s, playing.
        const Notifications notifications(m_player);
        if (change == u"position")
            m_engine->reportPosition(11s);
        else if (change == u"position within the second")
            m_engine->reportPosition(10s + 999ms);
        else if (change == u"same position")
            m_engine->reportPosition(10s);
        else if (change == u"duration")
            m_engine->reportDuration(91s);
        else if (change == u"playing")
            m_engine->reportPlaying(false);
        else if (change == u"next")
            testing::wait(m_player->nextAsync());
        else if (change == u"same track")
            testing::wait(m_player->playTrackAsync(track("1"), tracks("1 2")));
        else if (change == u"stop")
            testing::wait(m_player->stopAsync());
        else if (change == u"volume")
            m_player->setVolume(50);
        QCOMPARE(notifications.fired(), fired);
    }

    void currentTrackIdFollowsTheCurrentTrack()
    {
        QCOMPARE(m_player->property("currentTrackId").toLongLong(), -1);
        testing::wait(m_player->playTrackAsync(track("7"), tracks("7 8")));
        QCOMPARE(m_player->property("currentTrackId").toLongLong(), 7);
        testing::wait(m_player->playTrackAsync(track("9", { { "is_soundcloud", true } }), tracks("9")));
        // A SoundCloud track does not become current, so the id goes back to -1, the same as with
        // no track.
        QCOMPARE(m_player->property("currentTrackId").toLongLong(), -1);
    }

    void soundCloudTrackStopsPlaybackAndHidesTheBar()
    {
        testing::wait(m_player->playTrackAsync(track("1"), tracks("1 2")));
        m_engine->reportDuration(200s);
        m_engine->reportPosition(30s);
        QVERIFY(m_player->playing());
        m_engine->calls.clear();
        const Notifications notifications(m_player);

        testing::wait(m_player->playTrackAsync(track("7", { { "is_soundcloud", true } }), tracks("7 8")));

        // The engine is asked to stop and nothing more: no file is opened for the SoundCloud
        // track, and the queue "7 8" that came with it is not taken over.
        QCOMPARE(m_engine->calls, QStringList { "stop" });
        QVERIFY(!m_player->currentTrack());
        QCOMPARE(m_player->queue(), tracks("1 2")); // queue and index stay as they were
        QCOMPARE(m_player->queueIndex(), 0);
        QVERIFY(!m_player->playing());
        QCOMPARE(m_player->position(), 0us);
        QCOMPARE(m_player->duration(), 0us);
        // Looks for one signal among others, since the position, the length and the playing state
        // are reset in the same step.
        QVERIFY(notifications.fired().contains(QStringLiteral("currentTrackChanged")));
    }

    void trackWithoutAudioLeavesTheEngineAlone_data()
    {
        // A missing audio_url and an empty one must count as the same thing: nothing to open.
        QTest::addColumn<bool>("present");
        QTest::newRow("no audio_url") << false;
        QTest::newRow("empty audio_url") << true;
    }
    void trackWithoutAudioLeavesTheEngineAlone()
    {
        QFETCH(bool, present);
        testing::wait(m_player->playTrackAsync(track("1"), tracks("1 2")));
        m_engine->reportPosition(12s);
        m_engine->calls.clear();

        Json object = { { "id", 5 }, { "title", "Silent" } };
        if (present)
            object["audio_url"] = "";
        const Track silent = Track::fromJson(object);
        testing::wait(m_player->playTrackAsync(silent, tracks("4 5")));

        QVERIFY(m_engine->calls.isEmpty()); // neither stopped nor replaced
        QCOMPARE(m_player->currentTrack(), silent); // the bar shows the new track
        // The new queue "4 5" is taken over although nothing was opened; the silent track is its
        // row 1.
        QCOMPARE(m_player->queueIndex(), 1);
        QVERIFY(m_player->playing()); // while the previous audio plays on
        QCOMPARE(m_player->position(), 12s);
    }

    void seekRoundsHalvesAwayFromZero_data()
    {
        // No track is loaded in these rows. seek still passes the place on to the engine, unlike
        // seekBy, which needs a track.
        QTest::addColumn<double>("milliseconds");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("1500.5") << 1500.5 << QStringList { "seek 1501" };
        QTest::newRow("1500.4") << 1500.4 << QStringList { "seek 1500" };
        QTest::newRow("1499.5") << 1499.5 << QStringList { "seek 1500" };
        QTest::newRow("0") << 0.0 << QStringList { "seek 0" };
        // The half rounds away from zero, to -1. It is not raised to 0, since the bound at the
        // start comes with a known length, and none has been reported here.
        QTest::newRow("-0.5") << -0.5 << QStringList { "seek -1" };
        // Neither NaN nor infinity has a whole number of milliseconds, so the engine is asked for
        // nothing at all.
        QTest::newRow("not a number: ignored") << std::numeric_limits<double>::quiet_NaN() << QStringList {};
        QTest::newRow("infinite: ignored") << std::numeric_limits<double>::infinity() << QStringList {};
    }
    void seekRoundsHalvesAwayFromZero()
    {
        QFETCH(double, milliseconds);
        QFETCH(QStringList, calls);
        m_player->seek(milliseconds);
        QCOMPARE(m_engine->calls, calls);
    }

    void seekMovesThePositionOnlyThroughTheEngine()
    {
        testing::wait(m_player->playTrackAsync(track("1"), tracks("1")));
        const Notifications notifications(m_player);
        m_player->seek(2500);
        QCOMPARE(m_player->position(), 2500ms); // the fake engine reports at once
        QCOMPARE(notifications.fired(), (QStringList { "positionChanged", "positionTextChanged" }));
    }

    void seekByStaysInsideTheTrack_data()
    {
        // The distances count from the 60 s that callsOfAJump reports: 60 000 + 10 000 gives "seek
        // 70000".
        QTest::addColumn<int>("durationSeconds"); // 0: not known yet
        QTest::addColumn<double>("milliseconds");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("forward") << 300 << 10'000.0 << QStringList { "seek 70000" };
        QTest::newRow("back") << 300 << -10'000.0 << QStringList { "seek 50000" };
        // 60 000 - 120 000 is -60 000, which is raised to the start.
        QTest::newRow("back past the start") << 300 << -120'000.0 << QStringList { "seek 0" };
        // 60 000 + 60 000 would be 120 000 in a track of 100 s, so the jump ends at 100 000.
        QTest::newRow("forward past the end") << 100 << 60'000.0 << QStringList { "seek 100000" };
        // A length of 0 means not known yet. It must not act as the end of the track, or each jump
        // forward would land at 0.
        QTest::newRow("length unknown: no end") << 0 << 60'000.0 << QStringList { "seek 120000" };
    }
    void seekByStaysInsideTheTrack()
    {
        QFETCH(int, durationSeconds);
        QFETCH(double, milliseconds);
        QFETCH(QStringList, calls);
        QCOMPARE(callsOfAJump(durationSeconds, &VorPlayer::seekBy, milliseconds), calls);
    }

    // A place from far outside the track's time (a number from QML, another
    // program's request passed on) lands within the track once its length
    // is known, and before that within what the player counts.
    void seekStaysInsideTheTrack_data()
    {
        QTest::addColumn<int>("durationSeconds"); // 0: not known yet
        QTest::addColumn<double>("milliseconds");
        QTest::addColumn<QStringList>("calls");
        // Taken from the player's own constant, so the expected text follows when that limit is
        // changed.
        const QString farthest = QStringLiteral("seek %1").arg(playback::longest.count());
        QTest::newRow("within") << 300 << 120'000.0 << QStringList { "seek 120000" };
        QTest::newRow("past the end") << 300 << 400'000.0 << QStringList { "seek 300000" };
        QTest::newRow("before the start") << 300 << -5'000.0 << QStringList { "seek 0" };
        // 1e300 does not fit a 64-bit integer, and C++ leaves converting such a double undefined.
        // It has to be bounded while it is still a double.
        QTest::newRow("beyond any count") << 300 << 1e300 << QStringList { "seek 300000" };
        QTest::newRow("beyond any count, back") << 300 << -1e300 << QStringList { "seek 0" };
        QTest::newRow("length unknown: beyond any count") << 0 << 1e300 << QStringList { farthest };
        // As a double this number rounds up to 2^63, one more than a 64-bit integer can hold. A
        // comparison with the largest integer made in double would let it through.
        QTest::newRow("length unknown: the largest 64-bit count")
            << 0 << 9223372036854775807.0 << QStringList { farthest };
        // Without a length the lower bound is the negative limit, not 0; with one, the same number
        // gives "seek 0" above.
        QTest::newRow("length unknown: beyond any count, back")
            << 0 << -1e300 << QStringList { QStringLiteral("seek %1").arg(-playback::longest.count()) };
    }
    void seekStaysInsideTheTrack()
    {
        QFETCH(int, durationSeconds);
        QFETCH(double, milliseconds);
        QFETCH(QStringList, calls);
        QCOMPARE(callsOfAJump(durationSeconds, &VorPlayer::seek, milliseconds), calls);
    }

    void seekByWithoutATrackDoesNothing()
    {
        // Without a track there is no position to count the distance from, so the engine must not
        // be asked.
        m_player->seekBy(10'000);
        QVERIFY(m_engine->calls.isEmpty());
    }

    void toggle_data()
    {
        QTest::addColumn<bool>("playing");
        QTest::addColumn<QString>("call");
        QTest::newRow("playing: pauses") << true << "pause";
        QTest::newRow("paused: plays") << false << "play";
    }
    void toggle()
    {
        QFETCH(bool, playing);
        QFETCH(QString, call);
        testing::wait(m_player->playTrackAsync(track("1"), tracks("1")));
        // Playing the track has already set the playing state, so this report puts it where the
        // row wants it. The calls are cleared after it, which leaves just what toggle asks for.
        m_engine->reportPlaying(playing);
        m_engine->calls.clear();
        m_player->toggle();
        QCOMPARE(m_engine->calls, QStringList { call });
        QCOMPARE(m_player->playing(), !playing); // through the engine's report
    }

    void toggleAfterTheLastTrackEndedStartsItAgain()
    {
        testing::wait(m_player->playTrackAsync(track("2"), tracks("1 2")));
        m_engine->reportDuration(90s);
        m_engine->finishMedia();
        QVERIFY(!m_player->playing());
        QCOMPARE(m_player->currentTrack(), track("2"));

        m_player->toggle();
        QVERIFY(m_player->playing());
        QCOMPARE(m_player->position(), 0us);
        // One open in total: after its end the file is still loaded, and Play starts it from 0.
        // After stop the file has to be opened again, as the next test shows.
        QCOMPARE(openedTokens(*m_engine), QStringList { "2" });
    }

    void stopClearsTheReportedStateOnly()
    {
        testing::wait(m_player->playTrackAsync(track("2"), tracks("1 2 3")));
        m_engine->reportDuration(90s);
        m_engine->reportPosition(45s);

        testing::wait(m_player->stopAsync());

        QVERIFY(m_engine->calls.endsWith("stop"));
        QVERIFY(!m_player->playing());
        QCOMPARE(m_player->position(), 0us);
        QCOMPARE(m_player->duration(), 0us);
        QCOMPARE(m_player->currentTrack(), track("2")); // the bar stays, at zero
        QCOMPARE(m_player->queue(), tracks("1 2 3"));
        QCOMPARE(m_player->queueIndex(), 1);

        // Nothing is loaded: Play opens the track again from its start
        // (a SoundCloud page stops the player this way).
        m_player->toggle();
        // The opening that toggle starts is not waited for, so the check is repeated until the
        // second open shows up or the time runs out.
        QTRY_COMPARE(openedTokens(*m_engine), QStringList({ "2", "2" })); // from 0: no " at"
        QVERIFY(m_player->playing());
        QCOMPARE(m_player->currentTrack(), track("2"));
        QCOMPARE(m_player->queue(), tracks("1 2 3"));
    }

    // Each report of the engine lands in its field with one notification; a
    // report that changes nothing is not passed on.
    void engineReportsReachTheFields()
    {
        const Notifications notifications(m_player);
        m_engine->reportDuration(3min);
        m_engine->reportPosition(1500ms);
        m_engine->reportPlaying(true);
        // In the order VorPlayer declares its signals, not in that of the reports: the length is
        // reported first and stands third here.
        const QStringList fired { "playingChanged", "positionChanged", "durationChanged",
            "positionTextChanged", "durationTextChanged" };
        QCOMPARE(notifications.fired(), fired);
        QCOMPARE(m_player->duration(), 3min);
        QCOMPARE(m_player->position(), 1500ms);
        QVERIFY(m_player->playing());
        QCOMPARE(m_player->property("position").toLongLong(), 1'500); // milliseconds for QML, as every time
        QCOMPARE(m_player->property("duration").toLongLong(), 180'000);
        // The text drops the part of a second: 1.5 s reads 0:01.
        QCOMPARE(m_player->property("positionText").toString(), QStringLiteral("0:01"));
        QCOMPARE(m_player->property("durationText").toString(), QStringLiteral("3:00"));

        m_engine->reportPosition(1500ms);
        m_engine->reportPlaying(true);
        // Had a repeated report been passed on, its signal would now read with "x2" and the lists
        // would differ.
        QCOMPARE(notifications.fired(), fired);
    }

    void failureNamesTheTrackAndKeepsItCurrent()
    {
        QSignalSpy failures(m_player, &VorPlayer::playbackFailed);
        // The title is replaced for the played track alone; row 0 of the queue has the same id but
        // the title "1". The message below must therefore come from the track that was played, not
        // from the queue.
        testing::wait(m_player->playTrackAsync(track("1", { { "title", "Night Drive" } }), tracks("1 2")));
        m_engine->fail(QStringLiteral("loading failed"));

        QCOMPARE(failures.count(), 1);
        // The engine's own reason, "loading failed", is not part of what the listener is told.
        QCOMPARE(failures.at(0).at(0).toString(), QStringLiteral("Could not play “Night Drive”."));
        QCOMPARE(m_player->currentTrack()->title(), QStringLiteral("Night Drive"));
        QCOMPARE(m_player->queueIndex(), 0);
        QVERIFY(!m_player->playing());
        QCOMPARE(openedTokens(*m_engine).size(), 1); // no skipping ahead on its own
    }

    // The audio that fails is the last one opened, even when a track without
    // audio has become current since.
    void failureNamesTheTrackWhoseAudioFailed()
    {
        QSignalSpy failures(m_player, &VorPlayer::playbackFailed);
        testing::wait(m_player->playTrackAsync(track("1", { { "title", "Loud" } }), tracks("1")));
        testing::wait(
            m_player->playTrackAsync(Track::fromJson(Json { { "id", 2 }, { "title", "Quiet" } }), {}));
        m_engine->fail(QStringLiteral("network"));
        QCOMPARE(failures.count(), 1);
        // "Quiet" is current by now but was not opened, so the player has to remember the track it
        // last opened apart from the current one.
        QCOMPARE(failures.at(0).at(0).toString(), QStringLiteral("Could not play “Loud”."));
    }

    // The volume control: rows start from a volume and a mute state, apply
    // one change, and give the resulting state and what the engine was told.
    void volume_data()
    {
        // A new player starts at volume 100 and not muted; the column calls lists what the engine
        // is told after the starting mute state is set.
        QTest::addColumn<bool>("startMuted");
        QTest::addColumn<QString>("change"); // "volume <v>" or "mute <bool>"
        QTest::addColumn<double>("volume");
        QTest::addColumn<bool>("muted");
        QTest::addColumn<QStringList>("calls");

        QTest::newRow("lower") << false << "volume 40" << 40.0 << false << QStringList { "volume 40" };
        QTest::newRow("same value: nothing") << false << "volume 100" << 100.0 << false << QStringList {};
        // 130 is cut to 100, which the volume already is, so the engine hears nothing and no
        // signal fires.
        QTest::newRow("above 100 is 100") << false << "volume 130" << 100.0 << false << QStringList {};
        QTest::newRow("below 0 is 0") << false << "volume -5" << 0.0 << false << QStringList { "volume 0" };
        // Muting leaves the volume at 100, so unmuting has a volume to come back to.
        QTest::newRow("mute") << false << "mute true" << 100.0 << true << QStringList { "mute true" };
        QTest::newRow("unmute") << true << "mute false" << 100.0 << false << QStringList { "mute false" };
        // The new volume goes out before the sound comes back; in the other order the old volume
        // could be heard for a moment.
        QTest::newRow("moving the volume unmutes")
            << true << "volume 30" << 30.0 << false << QStringList { "volume 30", "mute false" };
        // A volume of 0 is no wish to hear something, so it changes the volume and leaves mute on.
        QTest::newRow("down to 0 stays muted")
            << true << "volume 0" << 0.0 << true << QStringList { "volume 0" };
    }
    void volume()
    {
        QFETCH(bool, startMuted);
        QFETCH(QString, change);
        QFETCH(double, volume);
        QFETCH(bool, muted);
        QFETCH(QStringList, calls);

        m_player->setMuted(startMuted);
        // With startMuted the line above has already told the engine "mute true", which does not
        // belong to the change under test.
        m_engine->calls.clear();
        const Notifications notifications(m_player);
        const QString value = change.section(u' ', 1);
        // Goes through the Qt properties, the way QML sets them, so their setters are covered as
        // well.
        if (change.startsWith(u"volume"))
            m_player->setProperty("volume", value.toDouble());
        else
            m_player->setProperty("muted", value == u"true");

        QCOMPARE(m_player->volume(), volume);
        QCOMPARE(m_player->muted(), muted);
        QCOMPARE(m_engine->calls, calls);
        // One notification for each field that changed.
        QCOMPARE(notifications.fired().size(), calls.size());
    }

    // A mix's tracklist: the chapters come from the current track's
    // description, lose those past its length once that is known, and the
    // chapter that plays follows the position, announced only when it changes.
    void chaptersOfTheCurrentMix()
    {
        // The first line carries no time and gives no chapter, so four remain. The last starts at
        // 90 minutes, past the 60 that are reported later.
        const Track mix = track("7",
            { { "description",
                "Live set.\n00:00 Intro\n10:00 Second\n20:00 Third\n"
                "1:30:00 Past the end" } });
        testing::wait(m_player->playTrackAsync(mix, { mix }));
        // While the length is unknown, the chapter at 1:30:00 cannot be judged and is kept.
        QCOMPARE(m_player->chapters().size(), 4);
        QCOMPARE(m_player->chapterIndex(), 0);
        QCOMPARE(m_player->chapterLabel(), QStringLiteral("Intro"));

        QSignalSpy chapterChanges(m_player, &VorPlayer::chapterChanged);
        m_engine->reportDuration(60min);
        QCOMPARE(m_player->chapters().size(), 3);
        m_engine->reportPosition(5min);
        m_engine->reportPosition(9min);
        // The list has lost a chapter and the position has moved twice, but Intro is still the one
        // playing, so nothing is announced.
        QCOMPARE(chapterChanges.count(), 0);
        // A chapter begins exactly at its start time: at 10:00 the second one is already playing.
        m_engine->reportPosition(10min);
        QCOMPARE(chapterChanges.count(), 1);
        QCOMPARE(m_player->chapterLabel(), QStringLiteral("Second"));
        const auto qml = m_player->property("chapters").toList();
        QCOMPARE(qml.size(), 3);
        // Starts reach QML in milliseconds, as the player's other times do: 10 minutes are 600
        // 000.
        QCOMPARE(qml.at(1).toMap().value("start").toDouble(), 600000.0);
        QCOMPARE(qml.at(1).toMap().value("time").toString(), QStringLiteral("10:00"));
        QCOMPARE(qml.at(1).toMap().value("label").toString(), QStringLiteral("Second"));

        // A track without a tracklist has none.
        testing::wait(m_player->playTrackAsync(track("2"), { track("2") }));
        QVERIFY(m_player->chapters().isEmpty());
        QCOMPARE(m_player->chapterIndex(), -1);
        QCOMPARE(m_player->chapterLabel(), QString());
    }

    // Skipping between chapters: positions in seconds, the seek asked of
    // the engine in milliseconds, or none.
    void chapterSkips_data()
    {
        // The position is in seconds and the seek in milliseconds; an empty seek means that the
        // engine must not be called.
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("seek");
        // Chapters at 1:00, 10:00 and 20:00.
        QTest::newRow("next from before the first") << "next" << 30 << "seek 60000";
        // 700 s lies in the chapter from 600 s to 1200 s, so the next start is 1 200 000 ms.
        QTest::newRow("next from the middle") << "next" << 700 << "seek 1200000";
        QTest::newRow("next from the last: nothing") << "next" << 1300 << "";
        // How far into a chapter the position is decides where Previous goes. At 700 s it is 100 s
        // in and goes to that chapter's start.
        QTest::newRow("previous well into a chapter: its start") << "previous" << 700 << "seek 600000";
        // At 601 s it is 1 s in and goes to the chapter before, at 60 s. Without this rule,
        // pressing Previous again and again would return to the same start.
        QTest::newRow("previous just after a start: the one before") << "previous" << 601 << "seek 60000";
        // Just after the first chapter's start there is none before it, so Previous falls back to
        // the beginning of the file.
        QTest::newRow("previous just after the first: the beginning") << "previous" << 61 << "seek 0";
        QTest::newRow("previous before the first: the beginning") << "previous" << 30 << "seek 0";
    }
    void chapterSkips()
    {
        QFETCH(QString, step);
        QFETCH(int, position);
        QFETCH(QString, seek);
        const Track mix = track("7", { { "description", "1:00 A\n10:00 B\n20:00 C" } });
        testing::wait(m_player->playTrackAsync(mix, { mix }));
        // Longer than the last chapter's start at 20:00, so no chapter is dropped for lying past
        // the end.
        m_engine->reportDuration(30min);
        m_engine->reportPosition(std::chrono::seconds(position));
        m_engine->calls.clear();
        if (step == u"next")
            m_player->nextChapter();
        else
            m_player->previousChapter();
        QCOMPARE(m_engine->calls, seek.isEmpty() ? QStringList() : QStringList { seek });
    }

    void playsFromAStartPosition()
    {
        testing::wait(m_player->playTrackAsync(track("3"), tracks("3 4"), 754s));
        // The start goes along with the open call, in milliseconds (754 s is 754000), and not as a
        // seek afterwards: the open is the last call.
        QCOMPARE(m_engine->calls.last(), QStringLiteral("open http://media.test/3.mp3 at 754000"));
        QCOMPARE(m_player->position(), 754s);
        // The next track starts from its beginning.
        testing::wait(m_player->nextAsync());
        // The start position belonged to one track; a text without " at" shows that it is not
        // carried over to the next.
        QCOMPARE(m_engine->calls.last(), QStringLiteral("open http://media.test/4.mp3"));
    }

    // Asked to stop after this track, the player rests at its end instead of
    // playing the next, says so, and goes on through the queue afterwards.
    void stopsAfterTheTrackWhenAsked()
    {
        testing::wait(m_player->playTrackAsync(track("1"), tracks("1 2 3")));
        QSignalSpy stopped(m_player, &VorPlayer::stoppedAfterTrack);
        m_player->setStopAfterTrack(true);
        m_engine->finishMedia();
        QCOMPARE(stopped.count(), 1);
        QCOMPARE(m_player->currentTrackId(), 1);
        // The track that ended stays current and no second file is opened, although tracks 2 and 3
        // are waiting.
        QCOMPARE(openedTokens(*m_engine), QStringList { "1" });

        // Next plays track 2, whose end must lead on to track 3: the request to stop is used up by
        // the one track it was made for.
        testing::wait(m_player->nextAsync());
        m_engine->finishMedia();
        QTRY_COMPARE(m_player->currentTrackId(), 3);
        QCOMPARE(stopped.count(), 1);
    }

    // A fade is a share of the listener's volume: the volume stays, the
    // engine is given the product.
    void fadeLevelScalesTheEnginesVolume()
    {
        m_player->setVolume(80);
        m_engine->calls.clear();
        m_player->setFadeLevel(0.5);
        m_player->setVolume(60);
        m_player->setFadeLevel(1);
        // 80 × 0.5 is 40, 60 × 0.5 is 30 and 60 × 1 is 60. The second value shows that a volume
        // set during a fade is scaled too.
        QCOMPARE(m_engine->calls, (QStringList { "volume 40", "volume 30", "volume 60" }));
        QCOMPARE(m_player->volume(), 60.0);
    }
};

// Runs with a QCoreApplication and no window system; its event loop is enough for the async calls
// and the QTRY checks.
QTEST_GUILESS_MAIN(PlayerTest)
#include "test_player.moc"
