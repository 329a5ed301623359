// Damaged and hostile files of every format but BMP (which has its own table): the module
// refuses each with 0 and writes nothing.
#include "tests/quorpix/module.h"
#include "tests/quorpix/testbmp.h"
#include "tests/quorpix/testgif.h"
#include "tests/quorpix/testjpeg.h"
#include "tests/quorpix/testpng.h"
#include "tests/support/casename.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <turbojpeg.h>
#include <webp/encode.h>
#include <zlib.h>

namespace {

// Copies the string's characters into bytes one for one, so text formats such as PNM and
// hand-built GIF headers can be written as literals.
Bytes text(const std::string& content) {
    return Bytes(content.begin(), content.end());
}

// Keeps at most `keep` bytes; a `keep` past the end leaves the file whole, so a cut never makes a
// file longer.
Bytes cut(Bytes file, std::size_t keep) {
    file.resize(std::min(keep, file.size()));
    return file;
}

// Writes the value most significant byte first, the order PNG uses for chunk lengths, sizes and
// checksums; four bytes from `at` must already exist.
void putBe32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// --- PNG

Bytes rgbPng(int width, int height) {
    // An 8-bit RGB picture with three bytes per pixel; every pixel in row y has the level y times
    // 9.
    PngLayout layout{width, height, PNG_COLOR_TYPE_RGB, 8, false, {}, {}, {}, -1};
    for (int y = 0; y < height; ++y)
        layout.rows.push_back(Bytes(3 * width, static_cast<std::uint8_t>(y * 9)));
    return encodePng(layout);
}

// A PNG whose header claims another size, with the header's checksum made right again.
Bytes pngClaiming(std::uint32_t width, std::uint32_t height) {
    // The PNG signature takes 8 bytes and the IHDR chunk's length and type the next 8, so the
    // width sits at 16, the height at 20, and the 13 data bytes end at 28.
    Bytes file = rgbPng(4, 4);
    putBe32(file, 16, width);
    putBe32(file, 20, height);
    // The checksum at 29 covers the chunk type and data, 17 bytes from offset 12. Recomputing it
    // leaves the claimed size as the only fault.
    putBe32(file, 29, static_cast<std::uint32_t>(crc32(0, &file[12], 17)));
    return file;
}

// Pixels using indices 0 to 3 under a palette of two entries. Newer libpng refuses to write
// such a file, so it is written with four entries and the palette chunk is cut to two after.
Bytes pngIndexPastPalette() {
    // At 2 bits a pixel, the row byte 0x1B splits into 00, 01, 10 and 11: indices 0, 1, 2 and 3
    // for the four pixels.
    PngLayout layout{4, 1, PNG_COLOR_TYPE_PALETTE, 2, false, {{0x1B}}, {}, {}, -1};
    layout.palette = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}};
    Bytes file = encodePng(layout);
    const std::string type = "PLTE";
    const auto found = std::search(file.begin(), file.end(), type.begin(), type.end());
    // The chunk's length field lies 4 bytes before its type, and its data starts 4 bytes after it.
    const std::size_t at = static_cast<std::size_t>(found - file.begin()); // the chunk's type
    constexpr std::uint32_t kKeptBytes = 2 * 3;
    // Keeps the first two RGB entries (6 bytes) and removes the last two, data bytes 6 to 11.
    file.erase(file.begin() + static_cast<std::ptrdiff_t>(at + 4 + kKeptBytes),
               file.begin() + static_cast<std::ptrdiff_t>(at + 4 + 4 * 3));
    // The length must drop to 6. The checksum, which now starts right after the kept data, is
    // recomputed over the type plus those 6 bytes, so the short palette is the only fault.
    putBe32(file, at - 4, kKeptBytes);
    putBe32(file, at + 4 + kKeptBytes,
            static_cast<std::uint32_t>(crc32(0, &file[at], 4 + kKeptBytes)));
    return file;
}

// --- GIF

const std::vector<Rgb> kFourColours = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}};

Bytes fourColourGif() {
    // A 4 x 2 frame that uses each of the four colours twice.
    GifFrame frame{0, 0, 4, 2, false, {}, -1, {0, 1, 2, 3, 3, 2, 1, 0}};
    return encodeGif(4, 2, kFourColours, {frame});
}

