/*
 * Presents a TNumEdit to assistive technology as a spin box with value, text and editable-text
 * interfaces. Value reads parse the field's text, value writes go through setNumber, and range and
 * step come from the field's settings. Text, selection and cursor calls map directly onto the line
 * edit, which holds at most one selection, and every edit is a plain setText of the changed
 * string.
 */
#include "components/numeditaccessible.h"
#include "components/NumEdit.h"
#include "components/numbertext.h"

NumEditAccessible::NumEditAccessible(TNumEdit* edit)
    : QAccessibleWidget(edit, QAccessible::SpinBox) {}

// The constructor takes only a TNumEdit, so widget() can be cast straight back to one.
TNumEdit* NumEditAccessible::edit() const {
    return static_cast<TNumEdit*>(widget());
}

// Each interface base sits at its own address within this object, so the pointer is cast to the
// requested base before becoming void*.
void* NumEditAccessible::interface_cast(QAccessible::InterfaceType type) {
    switch (type) {
    case QAccessible::ValueInterface:
        return static_cast<QAccessibleValueInterface*>(this);
    case QAccessible::TextInterface:
        return static_cast<QAccessibleTextInterface*>(this);
    case QAccessible::EditableTextInterface:
        return static_cast<QAccessibleEditableTextInterface*>(this);
    default:
        return QAccessibleWidget::interface_cast(type);
    }
}

QString NumEditAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Value ? edit()->text() : QAccessibleWidget::text(t);
}

void NumEditAccessible::setText(QAccessible::Text t, const QString& text) {
    if (t == QAccessible::Value)
        edit()->setText(text);
    else
        QAccessibleWidget::setText(t, text);
}

QAccessible::State NumEditAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !edit()->isReadOnly();
    state.selectableText = true;
    return state;
}

// The number as typed, without the side effects of TNumEdit::Number, which tidies the text.
QVariant NumEditAccessible::currentValue() const {
    return parseNumber(edit()->text());
}

void NumEditAccessible::setCurrentValue(const QVariant& value) {
    edit()->setNumber(value.toDouble());
}

QVariant NumEditAccessible::maximumValue() const {
    return edit()->Max();
}

QVariant NumEditAccessible::minimumValue() const {
    return edit()->Min();
}

QVariant NumEditAccessible::minimumStepSize() const {
    // A step of 0 means the field takes any decimal value, while whole-number fields step by 1.
    return edit()->AllowDecimal() ? 0.0 : 1.0;
}

void NumEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !edit()->hasSelectedText())
        return;
    *startOffset = edit()->selectionStart();
    *endOffset = edit()->selectionEnd();
}

int NumEditAccessible::selectionCount() const {
    return edit()->hasSelectedText() ? 1 : 0;
}

void NumEditAccessible::addSelection(int startOffset, int endOffset) {
    // A second selection cannot exist, so adding one replaces the current one.
    setSelection(0, startOffset, endOffset);
}

void NumEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        edit()->deselect();
}

void NumEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    // The line edit takes a start and a length, so offsets 2 to 5 select 3 characters.
    if (selectionIndex == 0)
        edit()->setSelection(startOffset, endOffset - startOffset);
}

int NumEditAccessible::cursorPosition() const {
    return edit()->cursorPosition();
}

void NumEditAccessible::setCursorPosition(int position) {
    edit()->setCursorPosition(position);
}

QString NumEditAccessible::text(int startOffset, int endOffset) const {
    if (startOffset > endOffset)
        return QString();
    // mid clamps offsets that run past the text, so a request beyond the end returns what exists.
    return edit()->text().mid(startOffset, endOffset - startOffset);
}

int NumEditAccessible::characterCount() const {
    return static_cast<int>(edit()->text().size());
}

// Measured from the cursor, whose place already takes the field's scrolling and margins in.
QRect NumEditAccessible::characterRect(int offset) const {
    const QString shown = edit()->text();
    if (offset < 0 || offset >= shown.size())
        return QRect();
    const QFontMetrics metrics = edit()->fontMetrics();
    const QRect cursor = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // Offsets outside the text give an empty rectangle. With the cursor at position 4 and x 50,
    // offset 2 starts at 50 minus the width of characters 2 and 3. The result is mapped to screen
    // coordinates.
    const int left = cursor.x() + metrics.horizontalAdvance(shown.left(offset)) -
                     metrics.horizontalAdvance(shown.left(edit()->cursorPosition()));
    const QRect local(left, cursor.y(), metrics.horizontalAdvance(shown.at(offset)),
                      cursor.height());
    return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
}

int NumEditAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = edit()->mapFromGlobal(point);
    // A point outside the field gives -1 rather than a clamped position.
    return edit()->rect().contains(local) ? edit()->cursorPositionAt(local) : -1;
}

void NumEditAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // The field scrolls to keep its cursor in view: the end first, then the start.
    edit()->setCursorPosition(endIndex);
    edit()->setCursorPosition(startIndex);
}

QString NumEditAccessible::attributes(int, int* startOffset, int* endOffset) const {
    // One run of plain text: the field has no formatting to report.
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

void NumEditAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void NumEditAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void NumEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    // As pasted text: taken as it is, validated when the field is left.
    edit()->setText(edit()->text().replace(startOffset, endOffset - startOffset, text));
}
