/*
 * Lists m_directory's files that match m_masks, hidden ones included, and rebuilds the list
 * through reread on each setMask, setDirectory or Update. OnChange comes from the list's own
 * selection changes, and from reread only when the selected path differs afterwards, since the
 * rebuild runs with signals blocked.
 */
#include "platform/classlib/filelistbox.h"
#include "platform/classlib/pathparts.h"

#include <QDir>
#include <QIcon>
#include <QScrollBar>
#include <QSignalBlocker>

TFileListBox::TFileListBox(QWidget* parent) : TChooserList(parent) {
    setItemHeight(13);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemSelectionChanged, this, &TFileListBox::OnChange);
    connect(this, &TChooserList::itemChosen, this, &TFileListBox::OnDblClick);
}

void TFileListBox::setMask(const QString& mask) {
    m_masks = mask.split(u';', Qt::SkipEmptyParts);
    Update();
}

void TFileListBox::setDirectory(const QString& folder) {
    m_directory = folder;
    reread(QString());
}

void TFileListBox::Update() {
    const QListWidgetItem* selected = currentItem();
    // Only a current row that is also selected is carried over, matched by its name.
    reread(selected != nullptr && selected->isSelected() ? selected->text() : QString());
}

void TFileListBox::reread(const QString& selectedName) {
    const QString selectedBefore = FileName();
    {
        const QSignalBlocker quiet(this);
        // Read before clear and put back after the new rows, so a relisted folder stays scrolled
        // where it was.
        const int scrolledTo = verticalScrollBar()->value();
        clear();
        if (!m_directory.isEmpty()) {
            const QDir dir(m_directory);
            // Hidden files too: a prefix starting with "." still names grabs the user made.
            const QStringList names =
                dir.entryList(m_masks, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
            for (const QString& name : names) {
                QListWidgetItem* item = addRow(QIcon(), name);
                if (name == selectedName)
                    setCurrentItem(item);
            }
        }
        verticalScrollBar()->setValue(scrolledTo);
    }
    if (FileName() != selectedBefore)
        emit OnChange();
}

QString TFileListBox::FileName() const {
    const QListWidgetItem* item = currentItem();
    // A current row that is not selected counts as no file.
    if (item == nullptr || !item->isSelected())
        return QString();
    return joinFolderAndName(m_directory, item->text());
}
