#pragma once

#include "LogLines.h"

#include <QString>

/// What a screen's state logs (in "vorsai.screens") when an answer comes
/// after the screen has gone: the answer was dropped, not lost.
inline const QString droppedAnswer = QStringLiteral("An answer came for a screen that has gone: dropped");
