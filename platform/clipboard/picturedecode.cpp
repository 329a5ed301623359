/*
 * Decodes a fetched picture in one of two ways. A QImage handed over in-process is only checked
 * against the grab caps. Bytes go through the resident image library: first its header, to read
 * the size and refuse an oversized picture before any pixel buffer exists, then a full decode into
 * pixels the library owns. Those pixels are wrapped into a QImage without a copy, and a HeldPixels
 * record hands them back to the library's free function when the last QImage sharing them goes.
 */
#include "platform/clipboard/picturedecode.h"
#include "imagelib/quorpixcaps.h"
#include "imagelib/quorpixlibrary.h"

namespace {
using Outcome = DecodedPicture::Outcome;

DecodedPicture tooLarge(const QSize& size) {
    return {Outcome::TooLarge, QImage(), size, QString()};
}

DecodedPicture checked(const QImage& image) {
    // A null image gets the default outcome, Unreadable, with no reason.
    if (image.isNull())
        return {};
    if (!withinGrabCaps(image.size()))
        return tooLarge(image.size());
    return {Outcome::Picture, image, image.size(), QString()};
}

// The library's pixels, given back to it when the last copy of the image goes.
struct HeldPixels {
    QuorpixPixels pixels;
    PicFreePixelsFn free;
};

void releasePixels(void* held) {
    // held is the record that wrapped() allocated. The library's free function gets its pixels,
    // then the record itself is deleted.
    auto* pixels = static_cast<HeldPixels*>(held);
    pixels->free(&pixels->pixels);
    delete pixels;
}

// The library's rows as they lie, without a copy: B,G,R,X is Qt's RGB32 on little-endian
// machines.
QImage wrapped(const QuorpixPixels& pixels, PicFreePixelsFn free) {
    // Any layout other than R,G,B,X is taken as B,G,R,X.
    const QImage::Format format =
        pixels.pixelLayout == QUORPIX_PIXELS_RGBX ? QImage::Format_RGBX8888 : QImage::Format_RGB32;
    auto* held = new HeldPixels{pixels, free};
    // The library's own stride is used, so rows with padding are read as they lie.
    return QImage(static_cast<uchar*>(pixels.pixels), pixels.width, pixels.height, pixels.stride,
                  format, releasePixels, held);
}

QSize headerSize(const ResidentQuorpix& quorpix, const QByteArray& bytes) {
    int width = 0;
    int height = 0;
    // When the header cannot be read, the size is invalid: decodePicture() then does not refuse on
    // size and goes on to decode.
    if (!quorpixLowByteSucceeded(
            quorpix.memorySize(bytes.constData(), bytes.size(), &width, &height)))
        return {};
    return {width, height};
}
} // namespace

QString tooLargePicture(const QSize& size) {
    // Without a size, the message names the library's file-byte cap in whole megabytes; shifting
    // right by 20 divides by 2^20 and drops any remainder.
    return size.isValid() ? QStringLiteral("%1 x %2 pixels").arg(size.width()).arg(size.height())
                          : QStringLiteral("more than %1 MB").arg(quorpix::kMaxFileBytes >> 20);
}

bool withinGrabCaps(const QSize& size) {
    return quorpix::withinCaps(size.width(), size.height());
}

DecodedPicture decodePicture(const FetchedPicture& picture) {
    // An in-process picture never touches the library, so a missing library does not hold it up.
    if (!picture.image.isNull())
        return checked(picture.image);
    QString whyNot;
    const ResidentQuorpix* quorpix = residentQuorpix(&whyNot);
    if (quorpix == nullptr)
        return {Outcome::NoLibrary, QImage(), QSize(), whyNot};
    // The header alone tells the size: refuse before allocating anything.
    const QSize size = headerSize(*quorpix, picture.bytes);
    // A fetch cut at the byte budget is refused even when its header gave no size; its size is
    // then invalid.
    if (picture.overBudget || (size.isValid() && !withinGrabCaps(size)))
        return tooLarge(size);
    QuorpixPixels pixels{};
    if (!quorpixLowByteSucceeded(
            quorpix->memToPixels(picture.bytes.constData(), picture.bytes.size(), &pixels)))
        return {Outcome::Unreadable, QImage(), size, QString::fromUtf8(quorpix->lastError())};
    // When the header gave no size, this is the first test against the caps.
    return checked(wrapped(pixels, quorpix->freePixels));
}
