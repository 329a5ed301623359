/*
 * Reads BMP files. plainBmp24 checks the header with quorpix and takes only the 24-bit BGR layout.
 * It views the stored rows top first, then either averages them into blocks or copies them row by
 * row into a BGR888 image. readBitmapFile maps the file's bytes and falls back to Qt's BMP reader
 * whenever the fast path returns a null image.
 */
#include "components/bitmapfile.h"
#include "components/blockaverage.h"
#include "imagelib/quorpixbmp.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <span>

namespace {
// The stored rows in the order they are shown.
BgrRows shownRows(const std::uint8_t* pixels, const quorpix::BmpInfo& info) {
    // A bottom-up file starts at its last stored row and steps back. With height 3 and pitch 12,
    // the top row is at offset 24 and downPitch is -12.
    const auto pitch = static_cast<std::ptrdiff_t>(info.rowPitch);
    return {info.topDown ? pixels : pixels + (info.height - 1) * pitch,
            info.topDown ? pitch : -pitch, info.width, info.height};
}
} // namespace

QImage plainBmp24(const QByteArray& bytes, const BitmapReduction& reduction) {
    const std::span<const std::uint8_t> file(
        reinterpret_cast<const std::uint8_t*>(bytes.constData()),
        static_cast<std::size_t>(bytes.size()));
    quorpix::BmpInfo info;
    if (!quorpix::parseBmpHeader(file, file.size(), info) ||
        info.layout != quorpix::BmpLayout::Bgr24)
        return QImage();
    const BgrRows rows = shownRows(file.data() + info.pixelOffset, info);
    // Without a reduction, or with a factor below 1, the picture is kept whole.
    const int factor = reduction ? std::max(1, reduction(QSize(info.width, info.height))) : 1;
    if (factor > 1)
        return averagedBlocks(rows, factor);
    QImage picture(info.width, info.height, QImage::Format_BGR888);
    // A null image here means the picture could not be allocated.
    if (picture.isNull())
        return picture;
    // Each copy takes width times 3 bytes, so any row padding counted in the pitch is left behind.
    for (int y = 0; y < info.height; ++y)
        std::memcpy(picture.scanLine(y), rows.topRow + y * rows.downPitch,
                    static_cast<std::size_t>(info.width) * 3);
    return picture;
}

QImage readBitmapFile(const QString& fileName, const BitmapReduction& reduction) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    // Read where the file lies in the page cache, without a copy of its own; unmapped when the
    // file closes.
    const uchar* mapped = file.size() > 0 ? file.map(0, file.size()) : nullptr;
    // Reading the whole file is the fallback for an empty file or one that cannot be mapped.
    const QByteArray bytes = mapped != nullptr
                                 ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapped),
                                                           static_cast<qsizetype>(file.size()))
                                 : file.readAll();
    const QImage fast = plainBmp24(bytes, reduction);
    // The reduction is not applied on Qt's path, so such a picture comes back at full size.
    return fast.isNull() ? QImage::fromData(bytes, "BMP") : fast;
}
