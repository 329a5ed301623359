/*
 * Finds the EXIF orientation of a JPEG. The marker segments before the first scan are walked to
 * find an APP1 segment that starts with "Exif\0\0". The first directory of the TIFF structure
 * after that header is then searched for the orientation tag. TiffReader settles the byte order
 * once in start() and then reads fields at offsets its callers have checked with has(). Anything
 * missing or malformed gives 1, the picture as stored.
 */
#include "quorpix/exif.h"

#include "quorpix/bytes.h"

#include <cstring>

namespace quorpix {

namespace {

constexpr int kAsStored = 1;
constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kShortType = 3;
constexpr std::uint8_t kApp1 = 0xE1;
constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr std::uint8_t kEndOfImage = 0xD9;

// Reads EXIF's TIFF structure in the byte order its header names.
class TiffReader {
public:
    explicit TiffReader(std::span<const std::uint8_t> data) : m_data(data) {}

    bool start() {
        if (m_data.size() < 8 ||
            (std::memcmp(m_data.data(), "II", 2) != 0 && std::memcmp(m_data.data(), "MM", 2) != 0))
            return false;
        // Byte 0 alone decides the byte order because each mark is one letter repeated; the magic
        // 42 is then read in that order.
        m_big = m_data[0] == 'M';
        return u16(2) == 42;
    }

    bool has(std::size_t at, std::size_t length) const {
        // Written as a subtraction so at + length cannot wrap: an offset past the end fails before
        // length is compared.
        return at <= m_data.size() && length <= m_data.size() - at;
    }

    std::uint16_t u16(std::size_t at) const {
        return m_big ? readBe16(&m_data[at]) : readLe16(&m_data[at]);
    }

    std::uint32_t u32(std::size_t at) const {
        return m_big ? readBe32(&m_data[at]) : readLe32(&m_data[at]);
    }

private:
    std::span<const std::uint8_t> m_data;
    bool m_big = false;
};

int orientationIn(std::span<const std::uint8_t> tiff) {
    TiffReader reader(tiff);
    if (!reader.start())
        return kAsStored;
    const std::uint32_t ifd = reader.u32(4);
    if (!reader.has(ifd, 2))
        return kAsStored;
    const int entries = reader.u16(ifd);
    // Each directory entry takes 12 bytes after a 2-byte count. The loop stops at the first entry
    // that does not fit, so a count of 65535 in a short block never reads out of range.
    for (int i = 0; i < entries && reader.has(ifd + 2 + 12 * i, 12); ++i) {
        const std::size_t entry = ifd + 2 + 12 * i;
        if (reader.u16(entry) == kOrientationTag && reader.u16(entry + 2) == kShortType) {
            // A SHORT value sits in the entry's value field at offset 8. Only the first
            // orientation tag of that type counts, and a value outside 1..8 means as stored.
            const int value = reader.u16(entry + 8);
            return value >= 1 && value <= 8 ? value : kAsStored;
        }
    }
    return kAsStored;
}

} // namespace

int jpegOrientation(std::span<const std::uint8_t> jpeg) {
    std::size_t pos = 2; // past the start-of-image marker
    // The walk ends at the first byte that does not start a marker, or at the start of scan or end
    // of image. The pos + 4 test covers the marker bytes and the two length bytes.
    while (pos + 4 <= jpeg.size() && jpeg[pos] == 0xFF) {
        const std::uint8_t marker = jpeg[pos + 1];
        if (marker == kStartOfScan || marker == kEndOfImage)
            break;
        const std::size_t length = readBe16(&jpeg[pos + 2]);
        // The length counts its own two bytes, so a value under 2 is malformed. The whole segment
        // must also lie inside the data.
        if (length < 2 || pos + 2 + length > jpeg.size())
            break;
        const std::span<const std::uint8_t> body = jpeg.subspan(pos + 4, length - 2);
        if (marker == kApp1 && body.size() >= 6 && std::memcmp(body.data(), "Exif\0\0", 6) == 0)
            return orientationIn(body.subspan(6));
        pos += 2 + length;
    }
    return kAsStored;
}

} // namespace quorpix
