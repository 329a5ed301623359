// Decoding a JPEG a few rows at a time, for pictures placed row by row into a buffer of
// another shape (turned upright), so no second full picture is ever held.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace quorpix {

// Receives decoded row y (top row 0) as B,G,R pixels; the row is gone after the call.
using RowSink = std::function<void(const std::uint8_t* bgr, int y)>;

// Decodes at 1 / scaleDenominator (1, 2, 4 or 8), CMYK and YCCK files laid out as B,G,R like
// the rest. Fails as TurboJPEG does with our flags: on a warning (damaged data) and on a
// progressive file of more than 500 scans.
bool decodeJpegRows(std::span<const std::uint8_t> data, int scaleDenominator, const RowSink& sink);

} // namespace quorpix
