// The numeric field for screen reader and keyboard users: a spin button whose value and range
// are read and set, whose text reads, selects and edits as a line edit's, and whose text Ctrl+A
// selects.
#include "components/NumEdit.h"

#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class NumEditAccessibleTest : public testing::Test {
protected:
    void SetUp() override {
        edit.setMax(10000);
        edit.setMin(100);
        edit.setNumber(500);
        edit.resize(80, 21);
        edit.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
        face = QAccessible::queryAccessibleInterface(&edit);
    }

    TNumEdit edit;
    QAccessibleInterface* face = nullptr;
};

TEST_F(NumEditAccessibleTest, SpinButtonWithValueAndRange) {
    EXPECT_EQ(face->role(), QAccessible::SpinBox);
    QAccessibleValueInterface* value = face->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue().toDouble(), 100);
    EXPECT_EQ(value->maximumValue().toDouble(), 10000);
    EXPECT_EQ(value->minimumStepSize().toDouble(), 1);
    edit.setText("2,500"); // read as typed, the text left as it is
    EXPECT_EQ(value->currentValue().toDouble(), 2.0);
    EXPECT_EQ(edit.text(), "2,500");
    value->setCurrentValue(20000); // set within the range, as the field sets its number
    EXPECT_EQ(edit.text(), "10000");
    EXPECT_EQ(face->text(QAccessible::Value), "10000");
}

// Presented as a spin button, the field still reads and edits as a line edit does.
TEST_F(NumEditAccessibleTest, SpinButtonTextReadsSelectsAndEditsAsALineEdits) {
    ASSERT_EQ(face->role(), QAccessible::SpinBox);
    QAccessibleTextInterface* text = face->textInterface();
    QAccessibleEditableTextInterface* editable = face->editableTextInterface();
    ASSERT_NE(text, nullptr);
    ASSERT_NE(editable, nullptr);
    edit.setText("1234");
    EXPECT_EQ(text->characterCount(), 4);
    EXPECT_EQ(text->text(1, 3), "23");
    text->setSelection(0, 1, 3);
    EXPECT_EQ(edit.selectedText(), "23");
    ASSERT_EQ(text->selectionCount(), 1);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(1, 3));
    text->removeSelection(0);
    EXPECT_EQ(text->selectionCount(), 0);
    text->setCursorPosition(2);
    EXPECT_EQ(edit.cursorPosition(), 2);
    editable->insertText(4, "5");
    editable->deleteText(0, 1);
    editable->replaceText(0, 1, "9");
    EXPECT_EQ(edit.text(), "9345");
    // Each character where it is drawn, and found again at that point.
    for (int offset = 0; offset < 4; ++offset) {
        const QRect place = text->characterRect(offset);
        ASSERT_FALSE(place.isEmpty()) << offset;
        EXPECT_EQ(text->offsetAtPoint(place.center() - QPoint(1, 0)), offset);
    }
    EXPECT_TRUE(text->characterRect(4).isEmpty());
}

TEST_F(NumEditAccessibleTest, CtrlASelectsTheWholeText) {
    edit.setAllowMinus(true);
    edit.setText("-12");
    edit.setCursorPosition(0); // also in front of a leading minus, where nothing may be typed
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit.selectedText(), "-12");
    EXPECT_EQ(edit.text(), "-12");
}

} // namespace
