#pragma once

#include <QLoggingCategory>

/// The application root: start-up and what it sets up.
Q_DECLARE_LOGGING_CATEGORY(lcApp)
