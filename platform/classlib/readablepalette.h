// Disabled captions that stay readable in any theme: a dark theme's grey on dark grey is
// brought up to the least contrast at which text reads, the rest of the palette kept.
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// The contrast ratio of two colours as the web's accessibility guidelines measure it, from
// 1 (the same luminance) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// The least contrast of a disabled caption with its background: the guidelines' minimum for
// the parts of a control, below that of enabled text, so disabled still looks disabled.
constexpr double kDisabledTextContrast = 3.0;

// `disabled` when it has that contrast with `background`; else the first colour on the way
// from it to `enabled` that has it, or `enabled` itself.
QColor readableDisabledText(const QColor& disabled, const QColor& enabled,
                            const QColor& background);

// The palette with its disabled window text, button text and text made readable on their
// backgrounds.
QPalette withReadableDisabledText(QPalette palette);

// Gives `window` that palette now and again whenever the desktop's palette changes.
void keepDisabledTextReadable(QWidget* window);
