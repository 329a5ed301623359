#include "components/bitmapfile.h"
#include "components/blockaverage.h"
#include "imagelib/quorpixbmp.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <span>
#include <sys/mman.h>

namespace {
// The stored rows in the order they are shown.
BgrRows shownRows(const std::uint8_t* pixels, const quorpix::BmpInfo& info) {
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
    const int factor = reduction ? std::max(1, reduction(QSize(info.width, info.height))) : 1;
    if (factor > 1)
        return averagedBlocks(rows, factor);
    QImage picture(info.width, info.height, QImage::Format_BGR888);
    if (picture.isNull())
        return picture;
    for (int y = 0; y < info.height; ++y)
        std::memcpy(picture.scanLine(y), rows.topRow + y * rows.downPitch,
                    static_cast<std::size_t>(info.width) * 3);
    return picture;
}

namespace {
// A file's bytes where they lie in the page cache, mapped whole at once rather than page by
// page as they are first read; unmapped when it goes.
class MappedFile {
public:
    explicit MappedFile(const QFile& file) : m_size(static_cast<std::size_t>(file.size())) {
        void* start = m_size > 0 ? ::mmap(nullptr, m_size, PROT_READ, MAP_PRIVATE | MAP_POPULATE,
                                          file.handle(), 0)
                                 : MAP_FAILED;
        m_start = start != MAP_FAILED ? start : nullptr;
    }
    ~MappedFile() {
        if (m_start != nullptr)
            ::munmap(m_start, m_size);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // Empty when the file could not be mapped.
    QByteArray bytes() const {
        return m_start != nullptr ? QByteArray::fromRawData(static_cast<const char*>(m_start),
                                                            static_cast<qsizetype>(m_size))
                                  : QByteArray();
    }

private:
    std::size_t m_size;
    void* m_start;
};
} // namespace

QImage readBitmapFile(const QString& fileName, const BitmapReduction& reduction) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    const MappedFile mapped(file);
    const QByteArray bytes = mapped.bytes().isEmpty() ? file.readAll() : mapped.bytes();
    const QImage fast = plainBmp24(bytes, reduction);
    return fast.isNull() ? QImage::fromData(bytes, "BMP") : fast;
}
