/*
 * Decodes PBM, PGM and PPM files, plain and raw, into a 3-byte B,G,R picture. readHeader drives a
 * PnmScanner through the signature, size and maximum value. Raw data then starts at the scanner's
 * position and is checked to lie within the file, while plain samples keep coming from the same
 * scanner. decode asks for samples row by row, pixel by pixel, channel by channel, which is the
 * file order plain formats need, and maps each through level.
 */
#include "quorpix/pnmread.h"

#include "quorpix/bytes.h"
#include "quorpix/caps.h"

#include <cctype>

namespace quorpix {

namespace {

// Largest maximum value accepted; above 255 a raw sample takes two bytes.
constexpr int kMaxValue = 65535;

// Reads the header's numbers and plain-format samples: whitespace and '#' comments between
// them are skipped.
class PnmScanner {
public:
    // Starts past the two-byte signature ("P1".."P6").
    explicit PnmScanner(std::span<const std::uint8_t> bytes) : m_bytes(bytes), m_pos(2) {}

    // A decimal number of at most limit, or -1.
    std::int64_t number(std::int64_t limit) {
        skipSpace();
        // Stays -1 until a digit is read, so a missing number, such as a letter or the end of the
        // bytes, gives -1.
        std::int64_t value = -1;
        while (m_pos < m_bytes.size() && std::isdigit(m_bytes[m_pos])) {
            value = (value < 0 ? 0 : value) * 10 + (m_bytes[m_pos++] - '0');
            // Checked after each digit, so the value never grows past ten times the limit plus
            // nine; "0012" gives 12.
            if (value > limit)
                return -1;
        }
        return value;
    }

    // One '0' or '1' of a plain bitmap, where digits may run together; -1 at a bad byte.
    int bit() {
        skipSpace();
        return m_pos < m_bytes.size() && (m_bytes[m_pos] == '0' || m_bytes[m_pos] == '1')
                   ? m_bytes[m_pos++] - '0'
                   : -1;
    }

    // Raw data starts after the single whitespace byte that ends the header.
    bool endHeader() {
        // Only one byte is taken: raw data may begin with a whitespace or '#' byte, so skipSpace
        // must not run here.
        if (m_pos >= m_bytes.size() || !std::isspace(m_bytes[m_pos]))
            return false;
        ++m_pos;
        return true;
    }

