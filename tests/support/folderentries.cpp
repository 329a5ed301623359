/*
 * Lists a folder's file names, hidden ones included, sorted by name.
 */
#include "tests/support/folderentries.h"

#include <QDir>

QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}
