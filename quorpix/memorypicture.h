// Pictures handed over in memory rather than as files: a clipboard's bytes, decoded into pixels
// a caller's image type takes without another copy.
#pragma once

#include "quorpix/picture.h"

#include <cstdint>
#include <span>
#include <string>

namespace quorpix {

// The size the picture's header gives, whatever our caps say, so a caller can name a picture
// too large to decode. PNG, BMP, JPEG, GIF and WebP tell it; other formats do not.
bool headerSize(std::span<const std::uint8_t> bytes, int& width, int& height);

// Decodes bytes of any format we read, within our caps, into top-down rows of four-byte pixels
// (Bgrx or Rgbx) whose fourth byte is 255. error (if given) receives the reason it could not.
bool decodeInMemory(std::span<const std::uint8_t> bytes, Picture& picture, std::string* error);

} // namespace quorpix
