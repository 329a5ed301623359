/*
 * Picture button widget whose state lives in a flag array plus a few press and hover fields. Mouse
 * presses, key presses and click() change those flags and call Refresh, which repaints at once.
 * Painting turns the flags into bevel tones through bevelLook, then draws the picture and the
 * focus frame. Where a slot or the drop-down menu's loop could destroy the button, a QPointer is
 * checked before the state is touched again.
 */
#include "components/mbutton.h"
#include "components/componentaccessibility.h"
#include "components/keyboardbutton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

// There are three looks. A borderless button that is neither down nor in its hover paint is flat,
// with every half-edge Face. An up button is raised, with left and top Light and right and bottom
// Dark. A down button is sunken, the reverse. A down rocker then splits the bevel at its middle.
BevelLook bevelLook(const BevelState& state) {
    using enum BevelTone;
    BevelLook look;
    if (!state.border && !state.hoverPaint && !state.down) {
        look.tones.fill(Face);
        return look;
    }
    if (!state.down) {
        look.tones = {Light, Light, Light, Light, Dark, Dark, Dark, Dark};
        return look;
    }
    look.tones = {Dark, Dark, Dark, Dark, Light, Light, Light, Light};
    if (!state.rockerLR)
        return look;
    // With a width of 40, a press at x 19 takes the left half and a press at x 20 the right.
    look.clickLeft = state.pressX < state.width / 2;
    // The pressed half stays sunken, the other half is raised.
    if (*look.clickLeft) {
        // When the left half is pressed, half-edges 0–2 stay Dark and 7 stays Light, so that half
        // is sunken, while 3 turns Light and 4–6 Dark, raising the right half.
        look.tones[3] = Light;
        look.tones[4] = look.tones[5] = look.tones[6] = Dark;
    } else {
        look.tones[0] = look.tones[1] = look.tones[2] = Light;
        look.tones[7] = Dark;
    }
    return look;
}

// Stretched, a 20x10 control gives QRect(2, 2, 16, 6), and max keeps a control under 4 pixels from
// a negative size. Centred, a 16x16 picture in a 40x30 control starts at (12, 7). Division
// truncates toward zero, so a 15-wide picture in a 10-wide control starts at x -2.
QRect pictureRect(QSize control, QSize picture, bool stretch) {
    if (stretch)
        return QRect(2, 2, std::max(0, control.width() - 4), std::max(0, control.height() - 4));
    return QRect(
        QPoint((control.width() - picture.width()) / 2, (control.height() - picture.height()) / 2),
        picture);
}

bool outsideControl(QPoint point, QSize control) {
    return point.x() < 0 || point.y() < 0 || point.x() > control.width() ||
           point.y() > control.height();
}

TMButton::TMButton(QWidget* parent) : QWidget(parent) {
    m_flags[HighlightFlag] = true;
    m_flags[BorderFlag] = true;
    m_flags[StretchFlag] = true;
    // Moves arrive without a button held, as the hover tracking needs.
    setMouseTracking(true);
    registerComponentAccessibility();
    setFocusPolicy(Qt::StrongFocus);
}

bool TMButton::Flag(int index) const {
    // Indices 0 and 4 fit in the nine-entry array, but SetFlag never writes them, so they read
    // false. Any index outside the array also reads false.
    return index >= 0 && index < static_cast<int>(m_flags.size()) && m_flags[index];
}

void TMButton::SetFlag(int index, bool value) {
    switch (index) {
    case LatchFlag:
    case DownFlag:
    case BorderFlag:
    case StretchFlag:
    case RockerLRFlag:
    case RockerUDFlag:
    case HighlightFlag:
        m_flags[index] = value;
        break;
    default:
        break;
    }
    Refresh();
}

void TMButton::Refresh() {
    // This uses repaint rather than update because mouseMoveEvent sets m_hoverPaint only around
    // this call. A pressed rocker's m_clickLeft is also computed by this paint, before OnClick
    // reads it.
    repaint();
}

void TMButton::setBitmap(const QImage& picture) {
    m_bitmap = picture.copy();
    Refresh();
}

void TMButton::setColorDark(TColor color) {
    m_colorDark = color;
    Refresh();
}

void TMButton::setColorLight(TColor color) {
    m_colorLight = color;
    Refresh();
}

QColor TMButton::Color() const {
    if (m_color)
        return *m_color;
    const QWidget* parent = parentWidget();
    return parent ? parent->palette().color(parent->backgroundRole())
                  : palette().color(backgroundRole());
}

void TMButton::setColor(const QColor& color) {
    m_color = color;
    QPalette own = palette();
    own.setColor(backgroundRole(), color);
    setPalette(own);
    setAutoFillBackground(true);
    Refresh();
}

void TMButton::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit OnMouseDown(event->button(), event->modifiers(), at.x(), at.y());
    m_pressPosition = at;
    const Qt::MouseButton button = event->button();
    // Only left and middle presses push the button; a right press is only signalled and recorded.
    if (button != Qt::LeftButton && button != Qt::MiddleButton)
        return;
    m_leftPressed = button == Qt::LeftButton;
    m_flags[DownFlag] = Latch() ? !Down() : true;
    Refresh();
    // The menu drops only if the press left the button down, so pressing a latched, down button
    // raises it without opening the menu.
    if (m_dropDownMenu && Down())
        dropMenuDown();
}

void TMButton::dropMenuDown() {
    QPointer<TMButton> alive(this);
    m_dropDownMenu->exec(mapToGlobal(QPoint(0, height())));
    // The menu's own loop may have closed the window that held the button.
    if (!alive)
        return;
    // The menu took the release; the button comes up whatever it was.
    m_flags[DownFlag] = false;
    m_leftPressed = false;
    m_tracking = false;
    Refresh();
}

