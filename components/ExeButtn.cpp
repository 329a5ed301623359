/*
 * A button widget standing for one file, with the file's name, folder, extension, icon and caption
 * kept in members. StoreFileName fills all of them in one go and then calls UpdateLayout. Every
 * flag change also goes through UpdateLayout, which picks the icon size, resizes the button when
 * Auto is set and repaints. Mouse presses and releases drive the pressed look and, through Launch
 * and OnClick, the action, while keys reach the same action through click(). paintEvent draws a
 * bevel, then the label, then the icon, then the focus frame.
 */
#include "components/ExeButtn.h"
#include "components/componentaccessibility.h"
#include "components/exebuttonrules.h"
#include "components/keyboardbutton.h"
#include "platform/classlib/bevelframe.h"
#include "platform/classlib/shortlabel.h"
#include "platform/classlib/tcolor.h"
#include "platform/process/desktoplauncher.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kIconLeft = 4;
constexpr int kIconTop = 4;
} // namespace

TExeButton::TExeButton(QWidget* parent) : QWidget(parent) {
    registerComponentAccessibility();
    setFocusPolicy(Qt::StrongFocus);
}

void TExeButton::StoreIcon(const QIcon& icon) {
    m_largeIcon = icon;
    // The 16x16 copy is scaled from the 32x32 pixmap. An icon that yields no pixmap leaves the
    // small icon null.
    const QPixmap large = icon.pixmap(32, 32);
    m_smallIcon = large.isNull()
                      ? QPixmap()
                      : large.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void TExeButton::StoreFileName(const QString& fileName) {
    // A name equal to the current one returns early, so no icon lookup, relayout or repaint
    // happens.
    if (fileName == m_fileName)
        return;
    m_fileName = fileName;
    const ProgramParts parts = programParts(fileName);
    // programParts upper-cases the extension, which is why Launch compares it with ".DESKTOP".
    m_fileExt = parts.ext;
    StoreIcon(associatedIcon(fileName));
    m_caption = parts.caption;
    m_filePath = parts.path;
    UpdateLayout();
}

void TExeButton::StoreCaption(const QString& caption) {
    if (caption == m_caption)
        return;
    m_caption = caption;
    UpdateLayout();
}

void TExeButton::StoreFlag(int index, bool value) {
    // An index naming no flag writes nothing but still relayouts and repaints.
    if (bool* flag = flagField(*this, index))
        *flag = value;
    UpdateLayout();
}

bool TExeButton::Flag(int index) const {
    const bool* flag = flagField(*this, index);
    // An index naming no flag reads as false.
    return flag != nullptr && *flag;
}

void TExeButton::UpdateLayout() {
    // With Auto set, a large icon with both label and icon shown gives a 40 by 104 button: 32 + 8
    // high, and 40 + 64 wide.
    m_iconSize = m_largeIconShown ? 32 : 16;
    if (m_auto)
        resize(exeButtonSize(m_iconSize, m_showLabel, m_showIcon));
    repaint();
}

void TExeButton::Launch() {
    // Only with RunLink clear is a launcher run as a launcher; otherwise the launcher file itself
    // goes to the desktop, together with its folder.
    if (m_fileExt == QLatin1String(".DESKTOP") && !RunLink)
        launchDesktopFile(m_fileName, {});
    else
        openWithDesktop(m_fileName, m_filePath);
}

void TExeButton::click() {
    // The launch happens before OnClick is emitted.
    if (m_autoRun)
        Launch();
    emit OnClick();
}

void TExeButton::keyPressEvent(QKeyEvent* event) {
    // Keys that do not press the button keep QWidget's default handling.
    if (!pressesButton(*event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    click();
}

void TExeButton::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    // The right button changes neither the pressed look nor launches or clicks.
    if (event->button() == Qt::RightButton)
        return;
    // With Latch each press toggles the pressed state; without it a press always sets it and the
    // release clears it.
    m_down = Latch ? !m_down : true;
    repaint();
}

void TExeButton::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton)
        return;
    if (!Latch)
        m_down = false;
    repaint();
    const QPoint at = event->position().toPoint();
    // Strictly inside: the left column and the top row do not count.
    const bool inside = at.x() > 0 && at.x() < width() && at.y() > 0 && at.y() < height();
    // Launching uses the strict test but OnClick uses rect(), so a left release at (0, 5) emits
    // OnClick without launching. A middle-button release inside can launch but never emits
    // OnClick.
    if (inside && m_autoRun)
        Launch();
    if (event->button() == Qt::LeftButton && rect().contains(at))
        emit OnClick();
}

void TExeButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A pressed button swaps the light and dark edges, so the bevel looks sunk.
    if (m_border || m_down) {
        const QColor light = resolveColor(cl3DLight, palette());
        const QColor dark = resolveColor(cl3DDkShadow, palette());
        drawBevelFrame(painter, size(), m_down ? dark : light, m_down ? light : dark);
    }
    if (m_showLabel && !m_caption.isEmpty())
        paintLabel(painter);
    if (m_showIcon) {
        const QRect place(kIconLeft, kIconTop, m_iconSize, m_iconSize);
        if (m_largeIconShown)
            m_largeIcon.paint(&painter, place);
        else
            painter.drawPixmap(place, m_smallIcon);
    }
    paintFocusFrame(painter, *this);
}

void TExeButton::paintLabel(QPainter& painter) {
    const QFontMetrics metrics(font());
    // Room is the width less 4 pixels of margin on each side and less the icon's width. For
    // example, width 104 with a 32 icon leaves 64.
    const int room = width() - 8 - (m_showIcon ? m_iconSize : 0);
    const int y = (height() - metrics.height()) / 2;
    // x centres the caption in the room and is clamped at 0 when the caption is wider, so a long
    // caption is shortened to fit what is left.
    const int x = std::max(0, (room - metrics.horizontalAdvance(m_caption)) / 2);
    const QString text = shortenedLabel(
        m_caption, room - x, [&](const QString& t) { return metrics.horizontalAdvance(t); });
    painter.setPen(resolveColor(clWindowText, palette()));
    painter.drawText(QRect(x + 4 + (m_showIcon ? m_iconSize : 0), y, room, metrics.height()),
                     Qt::AlignLeft | Qt::AlignTop, text);
}
