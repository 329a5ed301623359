/*
 * Keeps the shown folder in m_directory and rebuilds the whole list from it in fill: the ancestors
 * from the root down with open icons, then the sub-folders one level deeper with closed icons.
 * Choosing a row enters the path stored on it, which moves the process's current folder, relists
 * any linked file list and emits directoryChanged.
 */
#include "platform/classlib/directorylistbox.h"
#include "platform/classlib/apperror.h"
#include "platform/classlib/filelistbox.h"
#include "platform/classlib/pathparts.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QStyle>

namespace {
// Holds each row's absolute path, while the text shows only the last name.
constexpr int kPathRole = Qt::UserRole;
} // namespace

TDirectoryListBox::TDirectoryListBox(QWidget* parent) : TChooserList(parent) {
    connect(this, &TChooserList::itemChosen, this,
            [this](QListWidgetItem* item) { setDirectory(item->data(kPathRole).toString()); });
    // Like any folder browser it opens where the process is.
    m_directory = QDir::currentPath();
    fill();
}

void TDirectoryListBox::setDirectory(const QString& folder) {
    // Relative names resolve against the process's current folder, and '.' and '..' parts are
    // cleaned away.
    const QString path = QDir::cleanPath(QDir(folder).absolutePath());
    const QFileInfo info(path);
    // Entering a folder needs execute permission; m_directory and the rows change only after
    // setCurrent succeeds, so a failure throws with the list untouched.
    if (!info.isDir() || !info.isExecutable() || !QDir::setCurrent(path))
        throw AppError(QStringLiteral("Cannot change to folder %1").arg(folder),
                       info.exists() ? QStringLiteral("Permission denied")
                                     : QStringLiteral("No such folder"));
    m_directory = path;
    fill();
    if (m_fileList != nullptr)
        m_fileList->setDirectory(m_directory);
    emit directoryChanged(m_directory);
}

void TDirectoryListBox::setFileList(TFileListBox* fileList) {
    m_fileList = fileList;
    if (m_fileList != nullptr)
        m_fileList->setDirectory(m_directory);
}

void TDirectoryListBox::fill() {
    const QSignalBlocker quiet(this);
    clear();
    const QStringList chain = folderChain(m_directory);
    for (int depth = 0; depth < chain.size(); ++depth) {
        const QString& path = chain[depth];
        addFolderItem(path, depth == 0 ? path : fileNamePart(path), depth, true);
    }
    // The folder itself, the last ancestor, is current: /home/ann gives rows /, home and ann at
    // depths 0 to 2 with ann current, and its sub-folders at depth 3.
    setCurrentRow(count() - 1);
    const QStringList subFolders =
        QDir(m_directory)
            .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : subFolders)
        addFolderItem(joinFolderAndName(m_directory, name), name, chain.size(), false);
}

void TDirectoryListBox::addFolderItem(const QString& path, const QString& text, int depth,
                                      bool open) {
    // Indenting by depth shows the ancestors as a path, the way folder trees read.
    QListWidgetItem* item =
        addRow(style()->standardIcon(open ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon),
               text, depth);
    item->setData(kPathRole, path);
    item->setData(Qt::ToolTipRole, path);
}
