#include "capture/storeclearing.h"

#include <QFile>

namespace {
// The largest range the grab writer can number: 000 to 998.
constexpr int kClearedNumbers = 999;
} // namespace

void deleteGrabs(const GrabStore& store) {
    const QStringList extensions = grabExtensions();
    for (int number = 0; number < kClearedNumbers; ++number)
        for (const QString& extension : extensions)
            QFile::remove(composeGrabName(store.folderText, store.prefix, number, extension));
}
