/*
 * Sizes a label to its text's advance plus one pixel, thirteen tall.
 */
#include "platform/classlib/fitlabel.h"

#include <QLabel>

void fitLabel(QLabel* label) {
    label->resize(label->fontMetrics().horizontalAdvance(label->text()) + 1, 13);
}
