// The sound on the real libmpv, measured: tracks made here with ffmpeg play
// through the engine into a file (mpv's "pcm" output, which writes as fast
// as it decodes) whose integrated loudness ffmpeg's ebur128 filter gives.
// The same loudness for every track brings two takes 10 dB apart within
// 2 LU, and without it they stay 10 dB apart; a band of the equaliser
// raises or lowers a tone at its centre by what it is set to. With the
// "null" output: the output devices mpv sees, and the shaping changed while
// a track plays, which plays on.
//
// No sound server runs where these tests run, so the devices coming and
// going are tested on the engine's interface (test_preferences); here mpv's
// own list is checked to hold the system's choice.
#include "TaskRunner.h"
#include "player/MpvAudioEngine.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>
#include <optional>

using namespace std::chrono_literals;

namespace {

/// The file mpv's pcm output writes, in its working folder.
constexpr char pcmFile[] = "audiodump.wav";

/// Runs ffmpeg quietly, but for what its filters report; its standard error.
QString ffmpeg(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("ffmpeg"), QStringList { "-hide_banner", "-nostats", "-y" } + arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qWarning().noquote() << "ffmpeg failed:" << arguments.join(u' ') << process.readAllStandardError();
    return QString::fromUtf8(process.readAllStandardError());
}

/// The integrated loudness of `path` in LUFS; nothing when ffmpeg cannot say.
std::optional<double> loudnessOf(const QString &path)
{
    const QString report = ffmpeg({ "-i", path, "-af", "ebur128", "-f", "null", "-" });
    // The summary comes last and repeats the name: the last match is it.
    static const QRegularExpression integrated(QStringLiteral(R"(I:\s+(-?[0-9.]+) LUFS)"));
    std::optional<double> last;
    for (const auto &match : integrated.globalMatch(report))
        last = match.captured(1).toDouble();
    return last;
}

SoundShaping equalizerWith(std::size_t band, double gain)
{
    equalizer::Gains gains {};
    gains[band] = gain;
    return { false, gains };
}

} // namespace

class SoundMpvTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    QString m_previousFolder;

    /// Makes a WAV file in the test's folder with ffmpeg: `source` (a lavfi
    /// graph) through `filters`; its path.
    QString make(const QString &name, const QString &source, const QString &filters = QStringLiteral("anull"))
    {
        const QString path = m_folder.filePath(name);
        ffmpeg({ "-f", "lavfi", "-i", source, "-af", filters, "-ar", "44100", path });
        return path;
    }

    /// The integrated loudness of `track` as the engine plays it shaped so.
    std::optional<double> playedLoudness(const QString &track, const SoundShaping &shaping)
    {
        QFile::remove(pcmFile);
        qputenv("VORSAI_AUDIO_OUTPUT", "pcm");
        auto engine = std::make_unique<MpvAudioEngine>(MpvAudioEngine::startCore());
        qputenv("VORSAI_AUDIO_OUTPUT", "null");
        engine->setSoundShaping(shaping);
        testing::wait(engine->open(QUrl::fromLocalFile(track), 0ms));
        if (!QTest::qWaitFor([&] { return engine->isCompleted(); }, 30000))
            return std::nullopt;
        // The output finishes its file as it closes.
        engine.reset();
        return loudnessOf(QDir::current().filePath(pcmFile));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty(),
            "ffmpeg is missing: scripts/install-deps installs it");
        // mpv's pcm output writes into the working folder.
        m_previousFolder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_folder.path()));
    }
    void cleanupTestCase() { QDir::setCurrent(m_previousFolder); }
    void init()
    {
        // Every name set must exist in this libmpv, and every filter graph
        // must be one it accepts.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^mpv refused")));
    }

    void evenLoudnessBringsAQuietAndALoudTakeTogether()
    {
        // Pink noise that swells and fades every four seconds, like a mix,
        // and the same 10 dB lower.
        const QString loud = make(QStringLiteral("loud.wav"),
            QStringLiteral("anoisesrc=color=pink:amplitude=0.5:duration=20:sample_rate=44100"),
            QStringLiteral("volume='0.55+0.45*sin(2*PI*t/4)':eval=frame,pan=stereo|c0=c0|c1=c0"));
        const QString quiet = m_folder.filePath(QStringLiteral("quiet.wav"));
        ffmpeg({ "-i", loud, "-af", "volume=-10dB", quiet });

        const auto loudAsIs = playedLoudness(loud, {});
        const auto quietAsIs = playedLoudness(quiet, {});
        const auto loudEven = playedLoudness(loud, { true, std::nullopt });
        const auto quietEven = playedLoudness(quiet, { true, std::nullopt });
        QVERIFY(loudAsIs && quietAsIs && loudEven && quietEven);
        qInfo("As they are: %.1f and %.1f LUFS; at the same loudness: %.1f and %.1f LUFS", *loudAsIs,
            *quietAsIs, *loudEven, *quietEven);
        QVERIFY2(std::abs(*loudAsIs - *quietAsIs - 10) <= 0.5, "without it the takes stay 10 dB apart");
        QVERIFY2(std::abs(*loudEven - *quietEven) <= 2, "the takes come out within 2 LU");
    }

    void aBandMovesAToneAtItsCentre_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<double>("gain");
        QTest::addColumn<int>("tone");
        QTest::addColumn<double>("expected");
        QTest::newRow("1 kHz raised") << 5 << 6.0 << 1000 << 6.0;
        QTest::newRow("250 Hz lowered") << 3 << -9.0 << 250 << -9.0;
        QTest::newRow("62 Hz at its most") << 1 << 12.0 << 62 << 12.0;
        QTest::newRow("8 kHz raised") << 8 << 4.5 << 8000 << 4.5;
        // Three octaves away the band leaves a tone alone.
        QTest::newRow("1 kHz raised, a tone at 8 kHz") << 5 << 6.0 << 8000 << 0.0;
    }
    void aBandMovesAToneAtItsCentre()
    {
        QFETCH(int, band);
        QFETCH(double, gain);
        QFETCH(int, tone);
        QFETCH(double, expected);
        const QString sine = make(QStringLiteral("sine%1.wav").arg(tone),
            QStringLiteral("sine=frequency=%1:duration=4:sample_rate=44100").arg(tone),
            QStringLiteral("volume=-20dB"));
        const auto flat = playedLoudness(sine, {});
        const auto shaped = playedLoudness(sine, equalizerWith(std::size_t(band), gain));
        QVERIFY(flat && shaped);
        qInfo("%d Hz: %.2f LUFS flat, %.2f LUFS with the band at %+g dB", tone, *flat, *shaped, gain);
        QVERIFY2(std::abs(*shaped - *flat - expected) <= 1, "the tone moves by the band's gain, within 1 dB");
    }

    // mpv's own list of devices holds the system's choice, also with the
    // null output of the tests.
    void theDevicesMpvSeesHoldTheSystemsChoice()
    {
        const std::unique_ptr<AudioEngine> engine(testing::wait(MpvAudioEngine::startInBackground()));
        QTRY_VERIFY_WITH_TIMEOUT(engine->audioDevices().has_value(), 5000);
        QStringList names;
        for (const AudioDevice &device : *engine->audioDevices())
            names << device.name;
        QVERIFY2(names.contains(u"auto"), qPrintable(names.join(u", ")));
        // Choosing a device and coming back to the default is taken without a word.
        engine->setAudioDevice(QStringLiteral("auto"));
    }

    // The filters change under a playing track, which plays on from where it
    // was: no new start, no failure, to its end once. Near its end, too: the
    // loudness filter holds the last seconds of a short file when it goes.
    void theShapingChangesWhileATrackPlays()
    {
        const QString tone = make(QStringLiteral("short.wav"),
            QStringLiteral("sine=frequency=440:duration=2:sample_rate=44100"),
            QStringLiteral("volume=-12dB"));
        const std::unique_ptr<AudioEngine> engine(testing::wait(MpvAudioEngine::startInBackground()));
        QSignalSpy failures(engine.get(), &AudioEngine::failed);
        QSignalSpy completions(engine.get(), &AudioEngine::completedChanged);
        testing::wait(engine->open(QUrl::fromLocalFile(tone), 0ms));
        QTRY_VERIFY_WITH_TIMEOUT(engine->position() >= 300ms, 5000);
        AudioEngine::Duration earliest = engine->position();
        connect(engine.get(), &AudioEngine::positionChanged, this,
            [&earliest](AudioEngine::Duration position) { earliest = std::min(earliest, position); });
        engine->setSoundShaping({ true, equalizer::gainsOf(equalizer::Preset::BassBoost) });
        QTRY_VERIFY_WITH_TIMEOUT(engine->position() >= 900ms, 5000);
        engine->setSoundShaping({});
        QTRY_VERIFY_WITH_TIMEOUT(engine->isCompleted(), 5000);
        QVERIFY2(earliest >= 250ms, "the track started again");
        QCOMPARE(engine->position(), 2000ms);
        QCOMPARE(completions.count(), 1);
        QCOMPARE(failures.count(), 0);
    }
};

QTEST_GUILESS_MAIN(SoundMpvTest)
#include "test_sound_mpv.moc"
