/*
 * Defines the playback log category, with debug messages off by default.
 */
#include "player/PlayerLog.h"

Q_LOGGING_CATEGORY(lcPlayer, "vorsai.player", QtInfoMsg)