void TMButton::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Without Highlight there is no hover tracking, and every move, inside or out, is only
    // signalled.
    if (!Highlight()) {
        emit OnMouseMove(event->modifiers(), at.x(), at.y());
        return;
    }
    // Moves outside reach the button only while one of its presses is held.
    if (outsideControl(at, size())) {
        if (m_tracking)
            stopTracking();
        return;
    }
    if (!m_tracking) {
        m_tracking = true;
        m_hoverPaint = true;
        Refresh();
        m_hoverPaint = false;
    }
    emit OnMouseMove(event->modifiers(), at.x(), at.y());
}

void TMButton::leaveEvent(QEvent* event) {
    // This catches a pointer that leaves without any move landing outside, which is the usual case
    // when no mouse button is held.
    if (m_tracking)
        stopTracking();
    QWidget::leaveEvent(event);
}

void TMButton::stopTracking() {
    m_tracking = false;
    Refresh();
}

void TMButton::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const Qt::MouseButton button = event->button();
    const bool click = button == Qt::LeftButton && m_leftPressed && rect().contains(at);
    if (button == Qt::LeftButton)
        m_leftPressed = false;
    if (click) {
        QPointer<TMButton> alive(this);
        emit OnClick();
        if (!alive)
            return;
    }
    emit OnMouseUp(button, event->modifiers(), at.x(), at.y());
    if (button != Qt::LeftButton && button != Qt::MiddleButton)
        return;
    // A latched button keeps the state its press toggled it to; any other button comes back up.
    if (!Latch())
        m_flags[DownFlag] = false;
    m_tracking = false;
    Refresh();
}

void TMButton::click() {
    QPointer<TMButton> alive(this);
    // This follows a press and release, with the same latch toggle and then the menu or OnClick,
    // but it sends none of the mouse signals.
    m_flags[DownFlag] = Latch() ? !Down() : true;
    Refresh();
    if (m_dropDownMenu && Down()) {
        dropMenuDown();
        return;
    }
    emit OnClick();
    if (!alive)
        return;
    if (!Latch())
        m_flags[DownFlag] = false;
    Refresh();
}

void TMButton::keyPressEvent(QKeyEvent* event) {
    if (!pressesButton(*event)) {
        // QWidget ignores other keys, so they travel on to the parent.
        QWidget::keyPressEvent(event);
        return;
    }
    click();
}

void TMButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintBevel(painter);
    paintPicture(painter);
    paintFocusFrame(painter, *this);
}

void TMButton::paintPicture(QPainter& painter) {
    if (m_bitmap.isNull())
        return;
    // deviceIndependentSize divides by the device pixel ratio, so a 64x64 image at ratio 2 is
    // placed as 32x32.
    const QRect target = pictureRect(size(), m_bitmap.deviceIndependentSize().toSize(), Stretch());
    if (Stretch()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, m_bitmap);
    } else {
        painter.drawImage(target.topLeft(), m_bitmap);
    }
}

namespace {
// One half-edge as the class library draws a line: from its start up to, not including, its end.
void drawHalfEdge(QPainter& painter, QPoint from, QPoint to, const QColor& color) {
    if (from == to)
        return;
    // Half-edges are horizontal or vertical, so step is the sign per axis and the filled rectangle
    // is one pixel thick. From (0, 29) to (0, 15), step is (0, -1) and last is (0, 16). That fills
    // (0, 16) to (0, 29) and leaves (0, 15) to the next edge, which starts there.
    const QPoint step((to.x() > from.x()) - (to.x() < from.x()),
                      (to.y() > from.y()) - (to.y() < from.y()));
    const QPoint last = to - step;
    painter.fillRect(QRect(QPoint(std::min(from.x(), last.x()), std::min(from.y(), last.y())),
                           QPoint(std::max(from.x(), last.x()), std::max(from.y(), last.y()))),
                     color);
}
} // namespace

void TMButton::paintBevel(QPainter& painter) {
    const BevelLook look =
        bevelLook({Down(), RockerLR(), Border(), m_hoverPaint, m_pressPosition.x(), width()});
    // The value is taken only from a pressed rocker's paint; any other paint leaves the last value
    // in place.
    if (look.clickLeft)
        m_clickLeft = *look.clickLeft;
    const QColor light = resolveColor(m_colorLight, palette());
    const QColor dark = resolveColor(m_colorDark, palette());
    // Face edges of a button without a colour of its own let the parent show through.
    const QColor face = m_color.value_or(Qt::transparent);
    const int w = width();
    const int h = height();
    // The first point is repeated at the end, so half-edge i runs from corners[i] to corners[i +
    // 1]. A 40x30 control gives (0,29), (0,15), (0,0), (20,0), (39,0), (39,15), (39,29), (20,29)
    // and (0,29).
    const std::array<QPoint, 9> corners{{{0, h - 1},
                                         {0, h / 2},
                                         {0, 0},
                                         {w / 2, 0},
                                         {w - 1, 0},
                                         {w - 1, h / 2},
                                         {w - 1, h - 1},
                                         {w / 2, h - 1},
                                         {0, h - 1}}};
    for (std::size_t edge = 0; edge < look.tones.size(); ++edge) {
        const BevelTone tone = look.tones[edge];
        drawHalfEdge(painter, corners[edge], corners[edge + 1],
                     tone == BevelTone::Light  ? light
                     : tone == BevelTone::Dark ? dark
                                               : face);
    }
}
