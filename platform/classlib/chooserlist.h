// The list boxes of the class library: rows of a designed height from which the user chooses
// one, by a double-click or by Return on the current row.
#pragma once

#include <QListWidget>

class QIcon;

class TChooserList : public QListWidget {
    Q_OBJECT
public:
    explicit TChooserList(QWidget* parent = nullptr);

    // Rows are this tall unless the theme's icons or text need more.
    void setItemHeight(int height) { m_itemHeight = height; }

signals:
    // A double-click on a row, or Return or Enter on the current one.
    void itemChosen(QListWidgetItem* item);

protected:
    // A row at the end of the list, at the fitted height, indented by `depth` levels.
    QListWidgetItem* addRow(const QIcon& icon, const QString& text, int depth = 0);
    void keyPressEvent(QKeyEvent* event) override;

private:
    int rowHeight(bool withIcon) const;

    int m_itemHeight = 16;
};
