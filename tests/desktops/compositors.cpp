/*
 * Starts a Wayland compositor, KWin or labwc, inside a test desktop and points the desktop's
 * environment at it. startCompositor snapshots the X11 sockets, starts the chosen compositor,
 * waits up to a minute for its Wayland socket and sets WAYLAND_DISPLAY. When Xwayland is asked
 * for, it then waits for a new X socket and sets DISPLAY. An empty result means success; otherwise
 * the text says what failed, with the compositor's log when it never listened.
 */
#include "tests/desktops/compositors.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace {
constexpr int kStartMs = 60000; // a compositor starting on a loaded machine

QStringList xSockets() {
    return QDir("/tmp/.X11-unix").entryList({"X*"}, QDir::System);
}

// Both compositors listen for X11 programs at once and start Xwayland for the first: the
// display is the socket that was not there before.
QString waitForNewXDisplay(Desktop& desktop, const QStringList& before) {
    QString display;
    const bool opened = QTest::qWaitFor(
        [&] {
            for (const QString& name : xSockets())
                if (!before.contains(name))
                    display = ":" + name.mid(1);
            return !display.isEmpty();
        },
        kStartMs);
    if (!opened)
        return "it opened no X11 display";
    desktop.environment().insert("DISPLAY", display);
    return {};
}

QString startKWin(Desktop& desktop, bool xwayland) {
    QStringList arguments{"--virtual", "--no-lockscreen", "--width",     "1280", "--height",
                          "800",       "--socket",        "wayland-kwin"};
    if (xwayland)
        arguments << "--xwayland";
    desktop.start(desktop.runnable("kwin_wayland"), arguments, "kwin");
    const QString socket = desktop.runtimeFolder() + "/wayland-kwin";
    return QTest::qWaitFor([&] { return QFileInfo::exists(socket); }, kStartMs)
               ? QStringLiteral("wayland-kwin")
               : QString();
}

// labwc takes the first free wayland-N; wlroots' headless backend draws with pixman, as these
// machines have no GPU.
QString startLabwc(Desktop& desktop) {
    QProcessEnvironment headless;
    headless.insert("WLR_BACKENDS", "headless");
    headless.insert("WLR_RENDERER", "pixman");
    headless.insert("WLR_LIBINPUT_NO_DEVICES", "1");
    desktop.start("labwc", {}, "labwc", headless);
    QString socket;
    const bool listening = QTest::qWaitFor(
        [&] {
            const QStringList sockets =
                QDir(desktop.runtimeFolder()).entryList({"wayland-*"}, QDir::System);
            for (const QString& name : sockets)
                if (!name.endsWith(".lock"))
                    socket = name;
            return !socket.isEmpty();
        },
        kStartMs);
    return listening ? socket : QString();
}
} // namespace

QString compositorProgram(Compositor compositor) {
    return compositor == Compositor::KWin ? QStringLiteral("kwin_wayland")
                                          : QStringLiteral("labwc");
}

QString startCompositor(Desktop& desktop, Compositor compositor, bool xwayland) {
    // Taken before starting, so the X11 socket the compositor opens can be told from ones already
    // there.
    const QStringList before = xSockets();
    const QString socket =
        compositor == Compositor::KWin ? startKWin(desktop, xwayland) : startLabwc(desktop);
    const QString name = compositorProgram(compositor);
    if (socket.isEmpty())
        return name +
               " did not start: " + desktop.log(compositor == Compositor::KWin ? "kwin" : "labwc");
    desktop.environment().insert("WAYLAND_DISPLAY", socket);
    // Set in this process's own environment too, not only in the desktop's.
    qputenv("WAYLAND_DISPLAY", socket.toUtf8());
    if (!xwayland)
        return {};
    const QString why = waitForNewXDisplay(desktop, before);
    return why.isEmpty() ? QString() : name + ": " + why;
}
