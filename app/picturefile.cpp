/*
 * Turns a clipboard picture into opaque pixels in the byte order a caller needs, and writes such
 * pixels as a BMP; savePictureAsBmp builds on flattenedOnWhite for its 24-bit B,G,R rows.
 */
#include "app/picturefile.h"
#include "imagelib/quorpixpath.h"
#include "quorpix/bmp/bmpwrite.h"

#include <QPainter>

QImage flattenedOnWhite(const QImage& picture, BmpDepth depth) {
    // Format_RGB32 is B,G,R,0xFF in memory on little-endian machines: a 32-bit BMP row as is.
    const QImage::Format format =
        depth == BmpDepth::Bits32 ? QImage::Format_RGB32 : QImage::Format_BGR888;
    // A picture without alpha is only converted; one with alpha is painted over white first, so
    // pure red at half opacity ends near 255,128,128.
    if (!picture.hasAlphaChannel())
        return picture.convertToFormat(format);
    QImage opaque(picture.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, picture);
    painter.end();
    return opaque.convertToFormat(format);
}

bool savePictureAsBmp(const QImage& picture, const QString& fileName, QString* reason) {
    const QImage pixels = flattenedOnWhite(picture, BmpDepth::Bits24);
    const quorpix::BgrImageView view{pixels.width(), pixels.height(), pixels.bytesPerLine(),
                                     pixels.constBits(), pixels.depth() / 8};
    std::string why;
    if (quorpix::writeBmp(std::string(QuorpixPath(fileName)), view, &why))
        return true;
    *reason = QString::fromLocal8Bit(why);
    return false;
}
