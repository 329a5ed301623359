#include "platform/classlib/designedlayout.h"

#include <QFontDatabase>
#include <QWidget>

QFont designerFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(11);
    // Common Linux sans faces run wider than the designer's font; narrow them to fit the layout.
    font.setStretch(QFont::SemiCondensed);
    return font;
}

void setTabChain(std::initializer_list<QWidget*> controls) {
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous != nullptr)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}