// The colour map cut to two entries while the pixels still use four.
Bytes gifIndexPastMap() {
    Bytes file = fourColourGif();
    // The low three bits of the packed byte at 10 give the global colour table's size as 2^(n+1)
    // entries. Clearing them declares 2 entries.
    file[10] = static_cast<std::uint8_t>(file[10] & ~0x07);
    // The table follows the 13-byte header. Removing entries 2 and 3 (bytes 19 to 24) makes the
    // file match its declared table while the pixels still use indices 2 and 3.
    file.erase(file.begin() + 13 + 6, file.begin() + 13 + 12);
    return file;
}

// Only the logical screen size at offsets 6 and 8 changes; the frame and its data stay as they
// were.
Bytes gifScreen(std::uint16_t width, std::uint16_t height) {
    Bytes file = fourColourGif();
    put16(file, 6, width);
    put16(file, 8, height);
    return file;
}

// --- TIFF: a small uncompressed one built by hand, so each field can be set at will.

Bytes tinyTiff(std::uint32_t width, std::uint32_t height, std::uint32_t stripOffset) {
    // A little-endian ("II") header with magic 42 and the first directory at offset 8, then that
    // directory's entry count, 9.
    Bytes file = {'I', 'I', 42, 0, 8, 0, 0, 0, 9, 0};
    // The tags, in ascending order: width, height, 8 bits a sample, no compression, RGB, strip
    // offset, 3 samples a pixel, one strip holding every row, and 12 strip bytes (2 x 2 pixels of
    // 3 bytes).
    const std::uint32_t entries[][3] = {{256, 4, width}, {257, 4, height}, {258, 3, 8},
                                        {259, 3, 1},     {262, 3, 2},      {273, 4, stripOffset},
                                        {277, 3, 3},     {278, 4, height}, {279, 4, 12}};
    for (const auto& [tag, type, value] : entries) {
        Bytes entry(12, 0);
        put16(entry, 0, static_cast<std::uint16_t>(tag));
        put16(entry, 2, static_cast<std::uint16_t>(type));
        // Every entry holds a count of one, so its value sits in the entry itself and not at an
        // offset.
        put32(entry, 4, 1);
        put32(entry, 8, value);
        file.insert(file.end(), entry.begin(), entry.end());
    }
    file.insert(file.end(), 4, 0); // no next directory
    // The twelve pixel bytes. They start at kTinyTiffPixels, so a strip offset of that value
    // points at them.
    file.insert(file.end(), 12, 0x80);
    return file;
}

// 8 header bytes, 2 for the count, 9 entries of 12 bytes and a 4-byte next-directory offset: 122.
constexpr std::uint32_t kTinyTiffPixels = 8 + 2 + 9 * 12 + 4;

// --- WebP

Bytes losslessWebp() {
    const std::vector<std::uint8_t> rgba(4 * 8 * 8, 0x7F);
    std::uint8_t* out = nullptr;
    // The stride is 32 bytes, 8 pixels of 4. libwebp allocates the result, which is copied into
    // the file and then released with WebPFree.
    const std::size_t size = WebPEncodeLosslessRGBA(rgba.data(), 8, 8, 32, &out);
    Bytes file(out, out + size);
    WebPFree(out);
    return file;
}

// A lossless WebP whose header claims 16384 x 16384 pixels.
Bytes webpClaimingMaximum() {
    Bytes file = losslessWebp();
    // After the signature byte at 20, the lossless header packs width minus 1 and height minus 1
    // into 14 bits each. 0x3FFF in both fields claims 16384 x 16384.
    const std::uint32_t sizeBits = 0x3FFF | 0x3FFFu << 14;
    // Keeps the word's top four bits (alpha hint and version) and replaces only the 28 size bits.
    put32(file, 21, (get32(file, 21) & ~0x0FFFFFFFu) | sizeBits);
    return file;
}

Bytes damagedWebp() {
    Bytes file = losslessWebp();
    // Bytes 0 to 24 (RIFF header, chunk header, signature and size word) stay intact, so the file
    // still presents as an 8 x 8 lossless WebP. Only the coded data is scrambled.
    for (std::size_t i = 25; i < file.size(); ++i)
        file[i] ^= 0x5A;
    return file;
}

