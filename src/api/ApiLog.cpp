/*
 * Defines the logging category once, for every file that includes the header.
 */
#include "api/ApiLog.h"

Q_LOGGING_CATEGORY(lcApi, "vorsai.api")
