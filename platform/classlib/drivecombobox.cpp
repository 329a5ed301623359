/*
 * Lists the mounted volumes with each root path as its item's data, and keeps the shown item on
 * the volume that holds the linked browser's folder. Choosing an item asks the browser to enter
 * that root; the browser's directoryChanged then moves the combo to the matching volume.
 */
#include "platform/classlib/drivecombobox.h"
#include "platform/classlib/directorylistbox.h"

#include <QFileInfo>
#include <QSet>
#include <QSignalBlocker>
#include <QStorageInfo>

bool isPseudoFileSystem(const QByteArray& type) {
    static const QSet<QByteArray> pseudo{
        "proc",       "sysfs",      "devtmpfs",  "devpts",  "cgroup",      "cgroup2",
        "securityfs", "pstore",     "debugfs",   "tracefs", "configfs",    "fusectl",
        "mqueue",     "hugetlbfs",  "bpf",       "autofs",  "binfmt_misc", "efivarfs",
        "nsfs",       "rpc_pipefs", "selinuxfs", "ramfs",   "squashfs"};
    return pseudo.contains(type);
}

int volumeIndexFor(const QStringList& roots, const QString& folder) {
    int best = -1;
    for (int i = 0; i < roots.size(); ++i) {
        const QString& root = roots[i];
        // The root / holds every folder; other roots match whole path segments, so /mnt/data does
        // not hold /mnt/database.
        const bool holds =
            root == QLatin1String("/") || folder == root || folder.startsWith(root + u'/');
        // The longest root wins: with roots / and /home, /home/ann picks /home; with no match the
        // result is -1.
        if (holds && (best < 0 || root.size() > roots[best].size()))
            best = i;
    }
    return best;
}

TDriveComboBox::TDriveComboBox(QWidget* parent) : QComboBox(parent) {
    refreshVolumes();
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (m_dirList == nullptr)
            return;
        const QString folder = m_dirList->Directory();
        // The combo is first set back to the folder the browser is in; when setDirectory throws,
        // it stays on that volume, not the one picked.
        followFolder(folder); // show the volume actually entered if the change fails
        m_dirList->setDirectory(itemData(index).toString());
    });
}

void TDriveComboBox::setDirList(TDirectoryListBox* dirList) {
    m_dirList = dirList;
    connect(m_dirList, &TDirectoryListBox::directoryChanged, this, &TDriveComboBox::followFolder);
    followFolder(m_dirList->Directory());
}

void TDriveComboBox::refreshVolumes() {
    const QSignalBlocker quiet(this);
    clear();
    QSet<QString> seen;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        // Unready volumes, pseudo file systems, roots that are not folders and roots already
        // listed are skipped, so each root appears once.
        if (!volume.isValid() || !volume.isReady() || isPseudoFileSystem(volume.fileSystemType()) ||
            !QFileInfo(root).isDir() || seen.contains(root))
            continue;
        seen.insert(root);
        const QString name = volume.displayName();
        addItem(name == root ? root : QStringLiteral("%1 [%2]").arg(root, name), root);
    }
}

void TDriveComboBox::followFolder(const QString& folder) {
    QStringList roots;
    for (int i = 0; i < count(); ++i)
        roots << itemData(i).toString();
    // Blocked so moving the index emits no signals.
    const QSignalBlocker quiet(this);
    setCurrentIndex(volumeIndexFor(roots, folder));
}
