// The player on the real libmpv (audio output "null") over a network that
// fails under its stream: connections cut, a network gone silent, an
// address that has run out, a pause through which the connection went. The
// network is a relay in front of the FakeService that the test takes down
// and brings back; the tries to reconnect run on shortened pauses.
#include "FakeService.h"
#include "Pauses.h"
#include "StreamProxy.h"
#include "TaskRunner.h"
#include "ToneWav.h"
#include "api/Api.h"
#include "player/MpvAudioEngine.h"
#include "player/VorPlayer.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>
#include <optional>

using namespace std::chrono_literals;

using samples::toneWav;

namespace {

Json trackJson(qint64 id, const QString &title, const QUrl &audio)
{
    return { { "id", id }, { "title", title.toStdString() },
        { "audio_url", audio.toString().toStdString() } };
}

Track track(qint64 id, const QString &title, const QUrl &audio)
{
    return Track::fromJson(trackJson(id, title, audio));
}

/// What the listener hears of a stream that breaks under the player: how far
/// it had played, where the player held it while reconnecting, and where it
/// went on playing once it had.
struct Break
{
    AudioEngine::Duration heardBefore { 0 };
    std::optional<AudioEngine::Duration> heldAt;
    std::optional<AudioEngine::Duration> resumedAt;
    int reconnects = 0;

    void follow(VorPlayer *player, QObject *context)
    {
        QObject::connect(player, &VorPlayer::reconnectingChanged, context, [this, player] {
            if (!player->reconnecting())
                return;
            ++reconnects;
            heldAt = heldAt.value_or(player->position());
        });
        QObject::connect(player, &VorPlayer::positionChanged, context, [this, player] {
            if (!player->playing() || player->reconnecting())
                return;
            if (!heldAt)
                heardBefore = std::max(heardBefore, player->position());
            else if (!resumedAt)
                resumedAt = player->position();
        });
    }

    /// Whether it went on within two seconds of where it was last heard.
    [[nodiscard]] QString wentOnFromThere() const
    {
        if (!heldAt || !resumedAt)
            return QStringLiteral("never went on after the break");
        const auto off = *resumedAt - heardBefore;
        if (off < -2s || off > 2s)
            return QStringLiteral("heard to %1 ms, held at %2 ms, went on at %3 ms")
                .arg(heardBefore.count())
                .arg(heldAt->count())
                .arg(resumedAt->count());
        return {};
    }
};

} // namespace

class PlayerNetworkTest : public QObject
{
    Q_OBJECT

    FakeService *m_service = nullptr;
    Api *m_api = nullptr;
    VorPlayer *m_player = nullptr;

    /// A tone of 30 s at /audio/stream.wav and its track (id 1), which the
    /// service's track.php hands out with a fresh address ("?token=fresh").
    /// The address the track starts with ("?token=first") stops working
    /// after its first answer when `expires`, as a signed address that has
    /// run out does. Both are reached through `proxy`.
    Track serveStream(const StreamProxy &proxy, bool expires)
    {
        const QByteArray wav = toneWav(30s, 440);
        // The service hands out copies of its handler: the count is shared.
        auto answered = std::make_shared<int>(0);
        m_service->on(
            QStringLiteral("/audio/stream.wav"), [wav, expires, answered](const RecordedRequest &request) {
                if (expires && request.queryValue(QStringLiteral("token")) == u"first" && (*answered)++ > 0)
                    return ScriptedAnswer::raw(403, "text/plain", "expired");
                return ScriptedAnswer::file("audio/wav", wav);
            });
        const QUrl address
            = proxy.relayed(m_service->baseUrl().resolved(QUrl(QStringLiteral("/audio/stream.wav"))));
        const auto withToken = [&](const char *token) {
            QUrl url = address;
            url.setQuery(QStringLiteral("token=") + QLatin1String(token));
            return url;
        };
        m_service->onApi("track.php",
            ScriptedAnswer::json(
                200, Json { { "track", trackJson(1, QStringLiteral("Stream"), withToken("fresh")) } }));
        return track(1, QStringLiteral("Stream"), withToken("first"));
    }

    /// A network to the service that brings a stream a quarter faster
    /// than it plays, after the first `aheadSeconds` of it at once (mpv
    /// reads five before it starts): mpv holds about that much ahead.
    std::unique_ptr<StreamProxy> slowNetwork(int aheadSeconds = 5) const
    {
        constexpr qint64 toneBytesPerSecond = 22050 * 2;
        return std::make_unique<StreamProxy>(
            m_service->baseUrl(), aheadSeconds * toneBytesPerSecond, toneBytesPerSecond * 5 / 4);
    }

