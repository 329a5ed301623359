#include "tests/support/testpictures.h"

// Each channel wraps through & 0xff: (x 1, y 2, seed 0) gives qRgb(7, 10, 3).
QRgb patternColour(int x, int y, int seed) {
    return qRgb((x * 7 + seed * 31) & 0xff, (y * 5 + seed * 17) & 0xff, (x + y + seed * 13) & 0xff);
}

QImage patternPicture(int width, int height, int seed) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, patternColour(x, y, seed));
    return picture;
}

QImage grainyPicture(int width, int height) {
    QImage picture = patternPicture(width, height, 9);
    // A fixed start value, so every run produces the same grain.
    quint32 grain = 2463534242u;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            grain ^= grain << 13;
            grain ^= grain >> 17;
            grain ^= grain << 5;
            // Flips at most the two low bits of each colour channel, a change of 0 to 3, and
            // leaves alpha alone.
            row[x] ^= grain & 0x030303;
        }
    }
    return picture;
}

QString savedLargePicture(const QString& folder) {
    const QString file = folder + "/8k.png";
    // For PNG, Qt's quality sets the compression effort only; the pixels are stored losslessly.
    grainyPicture(7680, 4320).save(file, "PNG", 80);
    return file;
}
