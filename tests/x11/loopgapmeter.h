// How long the event loop went without handling a 1 ms timer: how long a click on the window
// would have waited.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class LoopGapMeter final : public QObject {
public:
    // Measures from now, for as long as the object lives.
    LoopGapMeter();

    double longestGapMs() const { return m_longestNs / 1e6; }

private:
    void tick();

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastNs = 0;
    qint64 m_longestNs = 0;
};
