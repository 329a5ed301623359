/*
 * Checks that the numeric field validates its text when the focus leaves it. The text is parsed,
 * clamped to 100..10000 and rewritten, so 50 becomes 100, and empty text or letters become 100
 * too. Focus moving to a popup or to another window leaves the text as typed, while mouse and tab
 * moves validate.
 */
#include "components/NumEdit.h"
#include "tests/support/printers.h"

#include <QFocusEvent>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// A shown window with the field and a second edit to move the focus to.
class NumEditLeaving : public testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        edit = new TNumEdit(&window);
        other = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        edit->setMax(10000);
        edit->setMin(100);
        window.show();
        // An active window is needed for setFocus to give the field real focus, so that moving it
        // to the other edit sends a focus-out.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget window;
    TNumEdit* edit = nullptr;
    QLineEdit* other = nullptr;
};

TEST_F(NumEditLeaving, ValidatesTheText) {
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {"50", "100"}, {"20000", "10000"}, {"", "100"}, {"abc", "100"}, {"0100", "100"},
    };
    for (const auto& c : cases) {
        edit->setFocus();
        ASSERT_TRUE(edit->hasFocus());
        edit->setText(c.text);
        other->setFocus();
        EXPECT_EQ(edit->text(), c.expected) << c.text.toStdString();
    }
}

TEST_F(NumEditLeaving, KeepsTextForMenusAndOtherWindows) {
    const struct {
        Qt::FocusReason reason;
        QString expected;
    } cases[] = {
        {Qt::PopupFocusReason, "50"},
        {Qt::ActiveWindowFocusReason, "50"},
        {Qt::MouseFocusReason, "100"},
        {Qt::BacktabFocusReason, "100"},
    };
    for (const auto& c : cases) {
        edit->setText("50");
        // Sent by hand so each reason can be tried without a real popup or second window.
        QFocusEvent leave(QEvent::FocusOut, c.reason);
        QApplication::sendEvent(edit, &leave);
        EXPECT_EQ(edit->text(), c.expected) << "reason " << c.reason;
    }
}

} // namespace
