// Chooses the window system before Qt starts, so a missing display is a message, not a crash.
#pragma once

#include <QString>

// Puts the window on X11, and on a Wayland session on Xwayland where there is one, so that its
// stored position still works (a Wayland client cannot place its window); without Xwayland it
// is a Wayland window. The clipboard is watched apart from the window (see the clipboard
// back-ends). Unless QT_QPA_PLATFORM is set. Returns an explanation when no display can be
// opened, empty when the program can start.
QString prepareDisplay();
