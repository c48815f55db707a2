// The listener's choices: their defaults, a damaged value giving its
// default with one line of the log, each choice kept between runs and
// applied to the engine at once (the filter graph built from it, the output
// device followed as devices come and go), and the engine that starts late
// taking them over.
#include "FakeAudioEngine.h"
#include "LogLines.h"
#include "TaskRunner.h"
#include "config/Preferences.h"
#include "config/RememberedState.h"
#include "player/DeferredAudioEngine.h"
#include "player/OutputDevices.h"
#include "player/Sound.h"

#include <QMetaProperty>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// "auto" is also the name Preferences gives as its default device, so this entry and the unset
// choice are one and the same. OutputDevices lists it as "System default", not under the
// description given here.
const AudioDevice systemChoice { QStringLiteral("auto"), QStringLiteral("Autoselect device") };
const AudioDevice speakers { QStringLiteral("pulse/speakers"), QStringLiteral("Built-in speakers") };
const AudioDevice headset { QStringLiteral("pulse/usb-headset"), QStringLiteral("USB headset") };

// Goes through the static meta-object, so no Preferences instance is needed. An unknown name gives
// index -1 and an invalid QMetaProperty, whose notifySignal() no QSignalSpy can use, so the names
// in the tables must match the declared properties exactly.
QMetaProperty propertyNamed(const char *name)
{
    const QMetaObject &meta = Preferences::staticMetaObject;
    return meta.property(meta.indexOfProperty(name));
}

// gainList({}) is not an empty list: the argument becomes value-initialised Gains, so the result
// holds a zero for each band. The tables use it as the flat curve.
QVariantList gainList(const equalizer::Gains &gains)
{
    return QVariantList(gains.begin(), gains.end());
}

/// A variant of a list of numbers as a plain list, to compare with the table's.
QVariantList asList(const QVariant &value)
{
    QVariantList list;
    // Each item is turned into a double so that the comparison rests on the numbers and not on the
    // type the property stores them in. A variant that holds no list gives an empty one.
    for (const QVariant &item : value.toList())
        list << item.toDouble();
    return list;
}

// Flattens each row to "name description", with " (gone)" added when ConnectedRole is false, such
// as "pulse/usb-headset USB headset (gone)". One string list comparison then checks the order, the
// texts and the connected state together.
QStringList rowsOf(const OutputDevices &devices)
{
    QStringList rows;
    for (int row = 0; row < devices.rowCount(); ++row) {
        const QModelIndex index = devices.index(row);
        rows << index.data(OutputDevices::NameRole).toString() + u' '
                + index.data(OutputDevices::DescriptionRole).toString()
                + (index.data(OutputDevices::ConnectedRole).toBool() ? QString() : QStringLiteral(" (gone)"));
    }
    return rows;
}

} // namespace

