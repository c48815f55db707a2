/*
 * Works out the filters the preferences ask for and hands them to the engine, once on construction
 * and again when the loudness or equaliser preference changes.
 */
#include "player/Sound.h"

#include "config/Preferences.h"
#include "core/Assign.h"
#include "player/AudioEngine.h"

Sound::Sound(Preferences *preferences, AudioEngine *engine, QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_engine(engine)
    , m_outputDevices(new OutputDevices(preferences, engine, this))
{
    connect(preferences, &Preferences::evenLoudnessChanged, this, &Sound::applyShaping);
    connect(preferences, &Preferences::equalizerChanged, this, &Sound::applyShaping);
    applyShaping();
}

SoundShaping Sound::shapingOf(const Preferences &preferences)
{
    SoundShaping shaping;
    shaping.evenLoudness = preferences.evenLoudness();
    if (preferences.equalizerOn())
        shaping.equalizer = preferences.equalizerGains();
    return shaping;
}

void Sound::applyShaping()
{
    // Both are guarded pointers, null once their object is destroyed.
    if (!m_preferences || !m_engine)
        return;
    // A change of the graph rebuilds the filters of what plays: only for a real one.
    const SoundShaping shaping = shapingOf(*m_preferences);
    // m_applied starts empty, which differs from a default SoundShaping, so the first call reaches
    // the engine even with no filter on.
    if (values::assign(m_applied, std::optional(shaping)))
        m_engine->setSoundShaping(shaping);
}
