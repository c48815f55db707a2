/*
 * Defines the logging category under which screen states report dropped answers.
 */
#include "ui/UiLog.h"

Q_LOGGING_CATEGORY(lcScreens, "vorsai.screens")
