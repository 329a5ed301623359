/*
 * Starts and drives the built program and helper commands for X11 tests. One-off runs go through
 * runToItsEnd, which waits, kills on timeout and collects both output streams. RunningProgram
 * keeps a long-lived process and finds its main window once through xdotool, then caches that id.
 * Its click, key and close methods each start from mainWindow(), and signals go to the process id
 * only while it still runs.
 */
#include "tests/support/x11/runningprogram.h"
#include "tests/support/x11/testdisplay.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <csignal>
#include <cstdlib>

namespace {

// Sends WM_PROTOCOLS/WM_DELETE_WINDOW to `window`, as a window manager does for its close box.
bool sendDeleteWindow(xcb_window_t window) {
    const TestDisplay display;
    if (!display.isConnected())
        return false;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = display.atom("WM_PROTOCOLS");
    message.data.data32[0] = display.atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // An empty event mask makes the server deliver the event to the client that created `window`,
    // that is the program itself; the checked request lets any error be fetched at once.
    const xcb_void_cookie_t sent =
        xcb_send_event_checked(display.connection(), 0, window, XCB_EVENT_MASK_NO_EVENT,
                               reinterpret_cast<const char*>(&message));
    xcb_generic_error_t* error = xcb_request_check(display.connection(), sent);
    std::free(error);
    return error == nullptr;
}

} // namespace

QString builtProgram() {
    return QCoreApplication::applicationDirPath() + "/clipstash";
}

QString writeProgramSettings(const QString& configFolder, const QStringList& lines) {
    const QString path = configFolder + "/Velmor.conf";
    QFile file(path);
    // If the file cannot be opened nothing is written, yet the path is still returned; lines
    // {"A=1","B=2"} give "[CStash]\nA=1\nB=2\n".
    if (file.open(QIODevice::WriteOnly))
        file.write(("[CStash]\n" + lines.join('\n') + '\n').toUtf8());
    return path;
}

FinishedRun runProgramToItsEnd(const QString& configFolder, const QStringList& arguments,
                               int timeoutMs) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", configFolder);
    return runToItsEnd(builtProgram(), arguments, environment, timeoutMs);
}

