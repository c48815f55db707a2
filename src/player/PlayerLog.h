#pragma once

#include <QLoggingCategory>

/// Playback: the audio engine and the player.
Q_DECLARE_LOGGING_CATEGORY(lcPlayer)
