/*
 * Picks the Qt platform from the session's environment variables and, for X11, opens and closes a
 * trial connection so a bad DISPLAY yields a message.
 */
#include "platform/process/displaycheck.h"

#include <QtGlobal>
#include <xcb/xcb.h>

QString prepareDisplay() {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return QString(); // the user chose the platform and gets Qt's own diagnostics
    // DISPLAY wins even when WAYLAND_DISPLAY is set, so Xwayland is used.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            return QStringLiteral("Clipstash needs a display, and neither DISPLAY nor "
                                  "WAYLAND_DISPLAY is set. Start it from a desktop session.");
        qputenv("QT_QPA_PLATFORM", "wayland"); // a Wayland session without Xwayland
        return QString();
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    // A null display name makes xcb read DISPLAY, the same one Qt will use.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed)
        return QStringLiteral("Clipstash cannot open the X11 display \"%1\".")
            .arg(qEnvironmentVariable("DISPLAY"));
    return QString();
}
