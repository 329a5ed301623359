// How long each step of a grab holds the window's thread, so the benchmark can name the step
// behind the longest stall. Silent and nearly free unless turned on, e.g.
// QT_LOGGING_RULES="clipstash.window.step.debug=true", which logs "<step> <nanoseconds>".
#pragma once

#include <QElapsedTimer>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(windowStepLog)

// Times its own life as one run of the named step.
class WindowStep final {
public:
    explicit WindowStep(const char* name);
    ~WindowStep();
    WindowStep(const WindowStep&) = delete;
    WindowStep& operator=(const WindowStep&) = delete;

private:
    const char* m_name;
    QElapsedTimer m_clock; // started only while the log is on
};
