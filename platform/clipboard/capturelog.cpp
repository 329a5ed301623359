#include "platform/clipboard/capturelog.h"

// Messages go out as info: below the default threshold, so nothing is printed unless asked for.
Q_LOGGING_CATEGORY(captureLog, "clipstash.capture", QtWarningMsg)
