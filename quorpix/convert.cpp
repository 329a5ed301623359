/*
 * Carries out the module's operations: checking whether a file is a picture, loading one through
 * the format table, converting between formats and wrapping caller-owned pixels for saving. A
 * conversion first checks its arguments and then reads the whole source. It picks the format from
 * the content, or uses BMP alone when asked, decodes, optionally turns the picture grey and hands
 * it to the writer for the format code. A failure returns false with a reason, prefixed by the
 * path where there is one.
 */
#include "quorpix/convert.h"
#include "quorpix/caps.h"

#include "quorpix/filebuffer.h"
#include "quorpix/formats.h"
#include "quorpix/pixelops.h"

namespace quorpix {

namespace {

// Enough for every header but a JPEG's behind large metadata, which gets the longer probe:
// reading the whole megabyte for every file cost a thumbnail a millisecond.
constexpr std::uint64_t kShortProbeBytes = std::uint64_t{64} << 10;
// Enough for any BMP header and the JPEG headers of photos with large metadata.
constexpr std::uint64_t kProbeBytes = std::uint64_t{1} << 20;

// fileSize is set once the file is found to be regular, even when no format matches the head. This
// lets the caller decide on a second, longer probe.
bool probedAs(const std::string& path, std::uint64_t bytes, std::uint64_t& fileSize) {
    Buffer head;
    return readFileHead(path, bytes, head, fileSize) && formatOf(head.bytes(), fileSize);
}

// Always returns false, so callers can return fail(...) directly.
bool fail(std::string* error, const std::string& reason) {
    if (error)
        *error = reason;
    return false;
}

bool validArguments(const Conversion& conversion, std::string* error) {
    if (!writableFormat(conversion.format))
        return fail(error, "no format to write has code " + std::to_string(conversion.format));
    if (conversion.quality < 1 || conversion.quality > 100)
        return fail(error, "quality must be 1 to 100");
    if (conversion.jpegScale < 0 || conversion.jpegScale > 3)
        return fail(error, "scale must be 0 to 3");
    return true;
}

} // namespace

// A file of at most 64 KB is settled by the first probe. Only a longer file whose head did not
// match is read again, up to 1 MB. If the first read fails before fileSize is set, it stays 0 and
// the second probe is skipped.
bool isValidPicture(const std::string& path) {
    std::uint64_t fileSize = 0;
    return probedAs(path, kShortProbeBytes, fileSize) ||
           (fileSize > kShortProbeBytes && probedAs(path, kProbeBytes, fileSize));
}

bool loadPicture(const std::string& path, int jpegScale, bool bmpOnly, Picture& picture,
                 std::string* error) {
    Buffer file;
    std::string reason;
    if (!readWholeFile(path, file, &reason))
        return fail(error, path + ": " + reason);
    const Format* format =
        bmpOnly ? formatByCode(QUORPIX_FORMAT_BMP) : formatOf(file.bytes(), file.size());
    if (!format)
        return fail(error, path + ": not a picture we read");
    // The buffer is moved in because the picture may keep it and point into it.
    if (!format->load(std::move(file), LoadOptions{jpegScale}, picture))
        return fail(error, path + ": damaged or unsupported " + format->description + " picture");
    return true;
}

bool convertPicture(const std::string& source, const std::string& destination,
                    const Conversion& conversion, std::string* error) {
    Picture picture;
    if (!validArguments(conversion, error) ||
        !loadPicture(source, conversion.jpegScale, conversion.bmpSourceOnly, picture, error))
        return false;
    if (conversion.colour == Colour::Grey) {
        makeBgr(picture);
        makeGrey(picture);
    }
    return savePicture(picture, destination, conversion.format, conversion.quality, error);
}

bool savePicture(Picture& picture, const std::string& destination, int format, int quality,
                 std::string* error) {
    // Only format and quality are checked here; jpegScale keeps its default of 0, which passes.
    // Because validArguments succeeded, writableFormat(format) below is not null.
    if (!validArguments({.format = format, .quality = quality}, error))
        return false;
    std::string reason;
    if (!writableFormat(format)->save(picture, destination, quality, &reason))
        return fail(error, reason.empty() ? "cannot write " + destination : reason);
    return true;
}

bool wrapPixels(void* pixels, int width, int height, int stride, int pixelLayout, Picture& picture,
                std::string* error) {
    PixelOrder order;
    switch (pixelLayout) {
    case QUORPIX_PIXELS_BGRX:
        order = PixelOrder::Bgrx;
        break;
    case QUORPIX_PIXELS_RGBX:
        order = PixelOrder::Rgbx;
        break;
    case QUORPIX_PIXELS_BGR:
        order = PixelOrder::Bgr;
        break;
    default:
        return fail(error, "no pixel layout has code " + std::to_string(pixelLayout));
    }
    if (pixels == nullptr || width < 1 || height < 1 ||
        !withinCaps(width, height, bytesPerPixel(order)))
        return fail(error, "no picture of " + std::to_string(width) + " x " +
                               std::to_string(height) + " pixels can be written");
    // The stride must hold one full row. For example, with 4 bytes a pixel, a width of 100 needs a
    // stride of at least 400.
    if (stride < width * bytesPerPixel(order))
        return fail(error, "rows of " + std::to_string(stride) + " bytes are too short for " +
                               std::to_string(width) + " pixels");
    picture.width = width;
    picture.height = height;
    picture.order = order;
    // The picture points at the caller's pixels, top row first, instead of copying them. The
    // caller's memory must therefore outlive the save.
    picture.firstRow = static_cast<std::uint8_t*>(pixels);
    picture.pitch = stride;
    picture.bottomUp = false;
    return true;
}

} // namespace quorpix
