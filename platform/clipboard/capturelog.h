// The capture path's log: every fetch that was refused, cut, timed out or could not be decoded,
// once, with its reason. Silent unless turned on, e.g.
// QT_LOGGING_RULES="clipstash.capture.info=true".
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(captureLog)
