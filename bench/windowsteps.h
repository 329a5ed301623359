// The window's thread during a measured grab, step by step, from the steps the program logs
// ("clipstash.window.step"): the longest run of each step, and what ran in the longest stall,
// so a regression names its step.
#pragma once

#include <QtGlobal>
#include <chrono>
#include <string>
#include <vector>

class WindowStepRecorder {
public:
    using Clock = std::chrono::steady_clock;

    // Turns the log on and takes its lines for as long as the recorder lives.
    WindowStepRecorder();
    ~WindowStepRecorder();
    WindowStepRecorder(const WindowStepRecorder&) = delete;
    WindowStepRecorder& operator=(const WindowStepRecorder&) = delete;

    // "fetch 3.9 ms (412 runs), tick 0.1 ms (31 runs), ...", in the order the steps first ran.
    std::string longestRuns() const;
    // "finish 12.1 ms [counter 8.0, preview 3.1], fetch 0.9 ms, outside the steps 3.7 ms": the
    // time each step took within the span, a step's inner steps in brackets.
    std::string within(Clock::time_point start, Clock::time_point end) const;

    struct Run {
        std::string step;
        Clock::time_point start;
        Clock::time_point end;
    };

private:
    std::vector<Run> m_runs;
    QtMessageHandler m_previous;
};
