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

// Opaque pixels as B,G,R,X in memory (Format_RGB32 on little-endian machines), the way a screen
// picture already lies: transparent parts are laid onto white, as a pasted picture shows on
// paper, instead of turning black.
QImage opaqueOnWhite(const QImage& picture) {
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
    if (quorpixLowByteSucceeded(quorpix->pixelsToAny(
            pixels.bits(), pixels.width(), pixels.height(), static_cast<int>(pixels.bytesPerLine()),
            QUORPIX_PIXELS_BGRX, QuorpixPath(fileName), formatCode(request.format),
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

GrabOutcome writeGrabFile(const QImage& picture, const GrabRequest& request) {
    GrabOutcome outcome;
    outcome.fileName = grabFileName(request);
    if (!encodeFromMemory(picture, request, outcome.fileName, &outcome.reason))
        outcome.error = QStringLiteral("Cannot create file %1").arg(outcome.fileName);
    return outcome;
}
