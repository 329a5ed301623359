// The custom-drawn buttons for keyboard and screen reader users: reached by Tab, pressed by
// Space, Return and Enter as standard buttons are, and pressed by assistive technology.
#include "components/ExeButtn.h"
#include "components/mbutton.h"

#include <QAccessible>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool autoRepeat;
    bool presses;
};

// Only an unrepeated press of Space or Return with no modifier, or of the keypad Enter, clicks; a
// held-down repeat, Ctrl+Return and other keys do not.
const Key kKeys[] = {
    {"Space", Qt::Key_Space, Qt::NoModifier, false, true},
    {"Return", Qt::Key_Return, Qt::NoModifier, false, true},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, false, true},
    {"Space held down", Qt::Key_Space, Qt::NoModifier, true, false},
    {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, false, false},
    {"a letter", Qt::Key_A, Qt::NoModifier, false, false},
    {"Escape", Qt::Key_Escape, Qt::NoModifier, false, false},
};

// A button of either kind, with the count of its clicks.
struct ButtonUnderTest {
    const char* kind;
    // make creates the button under parent and connects its OnClick to a counter captured by
    // reference.
    std::function<QWidget*(QWidget* parent, int& clicks)> make;
};

const ButtonUnderTest kButtons[] = {
    {"program button",
     [](QWidget* parent, int& clicks) {
         auto* button = new TExeButton(parent);
         QObject::connect(button, &TExeButton::OnClick, [&clicks] { ++clicks; });
         return button;
     }},
    {"picture button",
     [](QWidget* parent, int& clicks) {
         auto* button = new TMButton(parent);
         QObject::connect(button, &TMButton::OnClick, [&clicks] { ++clicks; });
         return button;
     }},
};

TEST(KeyboardButtons, KeysPressAFocusedButtonAsStandardButtonsDo) {
    for (const ButtonUnderTest& kind : kButtons) {
        for (const Key& key : kKeys) {
            SCOPED_TRACE(testing::Message() << kind.kind << ", " << key.name);
            // A fresh window and button for each pair, so a click from one key cannot carry over
            // to the next.
            QWidget window;
            int clicks = 0;
            QWidget* button = kind.make(&window, clicks);
            EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus) << "Tab passes it by";
            // The key event goes straight to the button with sendEvent, so the window is never
            // shown and no focus is set.
            QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, QString(), key.autoRepeat);
            QApplication::sendEvent(button, &press);
            EXPECT_EQ(clicks, key.presses ? 1 : 0);
        }
    }
}

TEST(KeyboardButtons, AssistiveTechnologyPressesThemAsButtons) {
    for (const ButtonUnderTest& kind : kButtons) {
        SCOPED_TRACE(kind.kind);
        QWidget window;
        int clicks = 0;
        QWidget* button = kind.make(&window, clicks);
        // The interface is the one Qt supplies for the widget; its press action must raise OnClick
        // exactly once, as a key does.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
        EXPECT_EQ(face->role(), QAccessible::Button);
        ASSERT_NE(face->actionInterface(), nullptr);
        ASSERT_TRUE(face->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(clicks, 1);
    }
}

// A picture button that Tab passes by does nothing when pressed: a picture to a screen reader.
TEST(KeyboardButtons, APictureButtonOutOfTheTabChainIsAPicture) {
    QWidget window;
    int clicks = 0;
    auto* logo = new TMButton(&window);
    QObject::connect(logo, &TMButton::OnClick, [&clicks] { ++clicks; });
    // Taking the button out of focus turns its accessible role into Graphic and removes the press
    // action.
    logo->setFocusPolicy(Qt::NoFocus);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(logo);
    EXPECT_EQ(face->role(), QAccessible::Graphic);
    EXPECT_FALSE(
        face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Asking for the press action anyway must not click.
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 0);
}

// A latching picture button stays down after a key press, as after a click.
TEST(KeyboardButtons, LatchingPictureButtonTogglesByKey) {
    TMButton button;
    button.setLatch(true);
    // keyClick sends a press and a release; with latch on, each Space toggles Down, as a mouse
    // click does.
    QTest::keyClick(&button, Qt::Key_Space);
    EXPECT_TRUE(button.Down());
    QTest::keyClick(&button, Qt::Key_Space);
    EXPECT_FALSE(button.Down());
}

} // namespace
