#pragma once

#include <QLoggingCategory>

/// The application root: start-up, the session restore, sign-out and the
/// session store.
Q_DECLARE_LOGGING_CATEGORY(lcApp)
