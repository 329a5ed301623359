// How long the event loop went without handling a 1 ms timer: how long a click on the window
// would have waited.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

class LoopGapMeter final : public QObject {
public:
    using Clock = std::chrono::steady_clock;

    // Measures from now, for as long as the object lives.
    LoopGapMeter();

    // The gap still open counts too: a stall that has only just ended has had no tick after it.
    double longestGapMs() const;
    // When the longest gap began and ended, so what ran meanwhile can be named.
    Clock::time_point longestGapStart() const;
    Clock::time_point longestGapEnd() const;

private:
    void tick();
    // The longest of the closed gaps and the one still open.
    std::pair<Clock::time_point, Clock::time_point> longestGap() const;

    QTimer m_timer;
    Clock::time_point m_lastTick;
    Clock::time_point m_longestStart;
    Clock::time_point m_longestEnd;
};
