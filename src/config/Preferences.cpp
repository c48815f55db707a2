/*
 * Keeps each choice in a field, with a copy in the settings file that the remembered state
 * provides. The constructor fills the fields through read(), which hands a stored value to a
 * parser that yields nothing when the value does not fit. After that the file is only written: a
 * setter compares, changes the field, writes the file and emits last, so a slot sees the new value
 * in both. Setting what is already set neither writes nor signals, which also ends a loop between
 * a view and its property.
 */
#include "config/Preferences.h"

#include "config/RememberedState.h"
#include "config/StateText.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSettings>
#include <cmath>
#include <optional>

Q_LOGGING_CATEGORY(lcPreferences, "vorsai.preferences")

namespace {

namespace key {
// These keys are the file's format: under a changed key the stored choice is no longer found and
// the default applies.
const QString outputDevice = QStringLiteral("sound/outputDevice");
const QString evenLoudness = QStringLiteral("sound/evenLoudness");
const QString equalizerOn = QStringLiteral("sound/equalizer");
const QString equalizerPreset = QStringLiteral("sound/equalizerPreset");
const QString ownEqualizerGains = QStringLiteral("sound/equalizerOwnGains");
const QString keepPlayingInTray = QStringLiteral("window/keepPlayingInTray");
// Kept under this name since before there were preferences.
const QString desktopNotices = QStringLiteral("notices/desktop");
const QString language = QStringLiteral("window/language");
} // namespace key

/// The value under `key`: `fallback` when there is none, and also, said in
/// the log, when `parse` finds it is not one the choice can take.
template<typename T, typename Parse>
T read(const QSettings &file, const QString &key, T fallback, Parse parse)
{
    const QVariant value = file.value(key);
    // A missing key is ordinary, so it gives the fallback without a line in the log.
    if (!value.isValid())
        return fallback;
    if (std::optional<T> parsed = parse(value))
        return *parsed;
    qCWarning(lcPreferences).nospace().noquote()
        << "The preference " << key << " is damaged (" << value.toString() << "); its default is used.";
    return fallback;
}

/// A flag as the file writes it: "true" or "false", nothing else.
std::optional<bool> flagIn(const QVariant &value)
{
    // QSettings can return a real bool for a value set in this run, but text for one read from an
    // INI file, so both are taken.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    const QString text = value.toString();
    // The text is compared exactly because QVariant's own conversion would take nearly any word,
    // even "no", as true.
    if (value.typeId() == QMetaType::QString && (text == u"true" || text == u"false"))
        return text == u"true";
    return std::nullopt;
}

// A blank name is refused, but an accepted one is returned untrimmed, as it must match the
// engine's name for the device.
std::optional<QString> nameIn(const QVariant &value)
{
    if (value.typeId() != QMetaType::QString || value.toString().trimmed().isEmpty())
        return std::nullopt;
    return value.toString();
}

/// A language's code as the catalogues are named: "de", "pt_BR". Which of
/// them ship is the views' business; one that does not falls back to English.
std::optional<QString> languageIn(const QVariant &value)
{
    // Takes "de" and "pt_BR", but not "DE" or "pt-BR".
    static const QRegularExpression code(QStringLiteral("^[a-z]{2,3}(_[A-Z]{2})?$"));
    if (value.typeId() != QMetaType::QString || !code.match(value.toString()).hasMatch())
        return std::nullopt;
    return value.toString();
}

std::optional<equalizer::Preset> presetIn(const QVariant &value)
{
    return value.typeId() == QMetaType::QString ? equalizer::presetNamed(value.toString()) : std::nullopt;
}

/// Ten numbers as a JSON array; one beyond the limits is taken as the limit.
std::optional<equalizer::Gains> gainsIn(const QVariant &value)
{
    const Json gains = statetext::jsonIn(value);
    // The count must match exactly, since a shorter or longer list does not say which band each
    // gain belongs to.
    if (!gains.is_array() || gains.size() != equalizer::bandCount)
        return std::nullopt;
    equalizer::Gains read {};
    for (std::size_t band = 0; band < equalizer::bandCount; ++band) {
        // One bad entry refuses the whole list, so stored and default gains never mix. The finite
        // check comes first because clamping would let a NaN through.
        if (!gains[band].is_number() || !std::isfinite(gains[band].get<double>()))
            return std::nullopt;
        read[band] = equalizer::bounded(gains[band].get<double>());
    }
    return read;
}

QList<double> listOf(const equalizer::Gains &gains)
{
    return QList<double>(gains.begin(), gains.end());
}

QString gainsText(const equalizer::Gains &gains)
{
    return statetext::jsonText(Json(gains));
}

} // namespace

