// The real program in a process of its own on the test's display, driven as a user would.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The program built beside the test.
QString builtProgram();

// Writes the settings file the program finds under `configFolder` as its XDG_CONFIG_HOME, its
// [CStash] section holding `lines` ("Key=value" each); returns the file's path.
QString writeProgramSettings(const QString& configFolder, const QStringList& lines);

// A start of the program that ends by itself (a later start, --help): how it ended and what it
// printed.
struct FinishedRun {
    int exitCode = -1; // -1: it did not end within the time given
    QString output;
    QString errors;
};
FinishedRun runProgramToItsEnd(const QString& configFolder, const QStringList& arguments,
                               int timeoutMs = 10000);
// The same for any command run in `environment` (the program through a wrapper, say).
FinishedRun runToItsEnd(const QString& command, const QStringList& arguments,
                        const QProcessEnvironment& environment, int timeoutMs = 10000);

// The visible windows named Clipstash on the display.
int clipstashWindows();

class RunningProgram {
public:
    // `configFolder` becomes the program's XDG_CONFIG_HOME; `extraEnvironment` adds or replaces
    // further variables; `arguments` is the program's command line.
    RunningProgram(const QString& program, const QString& configFolder,
                   const QProcessEnvironment& extraEnvironment = {},
                   const QStringList& arguments = {});
    // Kills the program if it still runs.
    ~RunningProgram();

    // Starts monitoring without knowing where the buttons are: a right-click on the page and
    // the context menu's first item.
    bool startMonitoringFromMenu();
    // Waits until the main window is shown.
    bool waitUntilShown() { return !mainWindow().isEmpty(); }
    // Clicks the left button at a point of the main window (window coordinates).
    bool clickInWindow(int x, int y);
    // Asks the window to close the way a window manager does (WM_DELETE_WINDOW).
    bool askToClose();
    // SIGTERM, as the session ending or `kill` sends it.
    void terminate();
    qint64 processId() const { return m_process.processId(); }

    // A window of this program besides its main window (a box, a dialog) whose name matches
    // the regular expression `name`, once it is shown; empty if none shows within the time.
    QString waitForWindow(const QString& name, int timeoutMs = 10000);
    // Gives `window` the keyboard focus and types `text`, then presses `keys` (xdotool's names).
    bool typeInto(const QString& window, const QString& text, const QStringList& keys = {});

    // What the program has written to standard error so far (standard output is forwarded).
    QString errorOutput();
    // Runs the event loop until the program's standard error holds `text`.
    bool waitForErrorOutput(const QString& text, int timeoutMs);
    // True once the program has ended by itself with exit status 0.
    bool waitForCleanExit(int timeoutMs);
    void kill();

private:
    // The main window's X id, once it is shown; empty if it never shows.
    QString mainWindow();

    QProcess m_process;
    QString m_window;
    QString m_errors;
};
