// What the custom-drawn buttons share with the standard ones for keyboard users: the keys that
// press them and a focus frame that shows in any theme.
#pragma once

class QKeyEvent;
class QPainter;
class QWidget;

// Space, Return and Enter press a focused button, as they press a standard one; a key held
// down presses it once.
bool pressesButton(const QKeyEvent& event);

// A frame just inside the control in the palette's highlight colour, drawn while it has the
// focus and the user moves the focus with the keyboard.
void paintFocusFrame(QPainter& painter, const QWidget& control);
