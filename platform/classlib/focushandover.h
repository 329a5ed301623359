// Two controls that stand for each other, as Start and Stop do: one enabled at a time.
#pragma once

class QWidget;

// Enables `enabling` and disables `disabling`. When `disabling` held its window's focus, the
// focus goes to `enabling`, where the keyboard user pressed, instead of on down the Tab chain.
void switchEnabled(QWidget* enabling, QWidget* disabling);
