/*
 * Defines the logging category; by default its debug messages stay off.
 */
#include "offline/OfflineLog.h"

Q_LOGGING_CATEGORY(lcOffline, "vorsai.offline", QtInfoMsg)
