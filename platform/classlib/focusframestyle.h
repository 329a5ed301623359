// A plain focus frame for the tab bar: the desktop style's own mark on the focused tab can be
// too faint to find, in a dark theme above all.
#pragma once

class QTabWidget;

// The pages' tabs keep the desktop's style, with the focused tab framed in the highlight colour.
void frameFocusedTab(QTabWidget* pages);
