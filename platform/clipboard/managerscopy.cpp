#include "platform/clipboard/managerscopy.h"

#include <cstring>

namespace {
constexpr quint64 kPrime1 = 0x9E3779B185EBCA87ull;
constexpr quint64 kPrime2 = 0xC2B2AE3D27D4EB4Full;

quint64 mixedIn(quint64 hash, quint64 word) {
    hash ^= word * kPrime2;
    hash = (hash << 31) | (hash >> 33);
    return hash * kPrime1;
}

// Every bit of the result depends on every bit of the sum.
quint64 avalanche(quint64 hash) {
    hash ^= hash >> 33;
    hash *= kPrime2;
    hash ^= hash >> 29;
    hash *= kPrime1;
    return hash ^ (hash >> 32);
}

// 32-bit pixels hashed as B,G,R,A words: opaque pictures come as RGB32, whose alpha is always
// 0xff, or as R,G,B,X with X 0xff, whose red and blue are swapped back word by word, so the
// same picture hashes alike in each without a copy.
QImage inHashedLayout(const QImage& picture) {
    switch (picture.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_RGBX8888:
        return picture;
    default:
        return picture.convertToFormat(QImage::Format_ARGB32);
    }
}

// Two R,G,B,X pixels as B,G,R,X.
quint64 swappedRedBlue(quint64 pixels) {
    constexpr quint64 kGreenAndX = 0xff00ff00ff00ff00ull;
    constexpr quint64 kLowByte = 0x000000ff000000ffull;
    return (pixels & kGreenAndX) | (pixels >> 16 & kLowByte) | (pixels & kLowByte) << 16;
}
} // namespace

bool isCopyOfLastGrab(const LastGrab& grab, quint64 content, const QImage& picture) {
    // The cheap test first: a fingerprint costs a pass over every pixel.
    return content == grab.content + 1 && !picture.isNull() &&
           pictureFingerprint(picture) == grab.fingerprint;
}

quint64 pictureFingerprint(const QImage& picture) {
    const QImage pixels = inHashedLayout(picture);
    const bool redFirst = pixels.format() == QImage::Format_RGBX8888;
    quint64 hash = mixedIn(mixedIn(kPrime1, static_cast<quint64>(pixels.width())),
                           static_cast<quint64>(pixels.height()));
    const qsizetype rowBytes = qsizetype{pixels.width()} * 4;
    for (int y = 0; y < pixels.height(); ++y) {
        const uchar* row = pixels.constScanLine(y);
        qsizetype at = 0;
        for (; at + 8 <= rowBytes; at += 8) {
            quint64 word;
            std::memcpy(&word, row + at, sizeof word);
            hash = mixedIn(hash, redFirst ? swappedRedBlue(word) : word);
        }
        if (at < rowBytes) { // an odd width leaves one pixel
            quint32 last;
            std::memcpy(&last, row + at, sizeof last);
            hash = mixedIn(hash, redFirst ? swappedRedBlue(last) : last);
        }
    }
    return avalanche(hash);
}

bool isMarkedAsManagersCopy(const QList<QByteArray>& offered) {
    return offered.contains(kManagersCopyMarker);
}
