/*
 * Defines the logging category for the system's media controls.
 */
#include "platform/MediaControlsLog.h"

Q_LOGGING_CATEGORY(lcMediaControls, "vorsai.mediacontrols")