    /// Plays `stream` (with a track after it) until half a second of it has been heard.
    void playAMomentOf(const Track &stream)
    {
        m_service->on(
            QStringLiteral("/audio/after.wav"), ScriptedAnswer::file("audio/wav", toneWav(2000ms, 660)));
        const Track after = track(2, QStringLiteral("After"),
            m_service->baseUrl().resolved(QUrl(QStringLiteral("/audio/after.wav"))));
        testing::wait(m_player->playTrackAsync(stream, { stream, after }));
        QTRY_VERIFY_WITH_TIMEOUT(m_player->playing() && m_player->position() >= 500ms, 10000);
    }

private Q_SLOTS:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^mpv refused")));
        m_service = new FakeService(this);
        m_api = new Api(m_service->baseUrl(), this);
        m_player = new VorPlayer(testing::wait(MpvAudioEngine::startInBackground()), this);
        m_player->setApi(m_api);
    }
    void cleanup()
    {
        delete m_player;
        delete m_api;
        delete m_service;
    }

    // A stream whose network fails under it, for longer than mpv's own
    // reconnects last, or whose address has run out by the time mpv
    // reconnects: the player fetches the track again and goes on where the
    // audio stopped, neither from its beginning nor with the next track.
    // With little held, the stream stalls before mpv gives up on it; with
    // much, mpv gives up first and plays what it holds to a false end.
    void aBrokenStreamPlaysOnFromWhereItStopped_data()
    {
        QTest::addColumn<StreamProxy::Outage>("outage");
        QTest::addColumn<int>("downMs");
        QTest::addColumn<bool>("expires");
        QTest::addColumn<int>("aheadSeconds");
        QTest::newRow("connections cut") << StreamProxy::Outage::Cut << 12000 << false << 5;
        QTest::newRow("network silent") << StreamProxy::Outage::Silence << 12000 << false << 5;
        QTest::newRow("address expired") << StreamProxy::Outage::Cut << 0 << true << 5;
        QTest::newRow("address expired, much held") << StreamProxy::Outage::Cut << 0 << true << 16;
    }
    void aBrokenStreamPlaysOnFromWhereItStopped()
    {
        QFETCH(StreamProxy::Outage, outage);
        QFETCH(int, downMs);
        QFETCH(bool, expires);
        QFETCH(int, aheadSeconds);
        const auto network = slowNetwork(aheadSeconds);
        const Track stream = serveStream(*network, expires);
        m_player->engine()->setPause(shortenedPauses(5));
        QSignalSpy failures(m_player, &VorPlayer::playbackFailed);
        Break heard;
        heard.follow(m_player, this);
        playAMomentOf(stream);

        network->takeDown(outage);
        // The outage itself: the network stays down this long, as it would,
        // and at least until the player has noticed the break. On a slow
        // machine mpv may hold more than the outage lasts, and a network
        // back before the stall is noticed is no break at all.
        const QDeadlineTimer outageEnds(downMs);
        if (downMs > 0)
            QTRY_VERIFY_WITH_TIMEOUT(heard.reconnects >= 1, 60000);
        QTest::qWait(int(outageEnds.remainingTime()));
        network->bringBack();

        QTRY_VERIFY_WITH_TIMEOUT(heard.resumedAt.has_value(), 20000);
        QVERIFY2(heard.wentOnFromThere().isEmpty(), qPrintable(heard.wentOnFromThere()));
        QVERIFY(heard.reconnects >= 1);
        QVERIFY(!m_service->apiRequests(QStringLiteral("track.php")).isEmpty());
        QCOMPARE(
            m_service->requestsTo(QStringLiteral("/audio/stream.wav")).last().queryValue("token"), u"fresh");
        // It plays on, the same track.
        const auto wentOnAt = *heard.resumedAt;
        QTRY_VERIFY_WITH_TIMEOUT(m_player->playing() && m_player->position() > wentOnAt + 1s, 5000);
        QCOMPARE(m_player->currentTrack(), stream);
        QCOMPARE(m_player->queueIndex(), 0);
        QVERIFY(!m_player->reconnecting());
        QCOMPARE(failures.count(), 0);
    }

    // A track paused while its connection is dropped and its address runs
    // out: Play goes on from the pause, and past what mpv had kept of it.
    void playAfterAPauseWhoseConnectionWasDropped()
    {
        const auto network = slowNetwork();
        const Track stream = serveStream(*network, true);
        m_player->engine()->setPause(shortenedPauses(5));
        QSignalSpy failures(m_player, &VorPlayer::playbackFailed);
        playAMomentOf(stream);
        m_player->toggle();
        QTRY_VERIFY_WITH_TIMEOUT(!m_player->playing(), 5000);
        const auto pausedAt = m_player->position();

        network->takeDown(StreamProxy::Outage::Cut);
        network->bringBack();
        QTest::qWait(1500); // the pause goes on, the connection is gone
        Break heard;
        heard.follow(m_player, this);
        std::optional<AudioEngine::Duration> playedFrom;
        connect(m_player, &VorPlayer::positionChanged, this, [&] {
            if (m_player->playing() && !playedFrom)
                playedFrom = m_player->position();
        });
        m_player->toggle();

        QTRY_VERIFY_WITH_TIMEOUT(playedFrom.has_value(), 5000);
        QVERIFY2(*playedFrom - pausedAt < 2s && *playedFrom >= pausedAt,
            qPrintable(QStringLiteral("paused at %1 ms, played from %2 ms")
                           .arg(pausedAt.count())
                           .arg(playedFrom->count())));
        QTRY_VERIFY_WITH_TIMEOUT(heard.resumedAt.has_value(), 20000);
        QVERIFY2(heard.wentOnFromThere().isEmpty(), qPrintable(heard.wentOnFromThere()));
        QCOMPARE(
            m_service->requestsTo(QStringLiteral("/audio/stream.wav")).last().queryValue("token"), u"fresh");
        QCOMPARE(m_player->currentTrack(), stream);
        QCOMPARE(failures.count(), 0);
    }

    // A network that does not come back: after the tries, one failure, and
    // the track stays where it stopped, not skipped; Play, once the network
    // is back, goes on from there.
    void aStreamThatCannotBeBroughtBackFailsOnce()
    {
        const auto network = slowNetwork();
        const Track stream = serveStream(*network, false);
        m_player->engine()->setPause(shortenedPauses(10));
        QSignalSpy failures(m_player, &VorPlayer::playbackFailed);
        QSignalSpy reconnecting(m_player, &VorPlayer::reconnectingChanged);
        Break heard;
        heard.follow(m_player, this);
        playAMomentOf(stream);

        network->takeDown(StreamProxy::Outage::Cut);
        QTRY_COMPARE_WITH_TIMEOUT(failures.count(), 1, 60000); // against a hang only
        QCOMPARE(failures.at(0).at(0).toString(), QStringLiteral("Could not play “Stream”."));
        // Time for a fault to show: a try left running would fail or reconnect again.
        QTest::qWait(1000);
        QCOMPARE(failures.count(), 1);
        QCOMPARE(reconnecting.count(), 2); // on, and off for good
        QVERIFY(!m_player->reconnecting());
        QVERIFY(!m_player->playing());
        QCOMPARE(m_player->currentTrack(), stream);
        QCOMPARE(m_player->queueIndex(), 0);
        const auto restsAt = m_player->position();
        QVERIFY2(restsAt - heard.heardBefore < 2s && heard.heardBefore - restsAt < 2s,
            qPrintable(QStringLiteral("heard to %1 ms, rests at %2 ms")
                           .arg(heard.heardBefore.count())
                           .arg(restsAt.count())));

        network->bringBack();
        m_player->toggle();
        QTRY_VERIFY_WITH_TIMEOUT(heard.resumedAt.has_value(), 10000);
        QVERIFY2(heard.wentOnFromThere().isEmpty(), qPrintable(heard.wentOnFromThere()));
        QCOMPARE(failures.count(), 1);
    }

    // An address that is refused is tried again, a media that is not audio
    // is not: another try would find the same bytes.
    void onlyAStreamThatCouldNotBeReachedIsTriedAgain_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("requests");
        QTest::newRow("refused") << 403 << 1 + int(ReconnectingAudioEngine::retryPauses.size());
        QTest::newRow("not audio") << 200 << 1;
    }
    void onlyAStreamThatCouldNotBeReachedIsTriedAgain()
    {
        QFETCH(int, status);
        QFETCH(int, requests);
        m_service->on(QStringLiteral("/audio/broken.wav"),
            ScriptedAnswer::raw(status, "audio/wav", QByteArray(4096, 'x')));
        const Track broken = track(3, QStringLiteral("Broken"),
            m_service->baseUrl().resolved(QUrl(QStringLiteral("/audio/broken.wav"))));
        m_player->setApi(nullptr);
        m_player->engine()->setPause(shortenedPauses(20));
        QSignalSpy failures(m_player, &VorPlayer::playbackFailed);

        testing::wait(m_player->playTrackAsync(broken, { broken }));
        QTRY_COMPARE_WITH_TIMEOUT(failures.count(), 1, 10000);
        // Time for a fault to show: a retry after the failure would ask for the file again.
        QTest::qWait(500);
        QCOMPARE(failures.count(), 1);
        QCOMPARE(m_service->count(QStringLiteral("/audio/broken.wav")), requests);
    }
};

QTEST_GUILESS_MAIN(PlayerNetworkTest)
#include "test_player_network.moc"
