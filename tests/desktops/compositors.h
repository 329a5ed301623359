// The headless compositors the desktop tests start as a user's session would: each listens on a
// Wayland socket in the desktop's runtime folder and, with Xwayland, on an X11 display too.
#pragma once

#include "tests/desktops/desktop.h"

#include <QString>
#include <ostream>

enum class Compositor { KWin, Labwc };

inline void PrintTo(Compositor compositor, std::ostream* out) {
    *out << (compositor == Compositor::KWin ? "KWin" : "labwc");
}

// The program that runs `compositor`.
QString compositorProgram(Compositor compositor);

// Starts `compositor` on a virtual screen and points the desktop's programs and this process at
// it (WAYLAND_DISPLAY; DISPLAY to its Xwayland where `xwayland`). Empty once it listens, else
// why it does not.
QString startCompositor(Desktop& desktop, Compositor compositor, bool xwayland);
