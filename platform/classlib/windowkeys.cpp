#include "platform/classlib/windowkeys.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QShortcut>
#include <QTabWidget>

namespace {

void openContextMenuFromKeyboard(QWidget* control) {
    // Where the control says its input goes: its current row, its text cursor, or the middle
    // of a plain control.
    const QPoint at = control->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, control->mapToGlobal(at));
    QCoreApplication::sendEvent(control, &request);
}

} // namespace

void addPageKeys(QTabWidget* pages) {
    const auto turnBy = [pages](int step) {
        const int count = pages->count();
        if (count > 1)
            pages->setCurrentIndex((pages->currentIndex() + step + count) % count);
    };
    QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), pages),
                     &QShortcut::activated, pages, [turnBy] { turnBy(1); });
    QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), pages),
                     &QShortcut::activated, pages, [turnBy] { turnBy(-1); });
}

void addContextMenuKeys(QWidget* window) {
    for (const QKeySequence& keys :
         {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}) {
        QObject::connect(new QShortcut(keys, window), &QShortcut::activated, window, [window] {
            QWidget* focus = window->focusWidget();
            openContextMenuFromKeyboard(focus != nullptr ? focus : window);
        });
    }
}
