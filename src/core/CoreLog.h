#pragma once

#include <QLoggingCategory>

/// The generic helpers every layer uses: tasks nobody awaits, background work.
Q_DECLARE_LOGGING_CATEGORY(lcTasks)
