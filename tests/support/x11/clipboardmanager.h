// A clipboard manager Debian ships (diodon), run as on a desktop: in a D-Bus session of its own,
// with its settings and history in a private home.
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class ClipboardManager {
public:
    // Starts `program` from the PATH; `settings` are GSettings keyfile lines for it.
    ClipboardManager(const QString& program, const QString& settings = {});
    // Ends the manager and its session.
    ~ClipboardManager();

    static bool installed(const QString& program);
    // Waits until the manager keeps what is copied: a text copied by a program that then quits
    // is put back by it.
    bool waitUntilWatching(int timeoutMs);

private:
    QTemporaryDir m_home;
    QProcess m_process;
};
