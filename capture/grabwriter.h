// One grab file from a clipboard picture, written atomically in the grab's format straight
// from the pixels in memory: the one grab writer the tick, the tests and the benchmarks call.
#pragma once

#include "capture/grabnames.h"

#include <QImage>
#include <QString>

// Where and how a grab is written: a plain value, free of the window.
struct GrabRequest {
    GrabStore store;
    int number = 0;
    GrabFormat format = GrabFormat::Bmp;
    int jpegQuality = 90;
};

// The grab file, and why it could not be written (both empty when it was).
struct GrabOutcome {
    QString fileName;
    QString error;  // "Cannot create file <name>"
    QString reason; // what the system or the image library said
    bool written() const { return error.isEmpty(); }
};

// The file a request names.
QString grabFileName(const GrabRequest& request);

// The outcome of a request that could not be written, for this reason.
GrabOutcome unwrittenGrab(const GrabRequest& request, const QString& reason);

// Transparent parts are laid onto white. Nothing is left behind when the write fails.
GrabOutcome writeGrabFile(const QImage& picture, const GrabRequest& request);
