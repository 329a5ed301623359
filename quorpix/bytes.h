// Field access for the headers of the formats we read and write.
#pragma once

#include <cstdint>

namespace quorpix {

// Little-endian: p[0] is the low byte. The bytes are promoted to int before shifting, so {0x34,
// 0x12} gives 0x1234.
inline std::uint16_t readLe16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

inline std::uint32_t readLe32(const std::uint8_t* p) {
    // Each byte is widened to 32 bits before its shift, so a top byte of 0x80 or more cannot
    // overflow a signed int.
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

inline std::uint16_t readBe16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] << 8 | p[1]);
}

// Built from two big-endian halves, so {0x12, 0x34, 0x56, 0x78} gives 0x12345678.
inline std::uint32_t readBe32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(readBe16(p)) << 16 | readBe16(p + 2);
}

inline void writeLe16(std::uint8_t* p, std::uint16_t value) {
    p[0] = static_cast<std::uint8_t>(value);
    p[1] = static_cast<std::uint8_t>(value >> 8);
}

inline void writeLe32(std::uint8_t* p, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

} // namespace quorpix
