#include "tests/support/loopgapmeter.h"

#include <algorithm>

LoopGapMeter::LoopGapMeter() {
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &LoopGapMeter::tick);
    m_clock.start();
    m_timer.start(1);
}

void LoopGapMeter::tick() {
    const qint64 now = m_clock.nsecsElapsed();
    m_longestNs = std::max(m_longestNs, now - m_lastNs);
    m_lastNs = now;
}

double LoopGapMeter::longestGapMs() const {
    return std::max(m_longestNs, m_clock.nsecsElapsed() - m_lastNs) / 1e6;
}
