#include "platform/classlib/focushandover.h"

#include <QWidget>

void switchEnabled(QWidget* enabling, QWidget* disabling) {
    enabling->setEnabled(true);
    // The window's focus, also while another window is active: it is found there on return.
    if (disabling->window()->focusWidget() == disabling)
        enabling->setFocus(Qt::OtherFocusReason);
    disabling->setEnabled(false);
}
