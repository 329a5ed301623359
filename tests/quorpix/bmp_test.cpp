// Reading every BMP layout we support, checked pixel by pixel through the BMP we write.
#include "tests/quorpix/moduleread.h"

#include <gtest/gtest.h>

namespace {

// Each entry gives a name, bits per pixel, compression (0 plain, 3 bit fields), red, green and
// blue masks, info header size (40, 108 for V4, 124 for V5) and whether the test image is limited
// to eight colours. The last field is true for the 4-bit, 1-bit and 16-bit layouts.
const BmpLayout kLayouts[] = {
    kBgr24,
    {"32-bit", 32, 0, {0xFF0000, 0x00FF00, 0x0000FF}, 40, false},
    {"32-bit masks B,G,R,X", 32, 3, {0xFF0000, 0x00FF00, 0x0000FF}, 40, false},
    {"32-bit masks R,G,B,X in a V4 header", 32, 3, {0x0000FF, 0x00FF00, 0xFF0000}, 108, false},
    {"32-bit masks X,B,G,R in a V5 header", 32, 3, {0xFF000000, 0xFF0000, 0xFF00}, 124, false},
    {"8-bit palette", 8, 0, {}, 40, false},
    {"4-bit palette", 4, 0, {}, 40, true},
    {"1-bit palette", 1, 0, {}, 40, true},
    {"16-bit 5-5-5", 16, 0, {0x7C00, 0x03E0, 0x001F}, 40, true},
    {"16-bit masks 5-6-5", 16, 3, {0xF800, 0x07E0, 0x001F}, 40, true},
};

// Widths with every amount of row padding, and a single pixel.
const int kSizes[][2] = {{1, 1}, {5, 3}, {6, 4}, {7, 5}, {64, 2}};

// The fixture holds no state; GetParam hands each test one entry of kLayouts.
class BmpLayouts : public testing::TestWithParam<BmpLayout> {};

// For every layout, each size is written in both row orders, read back through the module and
// compared whole.
TEST_P(BmpLayouts, ReadBackPixelExact) {
    const BmpLayout& layout = GetParam();
    TempDir dir;
    // topDown chooses whether encodeBmp stores the top row first or last, so the reader's row flip
    // is checked both ways.
    for (const bool topDown : {false, true}) {
        for (const auto& size : kSizes) {
            SCOPED_TRACE(testing::Message()
                         << (topDown ? "top-down " : "bottom-up ") << size[0] << "x" << size[1]);
            // A 1-bit palette holds only two indices, so it gets a two-colour image. Layouts
            // marked eightColoursOnly get eight colours, and all the others get many.
            const TestImage image = layout.bitsPerPixel == 1  ? twoColours(size[0], size[1])
                                    : layout.eightColoursOnly ? eightColours(size[0], size[1])
                                                              : manyColours(size[0], size[1]);
            // The same file name is overwritten on each pass, so the folder never holds more than
            // one input.
            writeBytes(dir.file("in.bmp"), encodeBmp(image, layout, topDown));
            TestImage written;
            // ASSERT ends the whole test at the first unreadable file, so later sizes are not
            // tried after a read failure.
            ASSERT_TRUE(readThroughModule(dir.file("in.bmp"), written));
            EXPECT_EQ(written, image);
        }
    }
}

// Instances are named "layout0", "layout1" and so on by index, because the layout names hold
// spaces and commas that GoogleTest does not allow in test names.
INSTANTIATE_TEST_SUITE_P(Bmp, BmpLayouts, testing::ValuesIn(kLayouts),
                         [](const testing::TestParamInfo<BmpLayout>& info) {
                             return "layout" + std::to_string(info.index);
                         });

TEST(Bmp, LargeFileIsReadWhole) {
    // Past the size where the file is read in two halves at once: both halves must land.
    TempDir dir;
    // At 24 bits each 1800-pixel row is 5400 bytes, already a multiple of four, so the pixel data
    // is 5400 × 1700 = 9,180,000 bytes.
    const TestImage image = manyColours(1800, 1700);
    writeBytes(dir.file("in.bmp"), encodeBmp(image, kBgr24, false));
    TestImage written;
    ASSERT_TRUE(readThroughModule(dir.file("in.bmp"), written));
    EXPECT_EQ(written, image);
}

// A 32-bit BMP with an alpha mask is laid onto white like every other format with alpha; one
// whose alpha bytes are all zero was written by a program that meant it opaque.
TEST(Bmp, AlphaMaskLaysPixelsOntoWhite) {
    // Each 32-bit row of this 5-pixel image is 20 bytes, a multiple of four, so the row offset
    // below needs no padding term.
    const TestImage image = manyColours(5, 3);
    const struct {
        const char* name;
        BmpLayout layout;
        bool alphaAllZero;
    } cases[] = {
        {"bit fields in a V5 header", {"", 32, 3, {0xFF0000, 0xFF00, 0xFF}, 124, false}, false},
        {"bit fields in a V3 header", {"", 32, 3, {0xFF0000, 0xFF00, 0xFF}, 56, false}, false},
        {"plain pixels in a V4 header", {"", 32, 0, {0xFF0000, 0xFF00, 0xFF}, 108, false}, false},
        {"alpha all zero", {"", 32, 3, {0xFF0000, 0xFF00, 0xFF}, 124, false}, true},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes file = encodeBmp(image, c.layout, false);
        // Offset 52 inside the info header is the alpha mask of V3, V4 and V5 headers. Every case
        // here has a header of at least 56 bytes, so the write stays inside the header. The mask
        // picks the top byte of each 32-bit pixel.
        put32(file, bmpfield::kInfoSize + 52, 0xFF000000);
        // The pixel data starts where the file's own offset field says, not at a fixed place.
        const std::size_t pixelsAt = get32(file, bmpfield::kPixelOffset);
        TestImage expected = image;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                // For example, x = 4 and y = 2 give (240 + 50) % 256 = 34, so the alpha values
                // vary across the picture.
                const int alpha = c.alphaAllZero ? 0 : (x * 60 + y * 25) % 256;
                // Rows are stored bottom-up, so picture row y = 0 lies in stored row 2 of this
                // 3-row file.
                const std::size_t row = static_cast<std::size_t>(image.height - 1 - y);
                // Byte 3 of each little-endian 4-byte pixel is the byte that the 0xFF000000 mask
                // selects.
                file[pixelsAt + row * 4 * image.width + 4 * x + 3] =
                    static_cast<std::uint8_t>(alpha);
                // When every alpha byte is zero the picture must come back unchanged, so expected
                // keeps the original colours.
                if (!c.alphaAllZero) {
                    expected.pixels[static_cast<std::size_t>(y) * image.width + x] =
                        onWhite(image.at(x, y), alpha);
                }
            }
        }
        TestImage written;
        ASSERT_TRUE(readBytesThroughModule(dir, file, written));
        EXPECT_EQ(written, expected);
    }
}

