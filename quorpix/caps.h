// Caps every decoder checks before it allocates, so hostile files cannot make us allocate
// without bound: the published ones (imagelib/quorpixcaps.h) and the budgets behind them.
#pragma once

#include "imagelib/quorpixcaps.h"

#include <algorithm>
#include <cstdint>

namespace quorpix {

// A tiny file must not make us allocate, and write, a huge picture. Any picture may take this
// much memory; beyond it, every byte of the picture must be paid for by the file's own bytes at
// the densest coding its format really achieves. A header that claims more describes pixels
// the file cannot hold: the file is damaged, or built to exhaust memory.
inline constexpr std::uint64_t kFixedPictureBudget = std::uint64_t{64} << 20;

// Stored bytes one compressed byte can stand for at most: deflate's 258-byte matches in as
// little as two bits give 1032:1; 12-bit LZW codes whose strings reach about 4094 bytes, 2730:1.
inline constexpr std::uint64_t kDeflateRatio = 1032;
inline constexpr std::uint64_t kLzwRatio = 2730;

// Picture bytes one file byte can become when a codec packs `ratio` stored bytes into one,
// the stored pixels having storedBits bits and the decoded ones decodedBytes bytes.
inline constexpr std::uint64_t expansionFor(std::uint64_t ratio, std::uint64_t storedBits,
                                            int decodedBytes) {
    const std::uint64_t bits = storedBits > 0 ? storedBits : 1;
    return (ratio * 8 * static_cast<std::uint64_t>(decodedBytes) + bits - 1) / bits;
}

// Each format's densest real coding, as picture bytes per file byte of our decoded pixels.
// BMP: a two-byte run paints up to 255 pixels of 3 bytes.
inline constexpr std::uint64_t kBmpExpansion = 383;
// GIF: one LZW symbol is one pixel, decoded to 3 bytes.
inline constexpr std::uint64_t kGifExpansion = expansionFor(kLzwRatio, 8, 3);
// JPEG (Huffman coded): every 8x8 block costs at least one bit, even in progressive files,
// so a byte holds at most 512 grey pixels of 3 bytes.
inline constexpr std::uint64_t kJpegExpansion = 512 * 3;
// PNM: a raw bitmap packs 8 pixels into a byte.
inline constexpr std::uint64_t kPnmExpansion = 8 * 3;
// TGA: a two-byte run packet repeats one 8-bit pixel up to 128 times; decoded to 4 bytes.
inline constexpr std::uint64_t kTgaExpansion = 64 * 4;
// WebP: a lossless file codes a uniform picture in next to nothing (libwebp writes a one-colour
// 7680x4320 screen in 1328 bytes, 75000:1); this keeps such files and still holds a 40-byte
// file to 5 MB past the fixed budget.
inline constexpr std::uint64_t kWebpExpansion = std::uint64_t{128} << 10;

// Whether a picture of this size, decoded with this many bytes a pixel, fits our caps and the
// budget that fileSize bytes of a format with this expansion earn.
inline constexpr bool withinBudget(std::int64_t width, std::int64_t height, int bytesPerPixel,
                                   std::uint64_t fileSize, std::uint64_t expansion) {
    return withinCaps(width, height, bytesPerPixel) &&
           static_cast<std::uint64_t>(width * height) * bytesPerPixel <=
               kFixedPictureBudget + expansion * std::min(fileSize, kMaxFileBytes);
}

} // namespace quorpix
