// The player on the real libmpv (audio output "null"), streaming short tones
// that the test generates and serves over HTTP.
#include "FakeService.h"
#include "Pauses.h"
#include "TaskRunner.h"
#include "ToneWav.h"
#include "player/MpvAudioEngine.h"
#include "player/VorPlayer.h"
#include "ui/shell/PlayerBarPosition.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <map>

using namespace std::chrono_literals;

using samples::toneWav;

namespace {

Track track(qint64 id, const QString &title, const QUrl &audio)
{
    return Track::fromJson(Json {
        { "id", id }, { "title", title.toStdString() }, { "audio_url", audio.toString().toStdString() } });
}

} // namespace

class MpvPlayerTest : public QObject
{
    Q_OBJECT

    FakeService *m_service = nullptr;
    VorPlayer *m_player = nullptr;

    QUrl serve(const QString &path, const QByteArray &wav)
    {
        m_service->on(path, ScriptedAnswer::file("audio/wav", wav));
        return m_service->baseUrl().resolved(QUrl(path));
    }

private Q_SLOTS:
    void init()
    {
        // Every option the engine sets must exist in this libmpv.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^mpv refused")));
        m_service = new FakeService(this);
        m_player = new VorPlayer(testing::wait(MpvAudioEngine::startInBackground()), this);
        // An address that cannot be reached is tried again for a minute:
        // here for three seconds.
        m_player->engine()->setPause(shortenedPauses(20));
    }
    void cleanup()
    {
        delete m_player;
        delete m_service;
    }

