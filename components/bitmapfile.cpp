#include "components/bitmapfile.h"
#include "imagelib/quorpixbmp.h"

#include <QFile>
#include <cstring>
#include <span>

QImage plainBmp24(const QByteArray& bytes) {
    const std::span<const std::uint8_t> file(
        reinterpret_cast<const std::uint8_t*>(bytes.constData()),
        static_cast<std::size_t>(bytes.size()));
    quorpix::BmpInfo info;
    if (!quorpix::parseBmpHeader(file, file.size(), info) ||
        info.layout != quorpix::BmpLayout::Bgr24)
        return QImage();
    QImage picture(info.width, info.height, QImage::Format_BGR888);
    if (picture.isNull())
        return picture;
    const std::uint8_t* pixels = file.data() + info.pixelOffset;
    for (int y = 0; y < info.height; ++y) {
        const int stored = info.topDown ? y : info.height - 1 - y;
        std::memcpy(picture.scanLine(y), pixels + stored * info.rowPitch,
                    static_cast<std::size_t>(info.width) * 3);
    }
    return picture;
}

QImage readBitmapFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    const QByteArray bytes = file.readAll();
    const QImage fast = plainBmp24(bytes);
    return fast.isNull() ? QImage::fromData(bytes, "BMP") : fast;
}
