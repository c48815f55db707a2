#pragma once

#include <QLoggingCategory>

/// The thin layers over the system: dialogs, URL launcher, clipboard, the
/// loopback callback server, short messages.
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
