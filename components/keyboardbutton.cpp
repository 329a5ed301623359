#include "components/keyboardbutton.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

bool pressesButton(const QKeyEvent& event) {
    if (event.isAutoRepeat() || (event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const int key = event.key();
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

void paintFocusFrame(QPainter& painter, const QWidget& control) {
    // As the desktop styles do: shown once the keyboard moves the focus, not after a click.
    if (!control.hasFocus() || !control.window()->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    painter.save();
    painter.setPen(QPen(control.palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    // Inside the one-pixel bevel, where nothing else of the control is drawn over it.
    painter.drawRect(QRectF(control.rect()).adjusted(2, 2, -2, -2));
    painter.restore();
}
