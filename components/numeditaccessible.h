// The numeric field as assistive technology sees it: a spin button with its range and value,
// whose text reads and edits as any line edit's.
#pragma once

#include <QAccessibleWidget>

// TNumEdit is only named here, so this header compiles without that widget's header; the
// constructor and edit() use it by pointer alone.
class TNumEdit;

// Qt clients ask for the value, text and editable-text parts through interface_cast, so inheriting
// the three interfaces does not by itself make them reachable.
class NumEditAccessible final : public QAccessibleWidget,
                                public QAccessibleValueInterface,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface {
public:
    explicit NumEditAccessible(TNumEdit* edit);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QAccessible::State state() const override;

    // The range and current value are handed over as QVariants.
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    // Offsets in the text and editable-text calls count characters of the field's text; a
    // selection runs from startOffset up to, but not including, endOffset.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // Edits name their span with the same offsets as the reading calls above.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    TNumEdit* edit() const;
};
