/*
 * Defines the logging category under which the platform sources report.
 */
#include "platform/PlatformLog.h"

Q_LOGGING_CATEGORY(lcPlatform, "vorsai.platform")
