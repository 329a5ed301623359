// The private headless sway of the Wayland tests (scripts/sway.sh), and wl-copy as the program
// that copies.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

// Points WAYLAND_DISPLAY of this process at the private compositor; false without one.
bool joinPrivateWaylandSession();

// wl-copy offering `bytes` as `type`; it serves the clipboard until something replaces or
// empties it.
class WlCopy {
public:
    WlCopy(const QByteArray& bytes, const QString& type);
    ~WlCopy();
    // Waits (without running the event loop) until wl-paste sees the type on the clipboard.
    bool waitUntilServing(int timeoutMs = 5000);
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }

private:
    QTemporaryFile m_input;
    QProcess m_process;
    QString m_type;
};

// The interfaces the compositor announces to a new client.
QStringList announcedGlobals();

// What wl-paste lists on the clipboard now.
QStringList pasteTypes();

// A Wayland window (foot) that has the keyboard focus, as the program a person grabs from.
class FocusedWaylandWindow {
public:
    FocusedWaylandWindow();
    ~FocusedWaylandWindow();
    // Waits until sway says the window has the focus.
    bool waitUntilFocused(int timeoutMs = 10000);

private:
    QProcess m_process;
};
