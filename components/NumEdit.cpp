/*
 * A line edit that holds a number. m_number is the value, and showNumber writes its formatted text
 * back only when that text differs. The setters clamp or round m_number first and then show it.
 * Typed characters are screened by judgeKey against the current text, cursor and selection, and
 * leaving the field validates the number. Number() reads the value back from the text. Every
 * change of the text emits changed and an accessibility value event.
 */
#include "components/NumEdit.h"

#include "components/componentaccessibility.h"
#include "components/numberkeys.h"
#include "components/numberrules.h"
#include "components/numbertext.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <cmath>

namespace {

// Reading Number looks at no more than this many leading characters; the rest of a longer
// text stays in the field untouched.
constexpr qsizetype kWorkingCopyLimit = 255;

} // namespace

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent) {
    registerComponentAccessibility();
    connect(this, &QLineEdit::textChanged, this, &TNumEdit::changed);
    // A screen reader says the new value of a spin button, as after each step of the arrows.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& shown) {
        // The reported value is parsed from the shown text, not taken from m_number.
        QAccessibleValueChangeEvent event(this, parseNumber(shown));
        QAccessible::updateAccessibility(&event);
    });
}

void TNumEdit::setAllowDecimal(bool allow) {
    m_allowDecimal = allow;
    // Turning decimals off rounds the stored value; turning them on leaves it unchanged.
    if (!m_allowDecimal)
        m_number = roundToWhole(m_number);
    showNumber();
}

void TNumEdit::setAllowMinus(bool allow) {
    m_allowMinus = allow;
    // A negative value is mirrored, not clamped: -3 becomes 3, with no check against Min or Max.
    if (!m_allowMinus && m_number < 0)
        m_number = std::fabs(m_number);
    showNumber();
}

double TNumEdit::Number() {
    const QString full = text();
    QString copy = full.left(kWorkingCopyLimit);
    // Only the first comma within the working copy is removed, and the field is rewritten with the
    // untouched tail appended. The value read is not clamped to the range.
    const qsizetype comma = copy.indexOf(u',');
    if (comma >= 0) {
        copy.remove(comma, 1);
        setTextIfChanged(copy + full.mid(kWorkingCopyLimit));
    }
    m_number = parseNumber(copy);
    return m_number;
}

void TNumEdit::setNumber(double value) {
    // The value is clamped first and then rounded when decimals are off.
    m_number = clampToRange(value, m_min, m_max);
    if (!m_allowDecimal)
        m_number = roundToWhole(m_number);
    showNumber();
}

void TNumEdit::setMax(double max) {
    // A maximum not above the minimum is ignored, yet the value is still lowered to the current
    // maximum.
    if (max > m_min)
        m_max = max;
    if (m_number > m_max)
        m_number = m_max;
    showNumber();
}

void TNumEdit::setMin(double min) {
    if (min < m_max)
        m_min = min;
    // Written as a negation so that a NaN value, for which every comparison is false, is also
    // replaced by the minimum.
    if (!(m_number >= m_min))
        m_number = m_min;
    showNumber();
}

void TNumEdit::ValidateNumber() {
    // Validation parses whatever text is shown and clamps it, without rounding to a whole number.
    m_number = clampToRange(parseNumber(text()), m_min, m_max);
    showNumber();
}

void TNumEdit::keyPressEvent(QKeyEvent* event) {
    const auto character = typedCharacter(event->key(), event->modifiers(), event->text());
    // Keys that type no character, such as arrows, keep QLineEdit's handling.
    if (!character) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    m_keyPressed = *character;
    const QString current = text();
    const FieldState field{current, cursorPosition(), selectionStart(), m_allowMinus,
                           m_allowDecimal};
    // Accept lets QLineEdit insert the character. Validate and Refuse both swallow the key, the
    // first after reformatting the value.
    switch (judgeKey(*character, field)) {
    case KeyVerdict::Accept:
        QLineEdit::keyPressEvent(event);
        return;
    case KeyVerdict::Validate:
        ValidateNumber();
        break;
    case KeyVerdict::Refuse:
        break;
    }
    event->accept();
}

void TNumEdit::focusOutEvent(QFocusEvent* event) {
    // A context menu or a switch to another window is no leaving of the field.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
        ValidateNumber();
    QLineEdit::focusOutEvent(event);
}

void TNumEdit::showNumber() {
    setTextIfChanged(formatNumber(m_number));
}

void TNumEdit::setTextIfChanged(const QString& text) {
    // The comparison keeps an unchanged text from emitting textChanged, and with it changed and
    // the accessibility event.
    if (text != this->text())
        setText(text);
}
