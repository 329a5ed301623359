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

    // The gap still open counts too: a stall that has only just ended has had no tick after it.
    double longestGapMs() const;

private:
    void tick();

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastNs = 0;
    qint64 m_longestNs = 0;
};
