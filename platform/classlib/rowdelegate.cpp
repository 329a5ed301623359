#include "platform/classlib/rowdelegate.h"

#include <QPainter>

namespace {
// Two blanks a level: the indentation the folder list has always shown.
constexpr int kIndentSpacesPerLevel = 2;
} // namespace

void RowDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const int depth = index.data(DepthRole).toInt();
    option->text.prepend(QString(depth * kIndentSpacesPerLevel, u' '));
}

void RowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    // As the desktop styles do: shown once the keyboard moves the focus, not after a click.
    if (!(option.state & QStyle::State_HasFocus) ||
        !(option.state & QStyle::State_KeyboardFocusChange))
        return;
    // The style's own frame is faint, and lost on the selection colour of the current row.
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    painter->setPen(
        option.palette.color(selected ? QPalette::HighlightedText : QPalette::Highlight));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    painter->restore();
}
