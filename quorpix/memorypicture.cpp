/*
 * Turns a picture's bytes held in memory into top-down four-byte pixel rows, refusing oversized
 * input with a readable reason before decoding. A file-size cap is checked first. Then a size read
 * straight from a PNG, BMP, GIF, JPEG or WebP header lets an oversize picture be named by its
 * dimensions. The format table's probe then picks the decoder, which runs on the caller's bytes
 * without a copy, and the rows are normalised afterwards.
 */
#include "quorpix/memorypicture.h"

#include "quorpix/bytes.h"
#include "quorpix/caps.h"
#include "quorpix/formats.h"
#include "quorpix/tjhandle.h"

#include <cstdlib>
#include <cstring>
#include <webp/decode.h>

namespace quorpix {

namespace {

// Always returns false, so callers can return its result directly.
bool fail(std::string* error, const std::string& reason) {
    if (error)
        *error = reason;
    return false;
}

bool startsWith(std::span<const std::uint8_t> bytes, const char* signature) {
    const std::size_t length = std::strlen(signature);
    return bytes.size() >= length && std::memcmp(bytes.data(), signature, length) == 0;
}

bool sized(std::int64_t w, std::int64_t h, int& width, int& height) {
    // Sides of 0 or below, or past INT32_MAX, count as no size.
    if (w < 1 || h < 1 || w > INT32_MAX || h > INT32_MAX)
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool jpegSize(std::span<const std::uint8_t> bytes, int& width, int& height) {
    const TjHandle decoder(tjInitDecompress());
    int subsampling = 0;
    int colourSpace = 0;
    return decoder &&
           tjDecompressHeader3(decoder.get(), bytes.data(),
                               static_cast<unsigned long>(bytes.size()), &width, &height,
                               &subsampling, &colourSpace) == 0 &&
           width > 0 && height > 0;
}

// The picture rows as the caller's image types take them: a fresh top-down copy of four-byte
// pixels when the decoder left three-byte or bottom-up rows, or kept them in the caller's bytes,
// else the fourth byte set opaque.
void makeTopDownFourBytes(Picture& picture) {
    const bool threeBytes = picture.order == PixelOrder::Bgr;
    // A copy is made for three-byte pixels, for bottom-up rows, and for rows still inside storage
    // the picture does not own.
    if (threeBytes || picture.bottomUp || !picture.storage.owned()) {
        Picture out;
        out.width = picture.width;
        out.height = picture.height;
        out.allocate(threeBytes ? PixelOrder::Bgrx : picture.order);
        const std::size_t inBytes = bytesPerPixel(picture.order);
        for (int y = 0; y < picture.height; ++y) {
            // Reading by shown row turns bottom-up storage top-down during the copy.
            const std::uint8_t* in = picture.shownRow(y);
            std::uint8_t* row = out.row(y);
            for (int x = 0; x < picture.width; ++x, in += inBytes, row += 4) {
                // Only the first three bytes are kept, so Bgr becomes Bgrx, and four-byte pixels
                // keep their order with the fourth byte forced opaque.
                std::memcpy(row, in, 3);
                row[3] = 0xff;
            }
        }
        picture = std::move(out);
        return;
    }
    // The decoder already wrote 255 there, so no pass is needed.
    if (picture.fourthByteOpaque)
        return;
    for (int y = 0; y < picture.height; ++y) {
        std::uint8_t* row = picture.row(y);
        for (int x = 0; x < picture.width; ++x)
            row[4 * x + 3] = 0xff;
    }
}

// Why a picture was refused when its header tells a size past our caps; "" otherwise.
std::string pastCaps(std::span<const std::uint8_t> bytes) {
    int width = 0;
    int height = 0;
    // With no readable size, or a size within caps at four bytes a pixel, this gives "" and leaves
    // any refusal to the decoder.
    if (!headerSize(bytes, width, height) || withinCaps(width, height, 4))
        return "";
    // The >> 20 shift gives whole megabytes, rounded down.
    return std::to_string(width) + " x " + std::to_string(height) + " pixels, past our caps of " +
           std::to_string(kMaxDimension) + " pixels a side and " +
           std::to_string(kMaxPixelBytes >> 20) + " MB of pixels";
}

} // namespace

bool headerSize(std::span<const std::uint8_t> bytes, int& width, int& height) {
    const std::uint8_t* p = bytes.data();
    if (startsWith(bytes, "\x89PNG\r\n\x1a\n") && bytes.size() >= 24)
        return sized(readBe32(p + 16), readBe32(p + 20), width, height);
    if (startsWith(bytes, "BM") && bytes.size() >= 26) {
        if (readLe32(p + 14) == 12) // OS/2's core header: 16-bit sides
            return sized(readLe16(p + 18), readLe16(p + 20), width, height);
        const auto h = static_cast<std::int32_t>(readLe32(p + 22)); // negative: top-down rows
        // llabs of INT32_MIN gives 2^31, which sized refuses.
        return sized(static_cast<std::int32_t>(readLe32(p + 18)), std::llabs(h), width, height);
    }
    if ((startsWith(bytes, "GIF87a") || startsWith(bytes, "GIF89a")) && bytes.size() >= 10)
        return sized(readLe16(p + 6), readLe16(p + 8), width, height);
    if (startsWith(bytes, "\xff\xd8"))
        return jpegSize(bytes, width, height);
    // Bytes not recognised above reach WebP's check, which gives 0 for anything that is not WebP.
    return WebPGetInfo(p, bytes.size(), &width, &height) != 0;
}

bool decodeInMemory(std::span<const std::uint8_t> bytes, Picture& picture, std::string* error) {
    if (bytes.size() > kMaxFileBytes)
        return fail(error, "more than " + std::to_string(kMaxFileBytes >> 20) + " MB");
    // Runs before probing, so a picture that is too large gets its size as the reason instead of a
    // decoder failure.
    const std::string tooLarge = pastCaps(bytes);
    if (!tooLarge.empty())
        return fail(error, tooLarge);
    const Format* format = formatOf(bytes, bytes.size());
    if (!format)
        return fail(error, "not a picture we read");
    // Decoders only read a file's bytes; rows a decoder keeps in them are copied out below.
    if (!format->load(Buffer::borrowed(bytes), LoadOptions{}, picture))
        return fail(error,
                    std::string("damaged or unsupported ") + format->description + " picture");
    // This also copies out rows a decoder left in the borrowed bytes before returning.
    makeTopDownFourBytes(picture);
    return true;
}

} // namespace quorpix
