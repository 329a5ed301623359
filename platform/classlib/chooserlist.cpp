/*
 * A single-selection list whose rows are drawn by RowDelegate with a per-row depth and sized to
 * fit icon and font; itemChosen fires on a double-click or on Return over the selected current
 * row.
 */
#include "platform/classlib/chooserlist.h"
#include "platform/classlib/rowdelegate.h"

#include <QKeyEvent>
#include <QStyleOptionViewItem>
#include <algorithm>

TChooserList::TChooserList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new RowDelegate(this));
    connect(this, &QListWidget::itemDoubleClicked, this, &TChooserList::itemChosen);
}

QListWidgetItem* TChooserList::addRow(const QIcon& icon, const QString& text, int depth) {
    auto* item = new QListWidgetItem(icon, text, this);
    item->setData(RowDelegate::DepthRole, depth);
    item->setSizeHint(QSize(0, rowHeight(!icon.isNull())));
    return item;
}

int TChooserList::rowHeight(bool withIcon) const {
    // The icon size the rows are drawn with: icon themes and larger fonts would otherwise be
    // cut by the designed rows.
    QStyleOptionViewItem row;
    initViewItemOption(&row);
    const int icon = withIcon ? row.decorationSize.height() : 0;
    // The tallest of the designed height, one text line and the icon: 16, 15 and 20 give 20.
    return std::max({m_itemHeight, row.fontMetrics.height(), icon});
}

void TChooserList::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QListWidgetItem* current = currentItem();
    // The keypad modifier is masked off so number-pad Enter counts; any other modifier, or a
    // current row that is not selected, goes to the list's own handling.
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier ||
        current == nullptr || !current->isSelected()) {
        QListWidget::keyPressEvent(event);
        return;
    }
    emit itemChosen(current);
}
