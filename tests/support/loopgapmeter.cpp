/*
 * A 1 ms precise timer keeps the longest interval between consecutive ticks; each query also
 * counts the interval still open since the last tick.
 */
#include "tests/support/loopgapmeter.h"

LoopGapMeter::LoopGapMeter() {
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &LoopGapMeter::tick);
    // All three start at construction, so the first gap runs from there and the longest starts
    // with zero length.
    m_lastTick = m_longestStart = m_longestEnd = Clock::now();
    m_timer.start(1);
}

void LoopGapMeter::tick() {
    const Clock::time_point now = Clock::now();
    // Only a strictly longer gap replaces the kept one, so of two equal gaps the earlier stays.
    if (now - m_lastTick > m_longestEnd - m_longestStart) {
        m_longestStart = m_lastTick;
        m_longestEnd = now;
    }
    m_lastTick = now;
}

std::pair<LoopGapMeter::Clock::time_point, LoopGapMeter::Clock::time_point>
LoopGapMeter::longestGap() const {
    const Clock::time_point now = Clock::now();
    // With the last tick 50 ms ago and the longest closed gap 30 ms, the open 50 ms gap is
    // returned.
    if (now - m_lastTick > m_longestEnd - m_longestStart)
        return {m_lastTick, now};
    return {m_longestStart, m_longestEnd};
}

double LoopGapMeter::longestGapMs() const {
    const auto [start, end] = longestGap();
    return std::chrono::duration<double, std::milli>(end - start).count();
}

LoopGapMeter::Clock::time_point LoopGapMeter::longestGapStart() const {
    return longestGap().first;
}

LoopGapMeter::Clock::time_point LoopGapMeter::longestGapEnd() const {
    return longestGap().second;
}
