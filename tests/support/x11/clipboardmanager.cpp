/*
 * Runs a clipboard manager program under its own session bus, in a throwaway home folder whose
 * GSettings keyfile holds the given settings. The constructor starts it. waitUntilWatching copies
 * a text with XclipOwner, lets the copying program quit and checks whether UTF8_STRING is still
 * offered. The destructor kills the manager's whole process group.
 */
#include "tests/support/x11/clipboardmanager.h"
#include "tests/support/x11/xclipowner.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <csignal>
#include <unistd.h>

ClipboardManager::ClipboardManager(const QString& program, const QString& settings) {
    const QDir home(m_home.path());
    // The keyfile GSettings backend reads glib-2.0/settings/keyfile under XDG_CONFIG_HOME, which
    // is set to this folder's config below.
    home.mkpath("config/glib-2.0/settings");
    QFile keyfile(home.filePath("config/glib-2.0/settings/keyfile"));
    if (keyfile.open(QIODevice::WriteOnly))
        keyfile.write(settings.toUtf8());
    // Home and the XDG folders point into the temporary folder, so nothing the manager stores
    // lands in the user's home.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_DATA_HOME", home.filePath("data"));
    environment.insert("XDG_CACHE_HOME", home.filePath("cache"));
    environment.insert("GSETTINGS_BACKEND", "keyfile");
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // A process group of its own: the session bus and what it starts end with the manager.
    m_process.setChildProcessModifier([] { ::setsid(); });
    m_process.start("dbus-run-session", {"--", program});
    m_process.waitForStarted();
}

ClipboardManager::~ClipboardManager() {
    // setsid made the child a group leader, so its pid is the group id and the negative pid kills
    // the group; processId is 0 once nothing runs, which the check skips.
    const auto group = static_cast<pid_t>(m_process.processId());
    if (group > 0)
        ::kill(-group, SIGKILL);
    m_process.waitForFinished();
}

bool ClipboardManager::installed(const QString& program) {
    // Both the manager and dbus-run-session must be found on PATH.
    return !QStandardPaths::findExecutable(program).isEmpty() &&
           !QStandardPaths::findExecutable("dbus-run-session").isEmpty();
}

bool ClipboardManager::waitUntilWatching(int timeoutMs) {
    const QString text = m_home.filePath("copied.txt");
    QFile file(text);
    if (!file.open(QIODevice::WriteOnly) || file.write("kept by the manager") < 0)
        return false;
    file.close();
    const QDeadlineTimer deadline(timeoutMs);
    // Each round holds the clipboard for 300 ms, lets the owner quit, waits 500 ms and then looks,
    // until the deadline passes.
    while (!deadline.hasExpired()) {
        {
            XclipOwner owner(text, "UTF8_STRING");
            // Failing to become owner ends the wait at once instead of retrying.
            if (!owner.waitUntilOwner())
                return false;
            QTest::qWait(300);
        } // the copying program quits
        QTest::qWait(500);
        // With the copying program gone, a type still on offer can only be served by the manager.
        if (clipboardTypes().contains("UTF8_STRING"))
            return true;
    }
    return false;
}