    // playTrack plays the first, its end plays the second by itself, the end
    // of the last leaves the player resting with the track current, and
    // toggle starts that track again from its beginning.
    void playsTheQueueThroughAndRestartsTheLast()
    {
        const Track first = track(1, QStringLiteral("First"), serve("/audio/first.wav", toneWav(400ms, 440)));
        const Track second
            = track(2, QStringLiteral("Second"), serve("/audio/second.wav", toneWav(400ms, 660)));
        QSignalSpy failures(m_player, &VorPlayer::playbackFailed);
        AudioEngine::Duration firstHeardTo { 0 };
        const auto heard = connect(m_player, &VorPlayer::positionChanged, this, [&] {
            if (m_player->currentTrack() == first)
                firstHeardTo = std::max(firstHeardTo, m_player->position());
        });

        testing::wait(m_player->playTrackAsync(first, { first, second }));
        QTRY_VERIFY_WITH_TIMEOUT(m_player->playing(), 5000);
        QCOMPARE(m_player->currentTrack(), first);

        QTRY_COMPARE_WITH_TIMEOUT(m_player->currentTrack(), second, 5000);
        disconnect(heard);
        QVERIFY2(firstHeardTo >= 350ms, "the next track cut the first one short");
        QCOMPARE(m_player->queueIndex(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(m_player->playing(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(m_player->duration().count() / 10, 40, 5000); // 400 ms, to 10 ms

        // The end of the last track: playing stops, the track stays, at its end.
        QTRY_VERIFY_WITH_TIMEOUT(!m_player->playing(), 5000);
        // Time for a fault to show: a wrap-around would start the first track again now.
        QTest::qWait(500);
        QVERIFY(!m_player->playing());
        QCOMPARE(m_player->currentTrack(), second);
        QVERIFY(m_player->position() > 300ms);
        QCOMPARE(m_service->count("/audio/first.wav") > 0, true);
        const int firstRequests = m_service->count("/audio/first.wav");

        auto earliest = m_player->position();
        const auto noteEarliest = [&] {
            if (m_player->playing())
                earliest = std::min(earliest, m_player->position());
        };
        const auto watch = connect(m_player, &VorPlayer::positionChanged, this, noteEarliest);
        const auto watchPlaying = connect(m_player, &VorPlayer::playingChanged, this, noteEarliest);
        m_player->toggle();
        QTRY_VERIFY_WITH_TIMEOUT(m_player->playing(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(earliest < 150ms, 5000); // from its beginning
        QTRY_VERIFY_WITH_TIMEOUT(!m_player->playing(), 5000); // and to its end again
        disconnect(watch);
        disconnect(watchPlaying);
        QCOMPARE(m_player->currentTrack(), second);
        QCOMPARE(m_service->count("/audio/first.wav"), firstRequests);
        QCOMPARE(failures.count(), 0);
    }

    // Each end starts the next track playing, with nobody pressing anything.
    // A track that has played to its end rests paused there (keep-open), and
    // mpv pauses such a file again whenever it is unpaused: a next track whose
    // unpause reached the previous file instead used to stay paused at 0:00.
    void playsALongQueueThroughWithoutAPress()
    {
        constexpr auto length = 100ms;
        constexpr int tracks = 20; // the race is narrow: many short tracks
        QList<Track> queue;
        for (int i = 1; i <= tracks; ++i) {
            const QString path = QStringLiteral("/audio/queue%1.wav").arg(i);
            queue.append(
                track(i, QStringLiteral("Track %1").arg(i), serve(path, toneWav(length, 200 + 50 * i))));
        }
        // Per track: heard playing from its beginning, and then at its end.
        // (Right after a track becomes current the player may still report
        // the previous file's final position, so the start is what counts.)
        struct Heard
        {
            bool fromStart = false;
            bool toEnd = false;
        };
        std::map<qint64, Heard> heard;
        const auto note = [&] {
            if (!m_player->currentTrack() || !m_player->playing())
                return;
            Heard &track = heard[m_player->currentTrack()->id()];
            if (m_player->position() < length / 4)
                track.fromStart = true;
            else if (track.fromStart && m_player->position() >= length * 3 / 4)
                track.toEnd = true;
        };
        connect(m_player, &VorPlayer::positionChanged, this, note);
        connect(m_player, &VorPlayer::playingChanged, this, note);
        QSignalSpy failures(m_player, &VorPlayer::playbackFailed);

        testing::wait(m_player->playTrackAsync(queue.first(), queue));
        const Track &last = queue.last();
        testing::spinUntil(
            [&] { return heard[last.id()].toEnd && !m_player->playing(); }, tracks * 500 + 2000);

        for (const Track &track : std::as_const(queue)) {
            const Heard &ofTrack = heard[track.id()];
            const QString where = QStringLiteral("%1: the player rests on “%2” at %3 ms, %4")
                                      .arg(track.title(), m_player->currentTrack()->title())
                                      .arg(m_player->position().count())
                                      .arg(m_player->playing() ? u"playing" : u"paused");
            QVERIFY2(ofTrack.fromStart, qPrintable(QStringLiteral("never started; ") + where));
            QVERIFY2(ofTrack.toEnd, qPrintable(QStringLiteral("not played to its end; ") + where));
        }
        QVERIFY(!m_player->playing());
        QCOMPARE(m_player->currentTrack(), last);
        QCOMPARE(failures.count(), 0);
    }

    // A new track starts playing even when the previous one was paused.
    void openingAfterAPauseStartsPlaying()
    {
        const Track first = track(1, QStringLiteral("Long"), serve("/audio/long.wav", toneWav(3000ms, 440)));
        const Track second = track(2, QStringLiteral("Next"), serve("/audio/next.wav", toneWav(3000ms, 550)));
        testing::wait(m_player->playTrackAsync(first, { first, second }));
        QTRY_VERIFY_WITH_TIMEOUT(m_player->playing(), 5000);
        m_player->toggle();
        QTRY_VERIFY_WITH_TIMEOUT(!m_player->playing(), 5000);

        testing::wait(m_player->nextAsync());
        QTRY_VERIFY_WITH_TIMEOUT(m_player->playing(), 5000);
        QCOMPARE(m_player->currentTrack(), second);
    }

    // mpv tells a playing position many times a second, and the player passes
    // each on (the media controls and the remembered place read them); every
    // move of the player bar's handle redraws the window, so the bar's
    // position of a steadily playing track moves at most once per step, and
    // still keeps moving.
    void aPlayingTrackMovesTheBarAFewTimesASecond()
    {
        const Track tone = track(1, QStringLiteral("Tone"), serve("/audio/steady.wav", toneWav(4000ms, 440)));
        PlayerBarPosition bar;
        bar.setPlayer(m_player);
        testing::wait(m_player->playTrackAsync(tone, { tone }));
        QTRY_VERIFY_WITH_TIMEOUT(m_player->playing() && m_player->position() > 300ms, 5000);

        QList<AudioEngine::Duration> positions;
        int playerReports = 0;
        connect(&bar, &PlayerBarPosition::positionChanged, this, [&] { positions.append(bar.position()); });
        connect(m_player, &VorPlayer::positionChanged, this, [&] { ++playerReports; });
        // Counted against the audio played, not the clock on the wall: a
        // loaded machine plays (and reports) more slowly.
        const AudioEngine::Duration from = m_player->position();
        QTRY_VERIFY_WITH_TIMEOUT(m_player->position() >= from + 2000ms, 15000);
        QVERIFY(m_player->playing());
        const AudioEngine::Duration played = m_player->position() - from;

        QVERIFY2(playerReports > positions.size(),
            qPrintable(QStringLiteral("the player passed on %1 positions, the bar showed %2")
                           .arg(playerReports)
                           .arg(positions.size())));
        constexpr auto interval = PlayerBarPosition::step;
        QVERIFY2(positions.size() >= played / interval / 2,
            qPrintable(QStringLiteral("only %1 position reports in %2 ms played")
                           .arg(positions.size())
                           .arg(std::chrono::duration_cast<std::chrono::milliseconds>(played).count())));
        QVERIFY2(positions.size() <= played / interval + 1,
            qPrintable(QStringLiteral("%1 position reports in %2 ms played")
                           .arg(positions.size())
                           .arg(std::chrono::duration_cast<std::chrono::milliseconds>(played).count())));
        // A step may be entered a report after it began; two moves within one
        // step are the fault.
        for (qsizetype i = 1; i < positions.size(); ++i) {
            QVERIFY2(positions[i] / interval > positions[i - 1] / interval,
                qPrintable(QStringLiteral("moved at %1 ms and again at %2 ms")
                               .arg(positions[i - 1].count())
                               .arg(positions[i].count())));
            QVERIFY(positions[i] > positions[i - 1]);
        }
    }

    // A click on the slider or on a chapter seeks. mpv first tells the target
    // itself, before any audio from there; the position that follows says the
    // audio plays at the new place. It reaches the player right after the
    // target: a report or two from the old place may have been on their way
    // when the seek was asked, not more.
    void aSeekIsHeardAtOnce()
    {
        const Track tone = track(1, QStringLiteral("Tone"), serve("/audio/seek.wav", toneWav(8000ms, 440)));
        testing::wait(m_player->playTrackAsync(tone, { tone }));
        QTRY_VERIFY_WITH_TIMEOUT(m_player->playing() && m_player->position() > 300ms, 5000);

        QList<AudioEngine::Duration> reports;
        connect(m_player, &VorPlayer::positionChanged, this, [&] { reports << m_player->position(); });
        for (const auto target : { 6000ms, 2000ms, 4000ms }) {
            // Playing on steadily before the seek, as between two of a listener's.
            QTRY_VERIFY_WITH_TIMEOUT(reports.size() >= 3, 5000);
            reports.clear();
            m_player->seek(double(target.count()));
            const auto playsThere = [target](AudioEngine::Duration position) {
                const auto off = position - target;
                return off != 0us && off > -1s && off < 1s;
            };
            // The time-out only keeps a seek that is never heard from hanging the suite.
            QTRY_VERIFY_WITH_TIMEOUT(std::any_of(reports.cbegin(), reports.cend(), playsThere), 10000);
            const auto heardAt
                = std::find_if(reports.cbegin(), reports.cend(), playsThere) - reports.cbegin();
            QStringList seen;
            for (const auto position : std::as_const(reports))
                seen << QString::number(
                    std::chrono::duration_cast<std::chrono::milliseconds>(position).count());
            const QString what = QStringLiteral("seeking to %1 ms, the player heard %2")
                                     .arg(target.count())
                                     .arg(seen.join(u", "));
            const auto fromBefore = std::count_if(reports.cbegin(), reports.cbegin() + heardAt,
                [target](AudioEngine::Duration position) { return position != target; });
            QVERIFY2(fromBefore <= 2, qPrintable(what));
        }
    }

    // A track can start partway (a chapter of a mix); the next one opened
    // starts from its beginning again, as mpv keeps its start option.
    void startsPartwayAndTheNextFromItsBeginning()
    {
        const Track first = track(1, QStringLiteral("Mix"), serve("/audio/mix.wav", toneWav(4000ms, 440)));
        const Track second
            = track(2, QStringLiteral("Next"), serve("/audio/after.wav", toneWav(3000ms, 550)));
        std::map<qint64, QList<AudioEngine::Duration>> heard; // by track id, while playing
        connect(m_player, &VorPlayer::positionChanged, this, [&] {
            if (m_player->playing())
                heard[m_player->currentTrackId()] << m_player->position();
        });
        testing::wait(m_player->playTrackAsync(first, { first, second }, 2500ms));
        QTRY_VERIFY_WITH_TIMEOUT(heard[1].size() >= 2, 5000);
        QVERIFY2(heard[1].first() >= 2400ms,
            qPrintable(QStringLiteral("heard from %1 ms").arg(heard[1].first().count())));

        // The end of the first plays the second, from its beginning.
        QTRY_VERIFY_WITH_TIMEOUT(heard[2].size() >= 2, 5000);
        QVERIFY2(heard[2].first() < 1000ms,
            qPrintable(QStringLiteral("heard from %1 ms").arg(heard[2].first().count())));
    }

    void seekAndStop()
    {
        const Track tone = track(1, QStringLiteral("Tone"), serve("/audio/tone.wav", toneWav(3000ms, 440)));
        testing::wait(m_player->playTrackAsync(tone, { tone }));
        QTRY_VERIFY_WITH_TIMEOUT(m_player->playing() && m_player->duration() > 0us, 5000);

        m_player->seek(2000);
        QTRY_VERIFY_WITH_TIMEOUT(m_player->position() >= 2000ms, 5000);

        testing::wait(m_player->stopAsync());
        QVERIFY(!m_player->playing());
        QCOMPARE(m_player->position(), 0us);
        QCOMPARE(m_player->duration(), 0us);
        // Time for a fault to show: the engine, now empty, would report a place or playing by now.
        QTest::qWait(300);
        QVERIFY(!m_player->playing());
        QCOMPARE(m_player->position(), 0us);
        QCOMPARE(m_player->currentTrack(), tone);
    }

    void unplayableAudioIsReported_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QUrl>("audio");
        QTest::newRow("not found") << "Gone" << QUrl(); // served 404 below
        QTest::newRow("connection refused") << "Nowhere" << QUrl(QStringLiteral("http://127.0.0.1:1/a.wav"));
        QTest::newRow("not audio") << "Noise" << QUrl(QStringLiteral("text"));
    }
    void unplayableAudioIsReported()
    {
        QFETCH(QString, title);
        QFETCH(QUrl, audio);
        if (audio.isEmpty()) {
            m_service->on("/audio/missing.wav", ScriptedAnswer::raw(404, "text/plain", "no such file"));
            audio = m_service->baseUrl().resolved(QUrl(QStringLiteral("/audio/missing.wav")));
        } else if (audio.scheme().isEmpty()) {
            m_service->on("/audio/noise.wav", ScriptedAnswer::raw(200, "audio/wav", QByteArray(4096, 'x')));
            audio = m_service->baseUrl().resolved(QUrl(QStringLiteral("/audio/noise.wav")));
        }
        const Track broken = track(3, title, audio);
        QSignalSpy failures(m_player, &VorPlayer::playbackFailed);

        testing::wait(m_player->playTrackAsync(broken, { broken }));
        QTRY_COMPARE_WITH_TIMEOUT(failures.count(), 1, 10000);
        QCOMPARE(failures.at(0).at(0).toString(), QStringLiteral("Could not play “%1”.").arg(title));
        QCOMPARE(m_player->currentTrack(), broken);
        QVERIFY(!m_player->playing());
        // Time for a fault to show: a second report of the same failure would follow at once.
        QTest::qWait(200);
        QCOMPARE(failures.count(), 1);
    }

    // A file that failed before the next one was opened does not count
    // against the next one.
    void anEarlierFailureIsNotBlamedOnTheNextTrack()
    {
        // A local file that is not audio fails without any help from this
        // thread, as the media's own fault: a failure to report.
        QTemporaryDir folder;
        QFile noise(folder.filePath(QStringLiteral("broken.wav")));
        QVERIFY(noise.open(QIODevice::WriteOnly) && noise.write(QByteArray(4096, 'x')) == 4096);
        noise.close();
        const Track broken = track(1, QStringLiteral("Broken"), QUrl::fromLocalFile(noise.fileName()));
        const Track good = track(2, QStringLiteral("Good"), serve("/audio/good.wav", toneWav(2000ms, 440)));
        QSignalSpy failures(m_player, &VorPlayer::playbackFailed);

        // Ask for the broken file and let mpv give up on it without handling
        // its events here: they wait in mpv's queue until after the next file
        // has been asked for.
        auto opening = m_player->playTrackAsync(broken, { broken, good });
        // Time for mpv to give up on a local file, on its own threads.
        QThread::msleep(500);
        auto next = m_player->nextAsync();
        testing::wait(std::move(opening));
        testing::wait(std::move(next));
        QTRY_VERIFY_WITH_TIMEOUT(m_player->playing(), 5000);
        // Time for a fault to show: a failure blamed on the good track would come with its first reports.
        QTest::qWait(300);
        for (const QList<QVariant> &failure : std::as_const(failures))
            QVERIFY2(!failure.at(0).toString().contains(u"Good"), qPrintable(failure.at(0).toString()));
        QCOMPARE(m_player->currentTrack(), good);
    }
};

QTEST_GUILESS_MAIN(MpvPlayerTest)
#include "test_player_mpv.moc"
