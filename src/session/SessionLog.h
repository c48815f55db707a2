#pragma once

#include <QLoggingCategory>

/// The session: where its tokens are kept, its restore, its end.
Q_DECLARE_LOGGING_CATEGORY(lcSession)
