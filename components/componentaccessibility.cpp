/*
 * Registers one accessibility factory that gives the program's controls their interfaces by class
 * name. The numeric field gets its own interface, while both custom-drawn button classes share a
 * wrapper that reports a press action and forwards it to the button's click(). The thumbnail
 * becomes a plain graphic.
 */
#include "components/componentaccessibility.h"
#include "components/ExeButtn.h"
#include "components/NumEdit.h"
#include "components/mbutton.h"
#include "components/numeditaccessible.h"
#include "components/thumb.h"

#include <QAccessibleWidget>
#include <functional>

namespace {

// A custom-drawn button: pressed through assistive technology as by a click. One that Tab
// passes by (the maker's logo) does nothing when pressed and is a picture instead.
class PictureButtonAccessible final : public QAccessibleWidget {
public:
    PictureButtonAccessible(QWidget* button, std::function<void()> press)
        : QAccessibleWidget(button), m_press(std::move(press)) {}

    QAccessible::Role role() const override {
        // The role is worked out again at each query, so changing the focus policy later changes
        // what a screen reader hears.
        return acts() ? QAccessible::Button : QAccessible::Graphic;
    }
    QStringList actionNames() const override {
        return acts() ? QStringList{pressAction()} + QAccessibleWidget::actionNames()
                      : QAccessibleWidget::actionNames();
    }
    void doAction(const QString& actionName) override {
        // A press on a button that cannot take focus, and any other action, goes to
        // QAccessibleWidget.
        if (actionName == pressAction() && acts())
            m_press();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    bool acts() const { return widget()->focusPolicy() != Qt::NoFocus; }

    std::function<void()> m_press;
};

template <typename Button> QAccessibleInterface* pictureButton(QObject* object) {
    auto* button = static_cast<Button*>(object);
    // The lambda holds the button pointer and calls the click() of that button type.
    return new PictureButtonAccessible(button, [button] { button->click(); });
}

QAccessibleInterface* componentInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("TNumEdit"))
        return new NumEditAccessible(static_cast<TNumEdit*>(object));
    if (className == QLatin1String("TExeButton"))
        return pictureButton<TExeButton>(object);
    if (className == QLatin1String("TMButton"))
        return pictureButton<TMButton>(object);
    if (className == QLatin1String("TThumbnail"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    // Returning null for any other class leaves the object to Qt's own interfaces.
    return nullptr;
}

} // namespace

void registerComponentAccessibility() {
    // A function-local static is initialised once, even when first reached from several threads,
    // so the factory is installed once.
    static const bool registered = [] {
        QAccessible::installFactory(componentInterface);
        return true;
    }();
    (void)registered;
}
