#include "app/grabfile.h"
#include "app/picturefile.h"
#include "imagelib/quorpix.h"
#include "imagelib/quorpixpath.h"

namespace {
// PNG is lossless: quorpix ignores the quality, but still wants a valid one.
constexpr int kPngQuality = 100;

// JPEG and PNG: the opaque pixels handed to the image library as they lie in memory.
bool encodeFromMemory(const QImage& picture, const GrabRequest& request, const QString& fileName,
                      QString* reason) {
    QImage pixels = flattenedOnWhite(picture, BmpDepth::Bits32); // B,G,R,X in memory
    const bool jpeg = request.format == GrabFormat::Jpeg;
    if (quorpixLowByteSucceeded(_pixelstoanys(pixels.bits(), pixels.width(), pixels.height(),
                                              static_cast<int>(pixels.bytesPerLine()),
                                              QUORPIX_PIXELS_BGRX, QuorpixPath(fileName),
                                              jpeg ? QUORPIX_FORMAT_JPEG : QUORPIX_FORMAT_PNG,
                                              jpeg ? request.jpegQuality : kPngQuality)))
        return true;
    *reason = QString::fromUtf8(_Pic_LastError());
    return false;
}
} // namespace

GrabOutcome writeGrabFile(const QImage& picture, const GrabRequest& request) {
    GrabOutcome outcome;
    outcome.fileName = composeGrabName(request.folderText, request.prefix, request.number,
                                       grabExtension(request.format));
    const bool written =
        request.format == GrabFormat::Bmp
            ? savePictureAsBmp(picture, outcome.fileName, &outcome.reason)
            : encodeFromMemory(picture, request, outcome.fileName, &outcome.reason);
    if (!written)
        outcome.error = QStringLiteral("Cannot create file %1").arg(outcome.fileName);
    return outcome;
}
