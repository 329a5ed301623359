#include "platform/clipboard/picturedecode.h"
#include "imagelib/quorpixcaps.h"

#include <QBuffer>
#include <QImageReader>
#include <mutex>

namespace {
DecodedPicture tooLarge(const QSize& size) {
    return {DecodedPicture::Outcome::TooLarge, QImage(), size};
}

DecodedPicture checked(const QImage& image) {
    if (image.isNull())
        return {};
    if (!withinGrabCaps(image.size()))
        return tooLarge(image.size());
    return {DecodedPicture::Outcome::Picture, image, image.size()};
}
} // namespace

void allowPicturesWithinCaps() {
    static std::once_flag raised;
    std::call_once(raised, [] {
        constexpr std::uint64_t kWidestQtPixel = 8; // 16-bit RGBA
        constexpr std::uint64_t kMostPixels = quorpix::kMaxPixelBytes / 3;
        constexpr int kLimitMb = static_cast<int>((kMostPixels * kWidestQtPixel >> 20) + 1);
        if (QImageReader::allocationLimit() < kLimitMb)
            QImageReader::setAllocationLimit(kLimitMb);
    });
}

bool withinGrabCaps(const QSize& size) {
    return quorpix::withinCaps(size.width(), size.height());
}

DecodedPicture decodePicture(const FetchedPicture& picture) {
    if (!picture.image.isNull())
        return checked(picture.image);
    QBuffer buffer;
    buffer.setData(picture.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The header alone tells the size: refuse before allocating anything.
    const QSize size = reader.size();
    if (picture.overBudget || (size.isValid() && !withinGrabCaps(size)))
        return tooLarge(size);
    allowPicturesWithinCaps();
    return checked(reader.read());
}
