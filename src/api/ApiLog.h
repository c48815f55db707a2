#pragma once

#include <QLoggingCategory>

/// The client of the service: what a screen is not shown, such as the
/// network's own reason for a failure or records an answer had too many of.
Q_DECLARE_LOGGING_CATEGORY(lcApi)
