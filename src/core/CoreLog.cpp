/*
 * Defines the logging category once for all users of its header.
 */
#include "core/CoreLog.h"

Q_LOGGING_CATEGORY(lcTasks, "vorsai.tasks")
