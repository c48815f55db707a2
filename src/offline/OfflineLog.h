#pragma once

#include <QLoggingCategory>

/// Offline copies: their index and their downloads.
Q_DECLARE_LOGGING_CATEGORY(lcOffline)