// --- TGA

Bytes tga(std::uint8_t type, std::uint16_t width, std::uint16_t height, std::uint8_t bits,
          const Bytes& body, std::uint8_t mapLength = 0) {
    // An 18-byte header with no ID field and origin 0. A colour map is declared only when
    // mapLength is non-zero; it starts at entry 0 and uses 24 bits an entry.
    Bytes file = {0,    static_cast<std::uint8_t>(mapLength ? 1 : 0),
                  type, 0,
                  0,    mapLength,
                  0,    static_cast<std::uint8_t>(mapLength ? 24 : 0),
                  0,    0,
                  0,    0,
                  0,    0,
                  0,    0,
                  bits, 0};
    put16(file, 12, width);
    put16(file, 14, height);
    // For mapped pictures the body holds the map entries first, then the pixels.
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

Bytes tgaRunPastThePicture() {
    // Type 10 is run-length truecolour. Packet 0x84 has its high bit set, which makes it a run of
    // 4 + 1 = 5 pixels, one more than the 2 x 2 picture holds.
    return tga(10, 2, 2, 24, {0x84, 1, 2, 3});
}

Bytes tgaRunsEndingEarly() {
    // The single run 0x81 covers 2 pixels and then the data ends, 14 pixels short of a 4 x 4
    // picture.
    return tga(10, 4, 4, 24, {0x81, 1, 2, 3});
}

Bytes tgaIndexOutsideTheMap() {
    // The two map entries take the first 6 body bytes. The pixels are indices 0 and 5, and 5 is
    // past the 2-entry map.
    return tga(1, 2, 1, 8, {1, 2, 3, 4, 5, 6, 0, 5}, 2);
}

Bytes tgaMappedWithoutAMap() {
    // Type 1 is colour-mapped, but mapLength 0 leaves the colour map type byte at 0 and gives no
    // map.
    return tga(1, 2, 1, 8, {0, 0});
}

// --- JPEG

Bytes jpegClaiming(std::uint16_t width, std::uint16_t height) {
    Bytes file = encodeJpeg(quadrants(16, 16), TJSAMP_444);
    // The scan starts after the two-byte start marker. The bound i + 9 < size keeps the last
    // written byte, at i + 8, inside the file.
    for (std::size_t i = 2; i + 9 < file.size(); ++i) {
        if (file[i] == 0xFF && file[i + 1] == 0xC0) { // baseline frame header
            // The marker is followed by a 2-byte length and a precision byte, so the height sits
            // at i + 5 and the width at i + 7, big-endian.
            file[i + 5] = static_cast<std::uint8_t>(height >> 8);
            file[i + 6] = static_cast<std::uint8_t>(height);
            file[i + 7] = static_cast<std::uint8_t>(width >> 8);
            file[i + 8] = static_cast<std::uint8_t>(width);
            break;
        }
    }
    return file;
}

// One hostile input: a name for test output and a function that builds its bytes afresh for each
// run.
struct Hostile {
    const char* name;
    Bytes (*make)();
};

// Lets gtest show a case by its name instead of dumping the struct.
void PrintTo(const Hostile& hostile, std::ostream* out) {
    *out << hostile.name;
}

// Most entries introduce one fault and keep the file otherwise consistent. The cut cases work like
// this: 60 PNG bytes keep the signature and 25-byte IHDR and end in the image data; 30 GIF bytes
// end after the 13-byte header and 12-byte map; 40 TIFF bytes end inside the third directory
// entry; 24 WebP bytes end before the size word at 21 is complete.
const Hostile kHostiles[] = {
    {"PNG cut short", [] { return cut(rgbPng(32, 32), 60); }},
    {"PNG header checksum wrong",
     [] {
         Bytes file = rgbPng(4, 4);
         // Flips one byte of the IHDR checksum, so the header data is intact but fails its check.
         file[29] ^= 0xFF;
         return file;
     }},
    {"PNG of zero width", [] { return pngClaiming(0, 4); }},
    {"PNG past the size cap", [] { return pngClaiming(100000, 100000); }},
    {"PNG past the byte budget", [] { return pngClaiming(16384, 16384); }},
    {"PNG claiming more pixels than it holds", [] { return pngClaiming(400, 400); }},
    {"PNG palette index past the palette", pngIndexPastPalette},
    {"GIF cut short", [] { return cut(fourColourGif(), 30); }},
    {"GIF colour index past the map", gifIndexPastMap},
    {"GIF screen past the byte budget", [] { return gifScreen(65535, 65535); }},
    {"GIF without a picture", [] { return text("GIF89a\x04\x00\x04\x00\x00\x00\x00;"); }},
    {"TIFF cut short", [] { return cut(tinyTiff(2, 2, kTinyTiffPixels), 40); }},
    {"TIFF of zero width", [] { return tinyTiff(0, 2, kTinyTiffPixels); }},
    {"TIFF past the size cap", [] { return tinyTiff(100000, 100000, kTinyTiffPixels); }},
    {"TIFF strip past the end", [] { return tinyTiff(2, 2, 5000); }},
    {"TIFF directory past the end",
     [] {
         Bytes file = tinyTiff(2, 2, kTinyTiffPixels);
         // Points the first directory at offset 100000, far past the 134-byte file.
         put32(file, 4, 100000);
         return file;
     }},
    {"WebP cut short", [] { return cut(losslessWebp(), 24); }},
    {"WebP past the byte budget", webpClaimingMaximum},
    {"WebP with damaged data", damagedWebp},
    {"PNM of maximum 0", [] { return text("P2 1 1 0 0"); }},
    {"PNM value above the maximum", [] { return text("P3 1 1 100 1 2 101"); }},
    {"PNM 16-bit value above the maximum", [] { return text("P5 1 1 1000\n\xFF\xFF"); }},
    {"PNM raw data cut short", [] { return text("P6 2 2 255\nabcdefghi"); }},
    {"PNM of zero width", [] { return text("P5 0 2 255\n"); }},
    {"PNM past the size cap", [] { return text("P6 100000 100000 255\n"); }},
    {"PNM with a negative size", [] { return text("P6 -3 2 255\nabcdefghijklmnopqr"); }},
    {"PNM plain data cut short", [] { return text("P2 3 3 255 1 2 3"); }},
    {"TGA run past the picture", tgaRunPastThePicture},
    {"TGA runs ending early", tgaRunsEndingEarly},
    {"TGA pixels cut short", [] { return tga(2, 4, 4, 24, Bytes(40, 7)); }},
    {"TGA index outside the colour map", tgaIndexOutsideTheMap},
    {"TGA of zero width", [] { return tga(2, 0, 4, 24, Bytes(48, 7)); }},
    {"TGA colour-mapped without a map", tgaMappedWithoutAMap},
    {"JPEG cut short",
     [] {
         const Bytes file = encodeJpeg(manyColours(64, 64), TJSAMP_420);
         // Half of a 64 x 64 4:2:0 JPEG: the headers survive, but the scan stops partway.
         return cut(file, file.size() / 2);
     }},
    {"JPEG past the size cap", [] { return jpegClaiming(60000, 60000); }},
    {"JPEG of zero width", [] { return jpegClaiming(0, 16); }},
};

class Hostiles : public testing::TestWithParam<Hostile> {};

// Every hostile file must be refused both by anyToBmp and by conversion to PNG.
TEST_P(Hostiles, AreRefusedWithoutWritingAnything) {
    const QuorpixModule& q = quorpix();
    // A fresh directory per case, so names() can show that neither call left an output file, not
    // even a partial one.
    TempDir dir;
    const std::string bad = dir.file("bad");
    writeBytes(bad, GetParam().make());
    // Only the low byte of each result is compared; 0 means refused.
    EXPECT_EQ(q.anyToBmp(bad.c_str(), dir.file("out.bmp").c_str(), nullptr, 0, 0) & 0xFF, 0);
    EXPECT_EQ(
        q.convert(bad.c_str(), dir.file("out.png").c_str(), nullptr, 0, 3, QUORPIX_FORMAT_PNG, 80) &
            0xFF,
        0);
    EXPECT_EQ(dir.names(), std::set<std::string>{"bad"});
}

// Runs the test once for each kHostiles entry, naming each case through caseName.
INSTANTIATE_TEST_SUITE_P(Formats, Hostiles, testing::ValuesIn(kHostiles), caseName<Hostile>);

} // namespace
