#pragma once

#include "config/Equalizer.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QSettings;
class RememberedState;

/// @brief The listener's choices: the sound, the window, the notices. Each
/// has a default, takes effect at once (its signal) and is kept in the
/// remembered state's file, whose damage handling it shares.
///
/// The file is read once, as the object is made: a value that is not one the
/// choice can take (edited by hand, written by a later version) gives that
/// choice's default, said in one line of the log, and is replaced on the
/// next change of that choice.
class Preferences : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application has one set of preferences.")
    /// The output device by the engine's name for it; systemDefaultDevice
    /// unless another was chosen.
    Q_PROPERTY(QString outputDevice READ outputDevice WRITE setOutputDevice NOTIFY outputDeviceChanged)
    /// Every track plays at about the same loudness.
    Q_PROPERTY(bool evenLoudness READ evenLoudness WRITE setEvenLoudness NOTIFY evenLoudnessChanged)
    Q_PROPERTY(bool equalizerOn READ equalizerOn WRITE setEqualizerOn NOTIFY equalizerChanged)
    /// The name of the equaliser's preset (equalizerPresets); "own" is the
    /// listener's, which moving a band makes current.
    Q_PROPERTY(QString equalizerPreset READ qmlPreset WRITE setQmlPreset NOTIFY equalizerChanged)
    /// The gain of each band in dB (of equalizerBands), as the preset sets them.
    Q_PROPERTY(QList<double> equalizerGains READ qmlGains NOTIFY equalizerChanged)
    /// The gains of the listener's own preset, as they last set them.
    Q_PROPERTY(QList<double> ownEqualizerGains READ qmlOwnGains NOTIFY equalizerChanged)
    /// The presets' names, in the order a list of them shows.
    Q_PROPERTY(QStringList equalizerPresets READ qmlPresets CONSTANT)
    /// The centre of each band in Hz, lowest first.
    Q_PROPERTY(QList<int> equalizerBands READ qmlBands CONSTANT)
    Q_PROPERTY(double equalizerMaxGain READ equalizerMaxGain CONSTANT)
    /// Closing the window leaves the music playing, with an icon in the tray.
    Q_PROPERTY(bool keepPlayingInTray READ keepPlayingInTray WRITE setKeepPlayingInTray NOTIFY
            keepPlayingInTrayChanged)
    /// New messages and notifications show on the desktop.
    Q_PROPERTY(bool desktopNotices READ desktopNotices WRITE setDesktopNotices NOTIFY desktopNoticesChanged)
    /// The language of the texts by its code ("de", "pt_BR"); empty for the
    /// system's.
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)

public:
    /// The engine's name for the output device the system chooses.
    static inline const QString systemDefaultDevice = QStringLiteral("auto");
    /// The same loudness for every track costs next to nothing and is what
    /// a listener who hears one mix twice as loud as the next asks for.
    static constexpr bool evenLoudnessByDefault = true;

    /// Reads and writes the choices in `state`'s file; `state` must outlive this.
    explicit Preferences(RememberedState *state, QObject *parent = nullptr);

    [[nodiscard]] QString outputDevice() const { return m_outputDevice; }
    [[nodiscard]] bool evenLoudness() const { return m_evenLoudness; }
    [[nodiscard]] bool equalizerOn() const { return m_equalizerOn; }
    [[nodiscard]] equalizer::Preset equalizerPreset() const { return m_preset; }
    /// The gains of the current preset.
    [[nodiscard]] equalizer::Gains equalizerGains() const;
    /// The listener's own preset, as they last set it.
    [[nodiscard]] equalizer::Gains ownEqualizerGains() const { return m_ownGains; }
    [[nodiscard]] bool keepPlayingInTray() const { return m_keepPlayingInTray; }
    [[nodiscard]] bool desktopNotices() const { return m_desktopNotices; }
    [[nodiscard]] QString language() const { return m_language; }
    [[nodiscard]] static double equalizerMaxGain() { return equalizer::maxGain; }

    /// An empty name is the system's default.
    void setOutputDevice(const QString &name);
    void setEvenLoudness(bool on);
    void setEqualizerOn(bool on);
    void setEqualizerPreset(equalizer::Preset preset);
    /// Sets one band, within ±equalizerMaxGain, of the gains that play now:
    /// they become the listener's own preset, and the current one.
    Q_INVOKABLE void setEqualizerGain(int band, double decibels);
    void setKeepPlayingInTray(bool on);
    void setDesktopNotices(bool on);
    void setLanguage(const QString &code);

Q_SIGNALS:
    void outputDeviceChanged();
    void evenLoudnessChanged();
    /// On or off, the preset or a gain.
    void equalizerChanged();
    void keepPlayingInTrayChanged();
    void desktopNoticesChanged();
    void languageChanged();

private:
    [[nodiscard]] QString qmlPreset() const;
    void setQmlPreset(const QString &name);
    [[nodiscard]] QList<double> qmlGains() const;
    [[nodiscard]] QList<double> qmlOwnGains() const;
    [[nodiscard]] static QStringList qmlPresets();
    [[nodiscard]] static QList<int> qmlBands();
    /// Writes `on` under `key` into `field` and emits `changed`, when it differs.
    void setFlag(bool &field, bool on, const QString &key, void (Preferences::*changed)());

    QSettings &m_file;
    QString m_outputDevice;
    bool m_evenLoudness;
    bool m_equalizerOn;
    equalizer::Preset m_preset;
    equalizer::Gains m_ownGains;
    bool m_keepPlayingInTray;
    bool m_desktopNotices;
    QString m_language;
};
