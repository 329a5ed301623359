#include "capture/grabwriter.h"
#include "imagelib/quorpix.h"
#include "imagelib/quorpixlibrary.h"
#include "imagelib/quorpixpath.h"

#include <QPainter>

namespace {
// PNG is lossless and BMP has no quality: quorpix ignores it then, but still wants a valid one.
constexpr int kUnusedQuality = 100;

int formatCode(GrabFormat format) {
    switch (format) {
    case GrabFormat::Jpeg:
        return QUORPIX_FORMAT_JPEG;
    case GrabFormat::Png:
        return QUORPIX_FORMAT_PNG;
    case GrabFormat::Bmp:
        break;
    }
    return QUORPIX_FORMAT_BMP;
}

// Opaque pixels in a layout the library takes as they lie: B,G,R,X (Format_RGB32 on
// little-endian machines, the way a screen picture lies) or R,G,B,X, as the library decodes
// them. Transparent parts are laid onto white, as a pasted picture shows on paper, instead of
// turning black.
QImage opaqueOnWhite(const QImage& picture) {
    if (picture.format() == QImage::Format_RGBX8888)
        return picture;
    if (!picture.hasAlphaChannel())
        return picture.convertToFormat(QImage::Format_RGB32);
    QImage opaque(picture.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, picture);
    return opaque;
}

bool encodeFromMemory(const QImage& picture, const GrabRequest& request, const QString& fileName,
                      QString* reason) {
    const ResidentQuorpix* quorpix = residentQuorpix(reason);
    if (quorpix == nullptr)
        return false;
    QImage pixels = opaqueOnWhite(picture);
    const bool jpeg = request.format == GrabFormat::Jpeg;
    // The JPEG encoder only reads the pixels, so the picture shown meanwhile needs no copy of
    // its own; the other formats rearrange them.
    uchar* bits = jpeg ? const_cast<uchar*>(pixels.constBits()) : pixels.bits();
    if (quorpixLowByteSucceeded(quorpix->pixelsToAny(
            bits, pixels.width(), pixels.height(), static_cast<int>(pixels.bytesPerLine()),
            pixels.format() == QImage::Format_RGBX8888 ? QUORPIX_PIXELS_RGBX : QUORPIX_PIXELS_BGRX,
            QuorpixPath(fileName), formatCode(request.format),
            jpeg ? request.jpegQuality : kUnusedQuality)))
        return true;
    *reason = QString::fromUtf8(quorpix->lastError());
    return false;
}
} // namespace

QString grabFileName(const GrabRequest& request) {
    return composeGrabName(request.store.folderText, request.store.prefix, request.number,
                           grabExtension(request.format));
}

GrabOutcome unwrittenGrab(const GrabRequest& request, const QString& reason) {
    const QString fileName = grabFileName(request);
    return {fileName, QStringLiteral("Cannot create file %1").arg(fileName), reason};
}

GrabOutcome writeGrabFile(const QImage& picture, const GrabRequest& request) {
    const QString fileName = grabFileName(request);
    QString reason;
    if (!encodeFromMemory(picture, request, fileName, &reason))
        return unwrittenGrab(request, reason);
    return {fileName, QString(), QString()};
}
