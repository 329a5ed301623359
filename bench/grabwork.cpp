#include "bench/grabwork.h"
#include "app/picturefile.h"
#include "bench/stopwatch.h"
#include "imagelib/quorpix.h"
#include "imagelib/quorpixpath.h"

#include <QFile>

namespace {

double writeConvertedGrab(const QImage& picture, const QString& folder, int format,
                          const char* extension, int quality) {
    static unsigned char block[QUORPIX_WORK_BLOCK_SIZE];
    const QString bmp = folder + "/grab_000.bmp";
    const QString grab = folder + "/grab_000" + extension;
    const auto start = Clock::now();
    savePictureAsBmp(picture, bmp, BmpDepth::Bits32);
    _bmptoanys(QuorpixPath(bmp), QuorpixPath(grab), block, format, quality);
    QFile::remove(bmp);
    return secondsSince(start);
}

} // namespace

double writeJpegGrab(const QImage& picture, const QString& folder, int quality) {
    return writeConvertedGrab(picture, folder, QUORPIX_FORMAT_JPEG, ".jpg", quality);
}

double writePngGrab(const QImage& picture, const QString& folder) {
    return writeConvertedGrab(picture, folder, QUORPIX_FORMAT_PNG, ".png", 100);
}
