#include "bench/grabwork.h"
#include "app/grabfile.h"
#include "bench/stopwatch.h"

namespace {

double writeGrab(const QImage& picture, const QString& folder, GrabFormat format, int quality) {
    const auto start = Clock::now();
    const GrabOutcome outcome = writeGrabFile(picture, {folder, "grab_", 0, format, quality});
    if (!outcome.written())
        qFatal("%s: %s", qPrintable(outcome.error), qPrintable(outcome.reason));
    return secondsSince(start);
}

} // namespace

double writeJpegGrab(const QImage& picture, const QString& folder, int quality) {
    return writeGrab(picture, folder, GrabFormat::Jpeg, quality);
}

double writePngGrab(const QImage& picture, const QString& folder) {
    return writeGrab(picture, folder, GrabFormat::Png, 0);
}