    std::size_t position() const { return m_pos; }

private:
    void skipSpace() {
        while (m_pos < m_bytes.size() && (std::isspace(m_bytes[m_pos]) || m_bytes[m_pos] == '#')) {
            if (m_bytes[m_pos] == '#')
                while (m_pos < m_bytes.size() && m_bytes[m_pos] != '\n' && m_bytes[m_pos] != '\r')
                    ++m_pos;
            else
                ++m_pos;
        }
    }

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_pos;
};

struct PnmHeader {
    int kind = 0; // the digit of "P1".."P6"
    int width = 0;
    int height = 0;
    int maxValue = 1;
    int channels = 1;
    bool raw = false;
    std::uint64_t rowBytes = 0; // raw formats only
};

bool readHeader(PnmScanner& scanner, std::span<const std::uint8_t> bytes, PnmHeader& header) {
    if (bytes.size() < 3 || bytes[0] != 'P' || bytes[1] < '1' || bytes[1] > '6')
        return false;
    header.kind = bytes[1] - '0';
    header.raw = header.kind >= 4;
    header.channels = header.kind % 3 == 0 ? 3 : 1;
    const std::int64_t width = scanner.number(kMaxDimension);
    const std::int64_t height = scanner.number(kMaxDimension);
    const bool bitmap = header.kind == 1 || header.kind == 4;
    // Bitmaps have no maximum value; a missing or zero maximum fails the check below, as does one
    // over kMaxValue.
    const std::int64_t maxValue = bitmap ? 1 : scanner.number(kMaxValue);
    if (!withinCaps(width, height) || maxValue < 1 || (header.raw && !scanner.endHeader()))
        return false;
    header.width = static_cast<int>(width);
    header.height = static_cast<int>(height);
    header.maxValue = static_cast<int>(maxValue);
    const int sampleBytes = maxValue > 255 ? 2 : 1;
    // Bitmaps pack eight pixels a byte, so width 10 takes 2 bytes; a pixel map 100 wide with
    // maximum 1023 takes 100 * 3 * 2 = 600.
    header.rowBytes = bitmap ? (width + 7) / 8 : width * header.channels * sampleBytes;
    return true;
}

// The whole raw pixel data must be in the file.
bool rawDataFits(const PnmHeader& header, std::size_t start, std::uint64_t fileSize) {
    // start is compared first so fileSize - start cannot wrap; plain formats have no fixed size
    // and always pass.
    return !header.raw ||
           (start <= fileSize && header.rowBytes * header.height <= fileSize - start);
}

// Sample c of pixel (x, y) of the raw data.
int rawSample(const PnmHeader& header, const std::uint8_t* data, int x, int y, int c) {
    const std::uint8_t* row = data + header.rowBytes * y;
    // Raw bitmaps take the high bit first: x = 10 is bit 5 of byte 1.
    if (header.kind == 4)
        return row[x / 8] >> (7 - x % 8) & 1;
    const std::size_t index = static_cast<std::size_t>(x) * header.channels + c;
    return header.maxValue > 255 ? readBe16(row + 2 * index) : row[index];
}

// A sample as an 8-bit level; in bitmaps 1 is black. -1 for a value past the maximum.
int level(const PnmHeader& header, int sample) {
    // Catches the scanner's -1 as well as values over the header's maximum.
    if (sample < 0 || sample > header.maxValue)
        return -1;
    if (header.kind == 1 || header.kind == 4)
        return sample ? 0 : 255;
    // Rounds to nearest: with maximum 1023, sample 512 gives (130560 + 511) / 1023 = 128.
    return (sample * 255 + header.maxValue / 2) / header.maxValue;
}

template <typename Sample> bool decode(const PnmHeader& header, Picture& picture, Sample sample) {
    for (int y = 0; y < header.height; ++y) {
        std::uint8_t* out = picture.row(y);
        for (int x = 0; x < header.width; ++x, out += 3) {
            int levels[3];
            for (int c = 0; c < header.channels; ++c) {
                levels[c] = level(header, sample(x, y, c));
                if (levels[c] < 0)
                    return false;
            }
            const bool grey = header.channels == 1;
            // Samples arrive R,G,B and are written B,G,R; a grey sample fills all three.
            out[0] = static_cast<std::uint8_t>(levels[grey ? 0 : 2]);
            out[1] = static_cast<std::uint8_t>(levels[grey ? 0 : 1]);
            out[2] = static_cast<std::uint8_t>(levels[0]);
        }
    }
    return true;
}

} // namespace

bool probePnm(std::span<const std::uint8_t> head, std::uint64_t fileSize) {
    PnmScanner scanner(head);
    PnmHeader header;
    return readHeader(scanner, head, header) && rawDataFits(header, scanner.position(), fileSize);
}

bool loadPnm(Buffer file, const LoadOptions&, Picture& picture) {
    PnmScanner scanner(file.bytes());
    PnmHeader header;
    if (!readHeader(scanner, file.bytes(), header) ||
        !rawDataFits(header, scanner.position(), file.size()) ||
        !withinBudget(header.width, header.height, 3, file.size(), kPnmExpansion))
        return false;
    picture.width = header.width;
    picture.height = header.height;
    picture.allocateBgr();
    if (header.raw) {
        const std::uint8_t* data = file.data() + scanner.position();
        return decode(header, picture,
                      [&](int x, int y, int c) { return rawSample(header, data, x, y, c); });
    }
    // P1 digits may run together, so they are read one at a time; a P2 or P3 number over maxValue
    // gives -1 and stops decoding.
    if (header.kind == 1)
        return decode(header, picture, [&](int, int, int) { return scanner.bit(); });
    return decode(header, picture,
                  [&](int, int, int) { return static_cast<int>(scanner.number(header.maxValue)); });
}

} // namespace quorpix
