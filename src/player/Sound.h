#pragma once

#include "player/OutputDevices.h"
#include "player/SoundShaping.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <optional>

class AudioEngine;
class Preferences;

/// @brief The preferences' sound, applied to the engine as they change: the
/// output device (through its list) and the filters (the same loudness for
/// every track, the equaliser), all without restarting what plays.
class Sound : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application has one sound.")
    Q_PROPERTY(OutputDevices *outputDevices READ outputDevices CONSTANT)

public:
    /// Applies `preferences` to `engine` now and from then on; owns neither.
    Sound(Preferences *preferences, AudioEngine *engine, QObject *parent = nullptr);

    [[nodiscard]] OutputDevices *outputDevices() const { return m_outputDevices; }

    /// What the preferences have the sound go through.
    [[nodiscard]] static SoundShaping shapingOf(const Preferences &preferences);

private:
    void applyShaping();

    QPointer<Preferences> m_preferences;
    QPointer<AudioEngine> m_engine;
    OutputDevices *m_outputDevices;
    std::optional<SoundShaping> m_applied;
};
