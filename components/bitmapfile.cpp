#include "components/bitmapfile.h"
#include "imagelib/quorpixbmp.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

namespace {
// The stored row shown y rows from the top.
const std::uint8_t* shownRow(const std::uint8_t* pixels, const quorpix::BmpInfo& info, int y) {
    const int stored = info.topDown ? y : info.height - 1 - y;
    return pixels + stored * info.rowPitch;
}

// Adds a row's levels to the sums; apart, the two never alias, so the loop becomes wide
// additions.
void addLevels(const std::uint8_t* __restrict row, std::uint32_t* __restrict sums,
               std::size_t levels) {
    for (std::size_t i = 0; i < levels; ++i)
        sums[i] += row[i];
}

// Each factor x factor block of B,G,R pixels averaged into one opaque pixel.
QImage averagedBlocks(const std::uint8_t* pixels, const quorpix::BmpInfo& info, int factor) {
    const int width = (info.width + factor - 1) / factor;
    const int height = (info.height + factor - 1) / factor;
    QImage picture(width, height, QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    // Rows are summed level by level first, a loop the compiler turns into wide additions; the
    // columns of each block are summed once per block row.
    const std::size_t levels = static_cast<std::size_t>(info.width) * 3;
    std::vector<std::uint32_t> rowSums(levels);
    std::vector<std::uint32_t> sums(static_cast<std::size_t>(width) * 3);
    for (int row = 0; row < height; ++row) {
        std::fill(rowSums.begin(), rowSums.end(), 0);
        const int firstY = row * factor;
        const int rows = std::min(factor, info.height - firstY);
        for (int y = firstY; y < firstY + rows; ++y)
            addLevels(shownRow(pixels, info, y), rowSums.data(), levels);
        const std::uint32_t* level = rowSums.data();
        for (int column = 0; column < width; ++column) {
            std::uint32_t* sum = &sums[static_cast<std::size_t>(column) * 3];
            sum[0] = sum[1] = sum[2] = 0;
            for (int x = column * factor; x < std::min((column + 1) * factor, info.width);
                 ++x, level += 3) {
                sum[0] += level[0];
                sum[1] += level[1];
                sum[2] += level[2];
            }
        }
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(row));
        for (int column = 0; column < width; ++column) {
            const std::uint32_t count =
                static_cast<std::uint32_t>(rows * std::min(factor, info.width - column * factor));
            const std::uint32_t* sum = &sums[static_cast<std::size_t>(column) * 3];
            const auto level = [count](std::uint32_t total) {
                return static_cast<int>((total + count / 2) / count);
            };
            out[column] = qRgb(level(sum[2]), level(sum[1]), level(sum[0]));
        }
    }
    return picture;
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
    const int factor = reduction ? std::max(1, reduction(QSize(info.width, info.height))) : 1;
    if (factor > 1)
        return averagedBlocks(file.data() + info.pixelOffset, info, factor);
    QImage picture(info.width, info.height, QImage::Format_BGR888);
    if (picture.isNull())
        return picture;
    const std::uint8_t* pixels = file.data() + info.pixelOffset;
    for (int y = 0; y < info.height; ++y)
        std::memcpy(picture.scanLine(y), shownRow(pixels, info, y),
                    static_cast<std::size_t>(info.width) * 3);
    return picture;
}

QImage readBitmapFile(const QString& fileName, const BitmapReduction& reduction) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    // Read where the file lies in the page cache, without a copy of its own.
    const uchar* mapped = file.size() > 0 ? file.map(0, file.size()) : nullptr;
    const QByteArray bytes = mapped != nullptr
                                 ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapped),
                                                           static_cast<qsizetype>(file.size()))
                                 : file.readAll();
    const QImage fast = plainBmp24(bytes, reduction);
    return fast.isNull() ? QImage::fromData(bytes, "BMP") : fast;
}
