#include "imagelib/quorpixlibrary.h"

#include <QCoreApplication>
#include <QFile>
#include <dlfcn.h>
#include <mutex>
#include <optional>

QStringList QuorpixLibrary::candidates(const QString& programFolder) {
    return {programFolder + QStringLiteral("/quorpix"),
            programFolder + QStringLiteral("/../lib/clipstash/quorpix"), QStringLiteral("quorpix")};
}

bool QuorpixLibrary::load() {
    if (m_library.isLoaded())
        return true;
    for (const QString& name : candidates(QCoreApplication::applicationDirPath())) {
        m_library.setFileName(name);
        if (m_library.load())
            return true;
    }
    return false;
}

void QuorpixLibrary::unload() {
    if (m_library.isLoaded())
        m_library.unload();
}

namespace {
// The entry points, or the first that `library` lacks.
std::optional<ResidentQuorpix> entriesOf(QuorpixLibrary& library, QString* missing) {
    ResidentQuorpix entries{library.entry<PixelsToAnyFn>("_pixelstoanys"),
                            library.entry<PicLastErrorFn>("_Pic_LastError"),
                            library.entry<WinImageShowFn>("_WinImageShow"),
                            library.entry<PicMemorySizeFn>("_Pic_MemorySize"),
                            library.entry<MemToPixelsFn>("_memtopixels"),
                            library.entry<PicFreePixelsFn>("_Pic_FreePixels")};
    *missing = entries.pixelsToAny == nullptr   ? "_pixelstoanys"
               : entries.lastError == nullptr   ? "_Pic_LastError"
               : entries.show == nullptr        ? "_WinImageShow"
               : entries.memorySize == nullptr  ? "_Pic_MemorySize"
               : entries.memToPixels == nullptr ? "_memtopixels"
               : entries.freePixels == nullptr  ? "_Pic_FreePixels"
                                                : "";
    if (!missing->isEmpty())
        return std::nullopt;
    return entries;
}
} // namespace

const ResidentQuorpix* residentQuorpix(QString* whyNot) {
    static std::mutex looking;
    static std::optional<ResidentQuorpix> resident;
    const std::lock_guard lock(looking);
    if (resident)
        return &*resident;
    QuorpixLibrary library;
    QString problem;
    QString missing;
    if (!library.load()) {
        problem = QStringLiteral("The image library quorpix could not be loaded.");
    } else if (!(resident = entriesOf(library, &missing))) {
        problem = QStringLiteral("The image library %1 lacks its entry point %2.")
                      .arg(library.fileName(), missing);
    } else if (dlopen(QFile::encodeName(library.fileName()).constData(), RTLD_NOW) == nullptr) {
        // A handle of our own keeps the module mapped whatever Qt does with its own: Qt 6.4
        // unloads a library for every QLibrary when any one that loaded it later unloads it.
        resident.reset();
        problem = QStringLiteral("The image library %1 could not be kept loaded: %2")
                      .arg(library.fileName(), QString::fromLocal8Bit(dlerror()));
    }
    // A broken module is not kept: one put back in its place is loaded afresh next time.
    if (whyNot != nullptr)
        *whyNot = problem;
    return resident ? &*resident : nullptr;
}
