/*
 * Decodes a BMP's RLE4 or RLE8 pixel stream into the picture's B,G,R rows. RleDecoder reads the
 * stream two bytes at a time: a nonzero first byte repeats a value. A zero first byte starts an
 * escape for end of line, end of picture, a delta move or a literal run. Rows are filled in the
 * order the file stores them, and each pixel is bounds-checked before it is written.
 */
#include "quorpix/bmprle.h"

#include <cstring>

namespace quorpix {

namespace {

constexpr std::uint8_t kEndOfLine = 0;
constexpr std::uint8_t kEndOfPicture = 1;
constexpr std::uint8_t kDelta = 2;

class RleDecoder {
public:
    RleDecoder(std::span<const std::uint8_t> stream, bool fourBits, const BmpPalette& palette,
               Picture& picture)
        : m_in(stream), m_fourBits(fourBits), m_palette(palette), m_picture(picture) {}

    bool run() {
        while (m_pos + 2 <= m_in.size()) {
            const std::uint8_t count = m_in[m_pos], value = m_in[m_pos + 1];
            m_pos += 2;
            if (count > 0) {
                if (!repeat(count, value))
                    return false;
            } else if (value == kEndOfPicture) {
                return true;
            } else if (!escape(value)) {
                return false;
            }
        }
        return false; // the stream ended without its end-of-picture code
    }

private:
    // count pixels of one byte: one index, or two alternating 4-bit ones.
    bool repeat(int count, std::uint8_t value) {
        for (int i = 0; i < count; ++i) {
            // In 4-bit mode the two nibbles alternate, high first: count 3 with value 0x12 gives
            // indices 1, 2, 1.
            const int index = m_fourBits ? (i % 2 == 0 ? value >> 4 : value & 0x0F) : value;
            if (!put(index))
                return false;
        }
        return true;
    }

    bool escape(std::uint8_t code) {
        if (code == kEndOfLine) {
            m_x = 0;
            ++m_y;
            return true;
        }
        if (code == kDelta) {
            if (m_pos + 2 > m_in.size())
                return false;
            m_x += m_in[m_pos];
            m_y += m_in[m_pos + 1];
            m_pos += 2;
            // A delta may land exactly on the right or bottom edge; only a later put rejects that
            // position.
            return m_x <= m_picture.width && m_y <= m_picture.height;
        }
        return literal(code);
    }

    // count indices stored as they are, padded to a 16-bit boundary.
    bool literal(int count) {
        // 4-bit literals pack two indices a byte, rounded up.
        const std::size_t bytes = m_fourBits ? (count + 1) / 2 : count;
        if (m_pos + bytes > m_in.size())
            return false;
        for (int i = 0; i < count; ++i) {
            const std::uint8_t byte = m_in[m_pos + (m_fourBits ? i / 2 : i)];
            if (!put(m_fourBits ? (i % 2 == 0 ? byte >> 4 : byte & 0x0F) : byte))
                return false;
        }
        // Literal data is padded to an even byte count: an RLE4 run of 5 takes 3 bytes and
        // advances 4.
        m_pos += (bytes + 1) & ~std::size_t{1};
        return true;
    }

    bool put(int index) {
        // An index past a row's end fails rather than spilling into the next row.
        if (m_x >= m_picture.width || m_y >= m_picture.height)
            return false;
        return m_palette.put(index, m_picture.row(m_y) + 3 * m_x++);
    }

    std::span<const std::uint8_t> m_in;
    std::size_t m_pos = 0;
    bool m_fourBits;
    const BmpPalette& m_palette;
    Picture& m_picture;
    int m_x = 0;
    int m_y = 0;
};

} // namespace

bool decodeBmpRle(std::span<const std::uint8_t> stream, bool fourBits, const BmpPalette& palette,
                  Picture& picture) {
    picture.allocateBgr();
    // Zeroed first because deltas and early line ends leave pixels the stream never writes.
    std::memset(picture.firstRow, 0,
                static_cast<std::size_t>(picture.pitch) * static_cast<std::size_t>(picture.height));
    return RleDecoder(stream, fourBits, palette, picture).run();
}

} // namespace quorpix
