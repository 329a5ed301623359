/*
 * Paints the frame as four one-pixel strips along the edges of the area at the origin.
 */
#include "platform/classlib/bevelframe.h"

#include <QPainter>

void drawBevelFrame(QPainter& painter, QSize size, const QColor& topLeft,
                    const QColor& bottomRight) {
    const int w = size.width();
    const int h = size.height();
    painter.fillRect(0, 0, 1, h, topLeft);
    painter.fillRect(0, 0, w - 1, 1, topLeft);
    // The right strip ends above the bottom row, so the bottom strip paints the bottom-right
    // corner.
    painter.fillRect(w - 1, 0, 1, h - 1, bottomRight);
    painter.fillRect(1, h - 1, w - 1, 1, bottomRight);
}