FinishedRun runToItsEnd(const QString& command, const QStringList& arguments,
                        const QProcessEnvironment& environment, int timeoutMs) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(command, arguments);
    FinishedRun run;
    // exitCode stays -1 when the process runs past timeoutMs or crashes.
    if (process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    else
        process.kill();
    // Waiting again reaps a killed process before its buffered output is read.
    process.waitForFinished();
    run.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

int clipstashWindows() {
    QProcess search;
    // The anchored pattern matches only windows named exactly Clipstash; xdotool prints one id per
    // line, so non-empty lines count the windows.
    search.start("xdotool", {"search", "--onlyvisible", "--name", "^Clipstash$"});
    search.waitForFinished(10000);
    return static_cast<int>(
        QString::fromLatin1(search.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).size());
}

RunningProgram::RunningProgram(const QString& program, const QString& configFolder,
                               const QProcessEnvironment& extraEnvironment,
                               const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", configFolder);
    for (const QString& name : extraEnvironment.keys())
        environment.insert(name, extraEnvironment.value(name));
    m_process.setProcessEnvironment(environment);
    // Standard output goes to the test's own; standard error stays captured for errorOutput().
    m_process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    m_process.start(program, arguments);
    m_process.waitForStarted();
}

RunningProgram::~RunningProgram() {
    kill();
    m_process.waitForFinished();
}

QString RunningProgram::mainWindow() {
    // The id is cached once found; an empty result is not cached, so a later call searches again.
    if (!m_window.isEmpty())
        return m_window;
    QProcess search;
    // --sync makes xdotool wait until a matching window appears; the 10 s bound returns empty if
    // it never does. Only the first id listed is kept.
    search.start("xdotool", {"search", "--sync", "--onlyvisible", "--pid",
                             QString::number(m_process.processId()), "--name", "^Clipstash$"});
    if (!search.waitForFinished(10000))
        return {};
    m_window = QString::fromLatin1(search.readAllStandardOutput()).section('\n', 0, 0).trimmed();
    // Mapped is not yet painted and ready for input.
    QTest::qWait(300);
    return m_window;
}

bool RunningProgram::startMonitoringFromMenu() {
    const QString window = mainWindow();
    // Right-clicks at (400, 120) in the window, waits 0.3 s for the context menu, then Down and
    // Return pick its first item.
    return !window.isEmpty() &&
           QProcess::execute("xdotool", {"mousemove", "--window", window, "400", "120", "click",
                                         "3", "sleep", "0.3", "key", "Down", "Return"}) == 0;
}

bool RunningProgram::clickInWindow(int x, int y) {
    const QString window = mainWindow();
    return !window.isEmpty() &&
           QProcess::execute("xdotool", {"mousemove", "--window", window, QString::number(x),
                                         QString::number(y), "click", "1"}) == 0;
}

bool RunningProgram::askToClose() {
    const QString window = mainWindow();
    return !window.isEmpty() && sendDeleteWindow(window.toUInt());
}

void RunningProgram::terminate() {
    // processId() is 0 once no process runs, and kill(0, ...) would signal the test's own process
    // group, hence the state check.
    if (m_process.state() != QProcess::NotRunning)
        ::kill(static_cast<pid_t>(m_process.processId()), SIGTERM);
}

QString RunningProgram::waitForWindow(const QString& name, int timeoutMs) {
    // The main window is fetched first so it can be left out, since the name pattern may match it
    // too.
    const QString main = mainWindow();
    QString found;
    const bool shown = QTest::qWaitFor(
        [&] {
            QProcess search;
            // No --sync: each search returns at once and qWaitFor repeats it; of several matches,
            // the last non-main one listed is kept.
            search.start("xdotool", {"search", "--onlyvisible", "--pid",
                                     QString::number(m_process.processId()), "--name", name});
            search.waitForFinished(5000);
            for (const QString& window : QString::fromLatin1(search.readAllStandardOutput())
                                             .split('\n', Qt::SkipEmptyParts))
                if (window != main)
                    found = window;
            return !found.isEmpty();
        },
        timeoutMs);
    if (shown)
        QTest::qWait(300); // mapped is not yet painted and ready for input
    return found;
}

bool RunningProgram::typeInto(const QString& window, const QString& text, const QStringList& keys) {
    const QStringList focus{"windowfocus", "--sync", window};
    // Separate runs: xdotool's type takes every argument after it as text.
    if (!text.isEmpty() &&
        QProcess::execute("xdotool", focus + QStringList{"type", "--delay", "20", text}) != 0)
        return false;
    return keys.isEmpty() || QProcess::execute("xdotool", focus + QStringList{"key"} + keys) == 0;
}

QString RunningProgram::errorOutput() {
    // Reading standard error empties QProcess's buffer, so the text is accumulated in m_errors and
    // each call returns everything written so far.
    m_errors += QString::fromLocal8Bit(m_process.readAllStandardError());
    return m_errors;
}

bool RunningProgram::waitForErrorOutput(const QString& text, int timeoutMs) {
    // qWaitFor runs the event loop, which lets QProcess take in the program's new standard error
    // between checks.
    return QTest::qWaitFor([&] { return errorOutput().contains(text); }, timeoutMs);
}

bool RunningProgram::waitForCleanExit(int timeoutMs) {
    return m_process.waitForFinished(timeoutMs) && m_process.exitStatus() == QProcess::NormalExit &&
           m_process.exitCode() == 0;
}

void RunningProgram::kill() {
    if (m_process.state() != QProcess::NotRunning)
        ::kill(static_cast<pid_t>(m_process.processId()), SIGKILL);
}
