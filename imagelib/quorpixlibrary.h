// Loads the quorpix module by name: the one way the program reaches it (grab writer, thumbnail,
// graphics dialog), so a missing or incomplete module is reported where it is used instead of
// keeping the program from starting.
#pragma once

#include "imagelib/quorpix.h"

#include <QLibrary>
#include <QStringList>

class QuorpixLibrary {
public:
    // Where "quorpix" is looked for, in order: beside the program, the installed module
    // folder, then the bare name for the system's own search.
    static QStringList candidates(const QString& programFolder);

    QuorpixLibrary() = default;
    ~QuorpixLibrary() { unload(); }
    QuorpixLibrary(const QuorpixLibrary&) = delete;
    QuorpixLibrary& operator=(const QuorpixLibrary&) = delete;

    bool load();
    void unload();
    bool isLoaded() const { return m_library.isLoaded(); }
    QString fileName() const { return m_library.fileName(); }

    // The entry point, or null when it is missing.
    template <typename Function> Function entry(const char* name) {
        return reinterpret_cast<Function>(m_library.resolve(name));
    }

private:
    QLibrary m_library;
};

// The entry points the program calls on the module it keeps loaded: the capture path's, the
// grab writer's and the viewer's.
struct ResidentQuorpix {
    PixelsToAnyFn pixelsToAny = nullptr;
    PicLastErrorFn lastError = nullptr;
    WinImageShowFn show = nullptr;
    PicMemorySizeFn memorySize = nullptr;
    MemToPixelsFn memToPixels = nullptr;
    PicFreePixelsFn freePixels = nullptr;
};

// The module as the program keeps it from its first use to its end, never unloaded: its viewer
// windows live on after the call that opens them, and grabs are written to the last moment.
// Null, with the reason in `whyNot`, where it cannot be loaded or lacks one of the entry points;
// it is looked for again at the next call, so a module put back works without a restart. Safe
// from any thread.
const ResidentQuorpix* residentQuorpix(QString* whyNot = nullptr);