// The tests share one state file in a temporary folder. A restart is played by destroying
// RememberedState and Preferences and building new ones on the same path, so what the second pair
// knows can only have come through the stored state.
class PreferencesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    [[nodiscard]] QString file() const { return m_folder.filePath(QStringLiteral("state.conf")); }
    // Writes past Preferences, so that values its setters might refuse can be planted. The
    // QSettings object is destroyed on return, which flushes the value, so call this before the
    // RememberedState that is to read it is made.
    void writeRaw(const QString &key, const QVariant &value) const
    {
        QSettings raw(file(), QSettings::IniFormat);
        raw.setValue(key, value);
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and also before each row of a data table, so a
    // value kept by one row can't become the starting state of the next. When there is no file
    // yet, remove() just returns false, which is of no interest here.
    void init() { QFile::remove(file()); }

    void nothingKnownGivesTheDefaults()
    {
        // init() has removed the file, so each value compared below is a default and not something
        // read.
        RememberedState state(file());
        const Preferences preferences(&state);
        QCOMPARE(preferences.outputDevice(), QStringLiteral("auto"));
        QCOMPARE(preferences.evenLoudness(), Preferences::evenLoudnessByDefault);
        QVERIFY(!preferences.equalizerOn());
        QCOMPARE(preferences.equalizerPreset(), equalizer::Preset::Flat);
        QCOMPARE(preferences.equalizerGains(), equalizer::Gains {});
        QCOMPARE(preferences.ownEqualizerGains(), equalizer::Gains {});
        QVERIFY(!preferences.keepPlayingInTray());
        QVERIFY(preferences.desktopNotices());
    }

    // Each row plants one raw value under its key and names the property that should fall back.
    // Where the default is true, as for the loudness and the notices, a plain conversion of the
    // word to a bool would give true as well, so there it is the log line that shows the value was
    // rejected.
    void damagedValueGivesTheDefaultWithOneLine_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("raw");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("device: empty") << "sound/outputDevice" << QVariant(QString())
                                       << QByteArray("outputDevice") << QVariant(QStringLiteral("auto"));
        QTest::newRow("device: a list") << "sound/outputDevice" << QVariant(QStringList { "a", "b" })
                                        << QByteArray("outputDevice") << QVariant(QStringLiteral("auto"));
        QTest::newRow("loudness: a word") << "sound/evenLoudness" << QVariant(QStringLiteral("loud"))
                                          << QByteArray("evenLoudness") << QVariant(true);
        // QVariant would convert the text "2" to true. Expecting false shows that only proper bool
        // values count, and that others lead to the default instead of being converted.
        QTest::newRow("equaliser: a number") << "sound/equalizer" << QVariant(QStringLiteral("2"))
                                             << QByteArray("equalizerOn") << QVariant(false);
        // The property is compared with the preset's text key, while the equalizerPreset() getter
        // is compared with the enum elsewhere.
        QTest::newRow("preset: unknown") << "sound/equalizerPreset" << QVariant(QStringLiteral("disco"))
                                         << QByteArray("equalizerPreset") << QVariant(QStringLiteral("flat"));
        // This is valid JSON, but with two numbers for ten bands. The list is dropped as a whole:
        // 1 and 2 are not kept with zeros filled in behind them.
        QTest::newRow("own gains: too few") << "sound/equalizerOwnGains" << QVariant(QStringLiteral("[1,2]"))
                                            << QByteArray("ownEqualizerGains") << QVariant(gainList({}));
        // The length is right here, ten entries, so only the text at the end is at fault. One bad
        // entry costs all ten gains, the nine good ones included.
        QTest::newRow("own gains: a text among them")
            << "sound/equalizerOwnGains" << QVariant(QStringLiteral("[1,2,3,4,5,6,7,8,9,\"x\"]"))
            << QByteArray("ownEqualizerGains") << QVariant(gainList({}));
        QTest::newRow("own gains: not JSON") << "sound/equalizerOwnGains" << QVariant(QStringLiteral("{{"))
                                             << QByteArray("ownEqualizerGains") << QVariant(gainList({}));
        QTest::newRow("tray: yes") << "window/keepPlayingInTray" << QVariant(QStringLiteral("yes"))
                                   << QByteArray("keepPlayingInTray") << QVariant(false);
        QTest::newRow("notices: a word") << "notices/desktop" << QVariant(QStringLiteral("nope"))
                                         << QByteArray("desktopNotices") << QVariant(true);
        QTest::newRow("language: a name") << "window/language" << QVariant(QStringLiteral("German"))
                                          << QByteArray("language") << QVariant(QString());
        QTest::newRow("language: a number")
            << "window/language" << QVariant(42) << QByteArray("language") << QVariant(QString());
    }
    void damagedValueGivesTheDefaultWithOneLine()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, raw);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, expected);
        writeRaw(key, raw);
        // Set up before the state is opened, so the count below covers lines written while the
        // objects are built as well as those written when the property is read.
        const LogLines log("vorsai.preferences");
        RememberedState state(file());
        const Preferences preferences(&state);
        const QVariant read = preferences.property(property.constData());
        // Gains are brought to a list of doubles to match the table. Strings must stay out of that
        // branch: asList() would make a list of them, and the comparison with the expected text
        // would fail.
        QCOMPARE(read.canConvert<QVariantList>() && read.typeId() != QMetaType::QString
                ? QVariant(asList(read))
                : read,
            expected);
        QCOMPARE(log.lines().size(), 1);
        // constFirst() needs a line to be there. The size check above guarantees it, since a
        // failed QCOMPARE leaves the function. The line itself is printed if it does not name the
        // key.
        QVERIFY2(log.lines().constFirst().contains(key), qPrintable(log.lines().constFirst()));
    }

    // Set, read back after a restart; each change says so once, and setting
    // what is already set says nothing.
    void choiceComesBackAfterARestart_data()
    {
        // Each value has to differ from the default, or the first setProperty() would change
        // nothing and the signal count of one would not be reached. The loudness row negates the
        // constant for that reason and stays right if the default is turned round.
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("device") << QByteArray("outputDevice") << QVariant(headset.name);
        QTest::newRow("loudness") << QByteArray("evenLoudness")
                                  << QVariant(!Preferences::evenLoudnessByDefault);
        QTest::newRow("equaliser") << QByteArray("equalizerOn") << QVariant(true);
        QTest::newRow("preset") << QByteArray("equalizerPreset") << QVariant(QStringLiteral("club"));
        QTest::newRow("tray") << QByteArray("keepPlayingInTray") << QVariant(true);
        QTest::newRow("notices") << QByteArray("desktopNotices") << QVariant(false);
        QTest::newRow("language") << QByteArray("language") << QVariant(QStringLiteral("pt_BR"));
    }
    void choiceComesBackAfterARestart()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        {
            // The inner scope is the first run. Its end destroys the spy, then the preferences,
            // then the state they point to, before the same file is opened again below.
            RememberedState state(file());
            Preferences preferences(&state);
            QSignalSpy changes(&preferences, propertyNamed(property.constData()).notifySignal());
            QVERIFY(preferences.setProperty(property.constData(), value));
            QCOMPARE(preferences.property(property.constData()), value);
            // setProperty() returns true for a repeated value too, so its result says nothing
            // about a change. The spy does: the count stays at one after two identical writes.
            QVERIFY(preferences.setProperty(property.constData(), value));
            QCOMPARE(changes.count(), 1);
        }
        // Begins after the first run has ended, so it holds only what the second one logs. A value
        // written by Preferences itself must be read back without any complaint.
        const LogLines log("vorsai.preferences");
        RememberedState state(file());
        const Preferences preferences(&state);
        QCOMPARE(preferences.property(property.constData()), value);
        QCOMPARE(log.lines(), QStringList());
    }

    // A file of the version before the preferences: its notices still read.
    void noticesOfAnEarlierFileStillRead()
    {
        // False is the opposite of the default, so a key that was no longer read would show up as
        // true.
        writeRaw(QStringLiteral("notices/desktop"), false);
        RememberedState state(file());
        QVERIFY(!Preferences(&state).desktopNotices());
    }

    // Moving a band starts from the gains that play: they become the
    // listener's own preset, kept between runs, and within ±12 dB.
    void aMovedBandMakesTheListenersOwnPreset()
    {
        {
            RememberedState state(file());
            Preferences preferences(&state);
            preferences.setEqualizerPreset(equalizer::Preset::BassBoost);
            QSignalSpy changes(&preferences, &Preferences::equalizerChanged);
            // Band 5 becomes 3 while the others keep their bass boost gains. Copying those gains,
            // switching to the own preset and setting the band together give a single
            // equalizerChanged.
            preferences.setEqualizerGain(5, 3);
            QCOMPARE(changes.count(), 1);
            // 40 is cut to the limit of 12 and counts as the second change. The two calls after
            // it, a band past the last index 9 and a gain that is not a number, are ignored
            // without a signal, so the count ends at two.
            preferences.setEqualizerGain(9, 40);
            preferences.setEqualizerGain(10, 5); // no such band
            preferences.setEqualizerGain(0, qQNaN());
            QCOMPARE(changes.count(), 2);
            // Another preset, and the own one comes back as it was left.
            preferences.setEqualizerPreset(equalizer::Preset::Flat);
            QCOMPARE(preferences.equalizerGains(), equalizer::Gains {});
        }
        RememberedState state(file());
        Preferences preferences(&state);
        equalizer::Gains expected = equalizer::gainsOf(equalizer::Preset::BassBoost);
        expected[5] = 3;
        expected[9] = 12;
        // Flat was the preset in use when the first run ended, yet the own gains are still there:
        // they are stored apart from the choice of preset. Only choosing "own" below makes them
        // the gains that play.
        QCOMPARE(preferences.ownEqualizerGains(), expected);
        preferences.setProperty("equalizerPreset", QStringLiteral("own"));
        QCOMPARE(preferences.equalizerGains(), expected);
    }

    void gainsBeyondTheLimitsAreTheLimits()
    {
        // The list is well formed, with ten numbers, so it is not treated as damaged: 20 becomes
        // 12, -20 becomes -12, 1.5 stays as it is, and nothing is logged. Compare the rows above,
        // where a wrong shape loses the whole list.
        writeRaw(QStringLiteral("sound/equalizerOwnGains"), QStringLiteral("[20,-20,0,0,0,0,0,0,0,1.5]"));
        const LogLines log("vorsai.preferences");
        RememberedState state(file());
        const Preferences preferences(&state);
        QCOMPARE(preferences.ownEqualizerGains(), (equalizer::Gains { 12, -12, 0, 0, 0, 0, 0, 0, 0, 1.5 }));
        QCOMPARE(log.lines(), QStringList());
    }

    void filterGraph_data()
    {
        QTest::addColumn<bool>("evenLoudness");
        QTest::addColumn<bool>("equalizerOn");
        QTest::addColumn<QVariantList>("gains");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray loudness = "dynaudnorm=f=250:g=15:p=0.95:m=30:r=0.15:b=1";
        const QVariantList flat = gainList({});
        // The first two bands only: 6 dB at 31 Hz and -2.5 dB at 62 Hz. The bands at zero must
        // leave no filter of their own in the expected graph.
        const QVariantList twoBands = gainList({ 6, -2.5, 0, 0, 0, 0, 0, 0, 0, 0 });
        QTest::newRow("nothing") << false << false << twoBands << QByteArray();
        QTest::newRow("loudness alone") << true << false << twoBands << "lavfi=[" + loudness + "]";
        QTest::newRow("flat equaliser: no filter") << false << true << flat << QByteArray();
        QTest::newRow("flat equaliser and loudness") << true << true << flat << "lavfi=[" + loudness + "]";
        // The bands lie about an octave apart from 31 Hz up, so index 5 is five doublings on, at
        // 1000 Hz, and index 9 is 16000 Hz.
        QTest::newRow("one band") << false << true << gainList({ 0, 0, 0, 0, 0, 6, 0, 0, 0, 0 })
                                  << QByteArray("lavfi=[equalizer=f=1000:t=o:w=1:g=6]");
        QTest::newRow("the highest band") << false << true << gainList({ 0, 0, 0, 0, 0, 0, 0, 0, 0, -12 })
                                          << QByteArray("lavfi=[equalizer=f=16000:t=o:w=1:g=-12]");
        // The order matters: the equaliser's filters come first, from the lowest band up, and the
        // loudness filter evens out what they produce. All of them are joined by commas inside one
        // lavfi=[...].
        QTest::newRow("two bands, then the loudness")
            << true << true << twoBands
            << "lavfi=[equalizer=f=31:t=o:w=1:g=6,equalizer=f=62:t=o:w=1:g=-2.5," + loudness + "]";
    }
    void filterGraph()
    {
        QFETCH(bool, evenLoudness);
        QFETCH(bool, equalizerOn);
        QFETCH(QVariantList, gains);
        QFETCH(QByteArray, expected);
        // An absent equalizer means it is switched off, which is not the same value as one with
        // all gains at zero, though both give no equaliser filter. With the switch off, the gains
        // of the row are never looked at.
        SoundShaping shaping { evenLoudness, std::nullopt };
        if (equalizerOn) {
            equalizer::Gains bands {};
            for (std::size_t band = 0; band < bands.size(); ++band)
                bands[band] = gains.at(qsizetype(band)).toDouble();
            shaping.equalizer = bands;
        }
        QCOMPARE(mpvAudioFilters(shaping), expected);
    }

    // The engine gets the sound the preferences give at once, and again on
    // each change that changes it; nothing for one that does not (a preset
    // chosen while the equaliser is off).
    void theEngineGetsEachChoiceAtOnce()
    {
        RememberedState state(file());
        Preferences preferences(&state);
        FakeAudioEngine engine;
        // Building Sound is enough to send the device and the shaping once each. Nothing has to be
        // changed first, and no separate call starts it.
        const Sound sound(&preferences, &engine);
        QCOMPARE(engine.audioDevicesSet, QStringList { "auto" });
        const SoundShaping start { Preferences::evenLoudnessByDefault, std::nullopt };
        QCOMPARE(engine.shapingsSet, QList<SoundShaping> { start });

        preferences.setEqualizerPreset(equalizer::Preset::Vocal);
        QCOMPARE(engine.shapingsSet.size(), 1);
        // Vocal was chosen while the equaliser was off and sent nothing. Switching on has to pick
        // up that stored preset, not the one in force when Sound was built.
        preferences.setEqualizerOn(true);
        QCOMPARE(engine.shapingsSet.last(),
            (SoundShaping { start.evenLoudness, equalizer::gainsOf(equalizer::Preset::Vocal) }));
        preferences.setEqualizerGain(0, 7);
        QCOMPARE(engine.shapingsSet.last().equalizer->at(0), 7.0);
        preferences.setEvenLoudness(!start.evenLoudness);
        QCOMPARE(engine.shapingsSet.last().evenLoudness, !start.evenLoudness);
        preferences.setEqualizerOn(false);
        QCOMPARE(engine.shapingsSet.last(), (SoundShaping { !start.evenLoudness, std::nullopt }));
        // Five shapings: the one at the start, the equaliser on, band 0 moved, the loudness
        // switched and the equaliser off. The preset chosen at the beginning adds none.
        QCOMPARE(engine.shapingsSet.size(), 5);

        // A device chosen before the engine has looked is taken as there.
        preferences.setOutputDevice(headset.name);
        QCOMPARE(engine.audioDevicesSet, (QStringList { "auto", headset.name }));
        // No devices have been reported in this test, so there is no list the headset could be
        // missing from, and it counts as the device in use.
        QCOMPARE(sound.outputDevices()->playingOn(), headset.name);
    }

    // The list: the system's default first, then the engine's devices; a
    // choice plays there, a chosen device that goes away gives way to the
    // default with a message, and its return brings it back with another.
    void theChosenDeviceGoesAndComesBack()
    {
        RememberedState state(file());
        Preferences preferences(&state);
        FakeAudioEngine engine;
        OutputDevices devices(&preferences, &engine);
        QSignalSpy messages(&devices, &OutputDevices::message);
        // The default's row exists before the engine has reported anything, so the list is never
        // without an entry to choose.
        QCOMPARE(rowsOf(devices), QStringList { "auto System default" });

        devices.watch();
        QCOMPARE(engine.audioDeviceWatches, 1);
        engine.reportAudioDevices({ systemChoice, speakers, headset });
        QCOMPARE(rowsOf(devices),
            (QStringList { "auto System default", "pulse/speakers Built-in speakers",
                "pulse/usb-headset USB headset" }));
        QCOMPARE(devices.chosenRow(), 0);
        // choose() takes a row of the list, and row 2 is the headset here. What is stored is the
        // device's name, since rows can shift from one report to the next.
        devices.choose(2);
        QCOMPARE(preferences.outputDevice(), headset.name);
        QCOMPARE(devices.chosenRow(), 2);
        QCOMPARE(engine.audioDevicesSet, (QStringList { "auto", headset.name }));

        // The headset is left out of the report, which is how a device goes away. The engine is
        // sent back to "auto", while the row stays, marked as gone, because the preference still
        // names it.
        engine.reportAudioDevices({ systemChoice, speakers });
        QCOMPARE(engine.audioDevicesSet.last(), QStringLiteral("auto"));
        QCOMPARE(rowsOf(devices),
            (QStringList { "auto System default", "pulse/speakers Built-in speakers",
                "pulse/usb-headset USB headset (gone)" }));
        QCOMPARE(devices.chosenRow(), 2);
        QCOMPARE(preferences.outputDevice(), headset.name); // still the choice
        QCOMPARE(messages.count(), 1);
        QVERIFY(messages.at(0).at(0).toString().contains(u"USB headset"));

        // The headset returns in another place, ahead of the speakers. It is found by its name, so
        // the changed order does not matter.
        engine.reportAudioDevices({ systemChoice, headset, speakers });
        QCOMPARE(engine.audioDevicesSet.last(), headset.name);
        QCOMPARE(messages.count(), 2);
        QVERIFY(messages.at(1).at(0).toString().contains(u"back"));
        // Sent so far: "auto", headset, "auto", headset. The first report, which left the device
        // in use as it was, sent nothing.
        QCOMPARE(engine.audioDevicesSet.size(), 4);

        // Gone again, and the listener picks another meanwhile: no word of
        // a return, and the sound goes where they chose.
        engine.reportAudioDevices({ systemChoice, speakers });
        devices.choose(1);
        engine.reportAudioDevices({ systemChoice, speakers, headset });
        // Three messages: gone, back and gone again. The last return adds none, as the speakers
        // are the choice by then.
        QCOMPARE(messages.count(), 3);
        QCOMPARE(engine.audioDevicesSet.last(), speakers.name);
        QCOMPARE(devices.chosenRow(), 1);
    }

    // A device remembered from the last run that is not there this time:
    // tried until the engine has looked, then the default, told by its name.
    void aRememberedDeviceThatIsNotThere()
    {
        writeRaw(QStringLiteral("sound/outputDevice"), QStringLiteral("alsa/hw:7"));
        RememberedState state(file());
        Preferences preferences(&state);
        FakeAudioEngine engine;
        OutputDevices devices(&preferences, &engine);
        QSignalSpy messages(&devices, &OutputDevices::message);
        QCOMPARE(engine.audioDevicesSet, QStringList { "alsa/hw:7" });
        // No description is known for a device that was only remembered, so its name fills both
        // parts of the row. Until the first report it is not marked as gone either.
        QCOMPARE(rowsOf(devices), (QStringList { "auto System default", "alsa/hw:7 alsa/hw:7" }));
        engine.reportAudioDevices({ systemChoice });
        QCOMPARE(engine.audioDevicesSet, (QStringList { "alsa/hw:7", "auto" }));
        QCOMPARE(rowsOf(devices), (QStringList { "auto System default", "alsa/hw:7 alsa/hw:7 (gone)" }));
        QCOMPARE(messages.count(), 1);
        QVERIFY(messages.at(0).at(0).toString().contains(u"alsa/hw:7"));
    }

    // The engine that starts with the first track: what it was told before
    // reaches the real one, and asking for the devices starts it.
    void theLateEngineTakesTheChoicesOver()
    {
        FakeAudioEngine *real = nullptr;
        // Runs only when the deferred engine needs a real one, and hands the test a pointer to it
        // through `real`, which stays null until then.
        DeferredAudioEngine deferred([&real]() -> QCoro::Task<AudioEngine *> {
            real = new FakeAudioEngine;
            // The devices are reported before the engine is handed over, when nobody can be
            // listening to its signal yet. The deferred engine therefore has to ask for the list
            // itself on taking over.
            real->reportAudioDevices({ systemChoice, speakers });
            co_return real;
        });
        deferred.setAudioDevice(speakers.name);
        const SoundShaping shaping { true, equalizer::gainsOf(equalizer::Preset::Club) };
        deferred.setSoundShaping(shaping);
        QSignalSpy devicesChanged(&deferred, &AudioEngine::audioDevicesChanged);
        // No value means that nobody has looked yet, which is different from having looked and
        // found an empty list.
        QCOMPARE(deferred.audioDevices(), std::nullopt);
        deferred.watchAudioDevices();
        // The start may need turns of the event loop, so this waits for the pointer instead of
        // expecting it directly after the call.
        QTRY_VERIFY(real);
        QCOMPARE(real->audioDevicesSet, QStringList { speakers.name });
        QCOMPARE(real->shapingsSet, QList<SoundShaping> { shaping });
        QCOMPARE(deferred.audioDevices(), std::optional(QList<AudioDevice> { systemChoice, speakers }));
        real->reportAudioDevices({ systemChoice });
        // One signal for the list the real engine already had when it was taken over, and one for
        // the report just above, passed on.
        QCOMPARE(devicesChanged.count(), 2);
        QCOMPARE(deferred.audioDevices(), std::optional(QList<AudioDevice> { systemChoice }));
    }
};

// The guiless main gives a QCoreApplication, which has the event loop the late engine needs but
// asks for no display.
QTEST_GUILESS_MAIN(PreferencesTest)
#include "test_preferences.moc"
