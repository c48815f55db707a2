#pragma once

#include <QLoggingCategory>

/// The system's media controls: whether the desktop offers them.
Q_DECLARE_LOGGING_CATEGORY(lcMediaControls)
