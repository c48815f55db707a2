/*
 * Defines the logging category that the session code writes to.
 */
#include "session/SessionLog.h"

Q_LOGGING_CATEGORY(lcSession, "vorsai.session")
