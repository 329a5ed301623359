// How the program's lists draw a row: indented by its depth, and with a focus frame that shows
// on the current row also when it is selected, in any theme.
#pragma once

#include <QStyledItemDelegate>

class RowDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The indentation level of a row, as a folder tree shows depth; its text stays bare, so
    // typing a name finds the row and a screen reader reads the name alone.
    static constexpr int DepthRole = Qt::UserRole + 1;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
