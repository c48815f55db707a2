#pragma once

#include <QLoggingCategory>

/// Screens: what their states do with the answers they asked for.
Q_DECLARE_LOGGING_CATEGORY(lcScreens)