// Grey output is a 24-bit BMP whose channels are equal.
TestImage greyOf(const TestImage& image) {
    // EXPECT rather than ASSERT lets the function return the image it got. A failed read then also
    // shows up in the caller's comparison.
    TempDir dir;
    writeBytes(dir.file("in.bmp"), encodeBmp(image, kBgr24, false));
    TestImage written;
    EXPECT_TRUE(readGreyThroughModule(dir.file("in.bmp"), written));
    EXPECT_TRUE(isGrey(written));
    return written;
}

TEST(Grey, KeepsGreyLevels) {
    // A picture that is already grey must come through the grey path byte for byte.
    const TestImage image = greyLevels(9, 7);
    EXPECT_EQ(greyOf(image), image);
}

TEST(Grey, WeighsGreenOverRedOverBlue) {
    // Five pixels in one row: pure red, green, blue, then black and white.
    const TestImage image{
        5, 1, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0}, {255, 255, 255}}};
    const TestImage grey = greyOf(image);
    ASSERT_EQ(grey.pixels.size(), 5u);
    // Only the green channel is compared, because greyOf has already checked that all three
    // channels are equal.
    EXPECT_GT(grey.at(1, 0).g, grey.at(0, 0).g);
    EXPECT_GT(grey.at(0, 0).g, grey.at(2, 0).g);
    // Black and white must stay exact, so the grey conversion may neither lift black nor dim
    // white.
    EXPECT_EQ(grey.at(3, 0), (Rgb{0, 0, 0}));
    EXPECT_EQ(grey.at(4, 0), (Rgb{255, 255, 255}));
}

} // namespace
