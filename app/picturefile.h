// The clipboard picture as opaque pixels, and written as a BMP grab file.
#pragma once

#include <QImage>
#include <QString>

// 24 bits (B,G,R) for a BMP file; 32 bits (B,G,R,X) for pixels handed to the image library,
// since a screen picture's memory is already laid out that way and needs no conversion.
enum class BmpDepth { Bits24, Bits32 };

// The picture as opaque pixels in the depth's byte order: transparent parts are laid onto
// white, as a pasted picture shows on paper, instead of turning black.
QImage flattenedOnWhite(const QImage& picture, BmpDepth depth);

// Writes the picture as a 24-bit BMP, atomically; false, with the reason, when it cannot.
bool savePictureAsBmp(const QImage& picture, const QString& fileName, QString* reason);
