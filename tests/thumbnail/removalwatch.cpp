#include "tests/thumbnail/removalwatch.h"

#include <QFile>
#include <dlfcn.h>
#include <mutex>
#include <sys/stat.h>

namespace {
std::mutex watchLock;
QByteArray watchedFolder; // empty while no watch is on
std::vector<RemovedFile> removals;

using UnlinkFn = int (*)(const char*);

void noteRemoval(const char* path) {
    const std::lock_guard lock(watchLock);
    const QByteArray name(path);
    if (watchedFolder.isEmpty() || !name.startsWith(watchedFolder))
        return;
    struct stat info = {};
    if (::lstat(path, &info) == 0)
        removals.push_back({QFile::decodeName(name), info.st_mode & 0777});
}
} // namespace

// Stands in front of the C library's unlink for the whole process (Qt's and the module's
// removals included), only to look at the file before the real unlink removes it.
extern "C" __attribute__((visibility("default"))) int unlink(const char* path) {
    static const auto realUnlink = reinterpret_cast<UnlinkFn>(::dlsym(RTLD_NEXT, "unlink"));
    noteRemoval(path);
    return realUnlink(path);
}

RemovalWatch::RemovalWatch(const QString& folder) {
    const std::lock_guard lock(watchLock);
    watchedFolder = QFile::encodeName(folder) + '/';
    removals.clear();
}

RemovalWatch::~RemovalWatch() {
    const std::lock_guard lock(watchLock);
    watchedFolder.clear();
}

std::vector<RemovedFile> RemovalWatch::removed() const {
    const std::lock_guard lock(watchLock);
    return removals;
}

testing::AssertionResult allOwnerOnly(const std::vector<RemovedFile>& removed) {
    if (removed.empty())
        return testing::AssertionFailure() << "no temporary file was seen";
    for (const RemovedFile& file : removed)
        if (file.mode != 0600)
            return testing::AssertionFailure() << file.path.toStdString() << " had mode "
                                               << QString::number(file.mode, 8).toStdString();
    return testing::AssertionSuccess();
}
