// The keys a window answers wherever its focus is, as desktop programs do: turning its pages
// and opening the focused control's context menu.
#pragma once

class QTabWidget;
class QWidget;

// Ctrl+PageDown and Ctrl+PageUp show the next and the previous page, round from the last to
// the first as Ctrl+Tab goes, also where the focused control has a use for the key alone.
void addPageKeys(QTabWidget* pages);

// Shift+F10 and the Menu key open the context menu of the focused control at the control (its
// current row, its text cursor), as a right-click there opens it: a control without a menu of
// its own passes the request on to its parents.
void addContextMenuKeys(QWidget* window);
