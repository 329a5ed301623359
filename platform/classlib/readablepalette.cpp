#include "platform/classlib/readablepalette.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

double channelLuminance(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor& colour) {
    return 0.2126 * channelLuminance(colour.redF()) + 0.7152 * channelLuminance(colour.greenF()) +
           0.0722 * channelLuminance(colour.blueF());
}

QColor mixed(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](double a, double b) { return a + (b - a) * share; };
    return QColor::fromRgbF(static_cast<float>(channel(from.redF(), to.redF())),
                            static_cast<float>(channel(from.greenF(), to.greenF())),
                            static_cast<float>(channel(from.blueF(), to.blueF())));
}

// Re-applies the palette after each change of the desktop's, which would otherwise keep this
// one's colours made for the old.
class PaletteKeeper final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ApplicationPaletteChange)
            static_cast<QWidget*>(watched)->setPalette(
                withReadableDisabledText(QApplication::palette()));
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double first = relativeLuminance(a);
    const double second = relativeLuminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor readableDisabledText(const QColor& disabled, const QColor& enabled,
                            const QColor& background) {
    constexpr int kSteps = 32;
    for (int step = 0; step < kSteps; ++step) {
        const QColor candidate = mixed(disabled, enabled, static_cast<double>(step) / kSteps);
        if (contrastRatio(candidate, background) >= kDisabledTextContrast)
            return candidate;
    }
    return enabled;
}

QPalette withReadableDisabledText(QPalette palette) {
    const struct {
        QPalette::ColorRole text;
        QPalette::ColorRole background;
    } pairs[] = {{QPalette::WindowText, QPalette::Window},
                 {QPalette::ButtonText, QPalette::Button},
                 {QPalette::Text, QPalette::Base}};
    for (const auto& pair : pairs)
        palette.setColor(QPalette::Disabled, pair.text,
                         readableDisabledText(palette.color(QPalette::Disabled, pair.text),
                                              palette.color(QPalette::Active, pair.text),
                                              palette.color(QPalette::Disabled, pair.background)));
    return palette;
}

void keepDisabledTextReadable(QWidget* window) {
    window->setPalette(withReadableDisabledText(QApplication::palette()));
    window->installEventFilter(new PaletteKeeper(window));
}
