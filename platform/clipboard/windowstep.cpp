/*
 * Scoped timer costing one check while debug logging is off.
 */
#include "platform/clipboard/windowstep.h"

Q_LOGGING_CATEGORY(windowStepLog, "clipstash.window.step", QtWarningMsg)

WindowStep::WindowStep(const char* name) : m_name(name) {
    if (windowStepLog().isDebugEnabled())
        m_clock.start();
}

WindowStep::~WindowStep() {
    // Invalid unless started, so only debug-enabled steps log.
    if (m_clock.isValid())
        qCDebug(windowStepLog, "%s %lld", m_name, static_cast<long long>(m_clock.nsecsElapsed()));
}
