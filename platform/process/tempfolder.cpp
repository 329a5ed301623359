/*
 * Takes the temporary folder from the first non-empty one of TEMP, TMP and TMPDIR, and creates
 * uniquely named files there that stay after their QTemporaryFile is gone.
 */
#include "platform/process/tempfolder.h"

#include <QTemporaryFile>

QString tempFolder() {
    for (const char* variable : {"TEMP", "TMP", "TMPDIR"}) {
        const QString folder = qEnvironmentVariable(variable);
        if (!folder.isEmpty())
            return folder;
    }
    return QStringLiteral("/tmp");
}

QString makeTemporaryFile(const QString& suffix) {
    QTemporaryFile file(tempFolder() + QStringLiteral("/clipstash-XXXXXX") + suffix);
    file.setAutoRemove(false);
    return file.open() ? file.fileName() : QString();
}
