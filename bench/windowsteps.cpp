/*
 * Collects the program's timed steps by taking over Qt's message handler: each debug line of the
 * step category becomes a Run, and the two summaries read that list. The handler reaches the list
 * through a file-wide pointer that the constructor sets and the destructor clears, so lines logged
 * outside a recorder's life are lost. A run's end is the moment its line arrives, and its start is
 * that moment minus the duration the line carries.
 */
#include "bench/windowsteps.h"

#include <QLoggingCategory>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <map>

namespace {
using Clock = WindowStepRecorder::Clock;
using Run = WindowStepRecorder::Run;

std::vector<Run>* recording = nullptr;

// Lines of other categories, and every line while no recorder lives, are dropped here rather than
// passed to the previous handler.
void take(QtMsgType, const QMessageLogContext& context, const QString& message) {
    if (recording == nullptr || qstrcmp(context.category, "clipstash.window.step") != 0)
        return;
    const Clock::time_point end = Clock::now();
    // The line reads "<step> <nanoseconds>": "fetch 3900000" gives step fetch, lasting 3.9 ms and
    // ending now.
    const qsizetype space = message.lastIndexOf(u' ');
    const std::chrono::nanoseconds took(message.mid(space + 1).toLongLong());
    recording->push_back({message.left(space).toStdString(), end - took, end});
}

double ms(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

std::string formatted(const char* format, const std::string& step, double value) {
    char text[128];
    std::snprintf(text, sizeof text, format, step.c_str(), value);
    return text;
}

Clock::duration overlap(const Run& run, Clock::time_point start, Clock::time_point end) {
    // The run clipped to the span, zero when they do not meet: a run from 10 to 20 ms in a span
    // from 15 to 30 ms gives 5 ms.
    return std::max(Clock::duration::zero(), std::min(run.end, end) - std::max(run.start, start));
}

bool inside(const Run& inner, const Run& outer) {
    // Bounds may be equal, so two runs with the same start and end each count as inside the other.
    return &inner != &outer && outer.start <= inner.start && inner.end <= outer.end;
}

// The steps in the order they first appear, each with its time.
struct StepTimes {
    // The map sorts by name, so this vector keeps the order of first appearance.
    std::vector<std::string> order;
    std::map<std::string, Clock::duration> time;
    void add(const std::string& step, Clock::duration duration) {
        if (!time.count(step))
            order.push_back(step);
        time[step] += duration;
    }
};
} // namespace

WindowStepRecorder::WindowStepRecorder() {
    recording = &m_runs;
    m_previous = qInstallMessageHandler(take);
    QLoggingCategory::setFilterRules(QStringLiteral("clipstash.window.step.debug=true"));
}

WindowStepRecorder::~WindowStepRecorder() {
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(m_previous);
    recording = nullptr;
}

std::string WindowStepRecorder::longestRuns() const {
    StepTimes longest;
    std::map<std::string, int> runs;
    for (const Run& run : m_runs) {
        // Registering with zero first puts the step into the order; the max then keeps its longest
        // run.
        if (!longest.time.count(run.step))
            longest.add(run.step, Clock::duration::zero());
        longest.time[run.step] = std::max(longest.time[run.step], run.end - run.start);
        ++runs[run.step];
    }
    std::string text;
    for (const std::string& step : longest.order)
        text += (text.empty() ? "" : ", ") + formatted("%s %.1f ms", step, ms(longest.time[step])) +
                " (" + std::to_string(runs[step]) + " runs)";
    return text;
}

std::string WindowStepRecorder::within(Clock::time_point start, Clock::time_point end) const {
    StepTimes outer;
    std::map<std::string, StepTimes> inner;
    Clock::duration accounted{};
    for (const Run& run : m_runs) {
        const Clock::duration time = overlap(run, start, end);
        if (time == Clock::duration::zero())
            continue;
        // A run inside another is charged to the first run in the list that holds it; only runs
        // held by none add to the accounted time, since a parent's time already covers its inner
        // steps.
        const auto parent = std::find_if(m_runs.begin(), m_runs.end(),
                                         [&](const Run& other) { return inside(run, other); });
        if (parent == m_runs.end()) {
            outer.add(run.step, time);
            accounted += time;
        } else {
            inner[parent->step].add(run.step, time);
        }
    }
    std::string text;
    for (const std::string& step : outer.order) {
        text += (text.empty() ? "" : ", ") + formatted("%s %.1f ms", step, ms(outer.time[step]));
        const StepTimes& parts = inner[step];
        std::string bracket;
        for (const std::string& part : parts.order)
            bracket +=
                (bracket.empty() ? "" : ", ") + formatted("%s %.1f", part, ms(parts.time.at(part)));
        if (!bracket.empty())
            text += " [" + bracket + "]";
    }
    // What remains of the span after the outermost steps: a 20 ms span with 16.3 ms in outer steps
    // leaves 3.7 ms.
    return text + (text.empty() ? "" : ", ") +
           formatted("%soutside the steps %.1f ms", "", ms(end - start - accounted));
}