// Members are initialised in the order the class declares them, so m_file must stay declared
// before the fields that are read from it.
Preferences::Preferences(RememberedState *state, QObject *parent)
    : QObject(parent)
    , m_file(state->settings())
    , m_outputDevice(read(m_file, key::outputDevice, systemDefaultDevice, nameIn))
    , m_evenLoudness(read(m_file, key::evenLoudness, evenLoudnessByDefault, flagIn))
    , m_equalizerOn(read(m_file, key::equalizerOn, false, flagIn))
    , m_preset(read(m_file, key::equalizerPreset, equalizer::Preset::Flat, presetIn))
    , m_ownGains(read(m_file, key::ownEqualizerGains, equalizer::Gains {}, gainsIn))
    , m_keepPlayingInTray(read(m_file, key::keepPlayingInTray, false, flagIn))
    , m_desktopNotices(read(m_file, key::desktopNotices, true, flagIn))
    , m_language(read(m_file, key::language, QString(), languageIn))
{ }

// Gives the gains whether or not the equaliser is on; equalizerOn() tells that separately.
equalizer::Gains Preferences::equalizerGains() const
{
    return m_preset == equalizer::Preset::Own ? m_ownGains : equalizer::gainsOf(m_preset);
}

void Preferences::setOutputDevice(const QString &name)
{
    const QString device = name.isEmpty() ? systemDefaultDevice : name;
    if (device == m_outputDevice)
        return;
    m_outputDevice = device;
    m_file.setValue(key::outputDevice, device);
    Q_EMIT outputDeviceChanged();
}

void Preferences::setEvenLoudness(bool on)
{
    setFlag(m_evenLoudness, on, key::evenLoudness, &Preferences::evenLoudnessChanged);
}

void Preferences::setEqualizerOn(bool on)
{
    setFlag(m_equalizerOn, on, key::equalizerOn, &Preferences::equalizerChanged);
}

void Preferences::setEqualizerPreset(equalizer::Preset preset)
{
    if (preset == m_preset)
        return;
    m_preset = preset;
    // The file holds the preset's name, not its number, so reordering the enum leaves stored
    // choices valid.
    m_file.setValue(key::equalizerPreset, QString(equalizer::nameOf(preset)));
    Q_EMIT equalizerChanged();
}

void Preferences::setEqualizerGain(int band, double decibels)
{
    // The range is checked before the band is used as an index, as views can call this with any
    // number.
    if (band < 0 || band >= int(equalizer::bandCount) || !std::isfinite(decibels))
        return;
    // Starts from the gains in force, so the other bands keep their place. With the bass boost
    // current (6, 5, 4, 2, then zeros), setting band 0 to 15 stores 12, 5, 4, 2, then zeros as the
    // listener's own, replacing their earlier ones.
    equalizer::Gains gains = equalizerGains();
    gains[band] = equalizer::bounded(decibels);
    // Equal gains alone are not enough to stop here: a ready-made preset may match the listener's
    // own, and the current preset must still switch.
    if (gains == m_ownGains && m_preset == equalizer::Preset::Own)
        return;
    // The gains are in place before the preset switches, because that switch emits the signal and
    // its slots read them. Either branch below emits just once.
    m_ownGains = gains;
    m_file.setValue(key::ownEqualizerGains, gainsText(gains));
    if (m_preset != equalizer::Preset::Own)
        setEqualizerPreset(equalizer::Preset::Own); // says it changed
    else
        Q_EMIT equalizerChanged();
}

void Preferences::setKeepPlayingInTray(bool on)
{
    setFlag(m_keepPlayingInTray, on, key::keepPlayingInTray, &Preferences::keepPlayingInTrayChanged);
}

void Preferences::setDesktopNotices(bool on)
{
    setFlag(m_desktopNotices, on, key::desktopNotices, &Preferences::desktopNoticesChanged);
}

void Preferences::setFlag(bool &field, bool on, const QString &key, void (Preferences::*changed)())
{
    if (on == field)
        return;
    field = on;
    m_file.setValue(key, on);
    Q_EMIT(this->*changed)();
}

QString Preferences::qmlPreset() const
{
    return equalizer::nameOf(m_preset);
}

void Preferences::setQmlPreset(const QString &name)
{
    // An unknown name is ignored and the current preset stays.
    if (const auto preset = equalizer::presetNamed(name))
        setEqualizerPreset(*preset);
}

QList<double> Preferences::qmlGains() const
{
    return listOf(equalizerGains());
}

QList<double> Preferences::qmlOwnGains() const
{
    return listOf(m_ownGains);
}

QStringList Preferences::qmlPresets()
{
    QStringList names;
    for (const equalizer::Preset preset : equalizer::presets)
        names << equalizer::nameOf(preset);
    return names;
}

QList<int> Preferences::qmlBands()
{
    return QList<int>(equalizer::bandFrequencies.begin(), equalizer::bandFrequencies.end());
}

void Preferences::setLanguage(const QString &code)
{
    // An empty code skips the pattern, which would refuse it, because it stands for the system's
    // language.
    if (code == m_language || (!code.isEmpty() && !languageIn(code)))
        return;
    m_language = code;
    // The system's language is the choice of a file without one.
    if (code.isEmpty())
        m_file.remove(key::language);
    else
        m_file.setValue(key::language, code);
    Q_EMIT languageChanged();
}
