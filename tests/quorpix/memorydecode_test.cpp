// Pictures decoded from memory, as the capture path decodes what a clipboard offers: each
// format the clipboard carries arrives as top-down opaque four-byte rows with the right
// pixels, sizes are told past the caps, and bad bytes are refused with a reason.
#include "tests/quorpix/module.h"
#include "tests/quorpix/moduleread.h"
#include "tests/quorpix/testbmp.h"
#include "tests/quorpix/testgif.h"
#include "tests/quorpix/testjpeg.h"
#include "tests/quorpix/testpng.h"

#include <gtest/gtest.h>
#include <string>
#include <turbojpeg.h>

namespace {

// The decoded pixels as a test picture; fails on a layout or fourth byte callers cannot take.
testing::AssertionResult decoded(const Bytes& bytes, TestImage& image) {
    const QuorpixModule& q = quorpix();
    QuorpixPixels pixels{};
    // memToPixels returns zero when it refuses the bytes, and the reason is then read from
    // lastError, so a refusal fails with the module's own words.
    if (!q.memToPixels(bytes.data(), static_cast<long long>(bytes.size()), &pixels))
        return testing::AssertionFailure() << "refused: " << q.lastError();
    // RGBX keeps red in the first byte, while BGRX keeps blue there, so the flag picks the byte
    // order used when each pixel is turned into an Rgb below.
    const bool rgb = pixels.pixelLayout == QUORPIX_PIXELS_RGBX;
    testing::AssertionResult result = testing::AssertionSuccess();
    // Only the two four-byte layouts are taken, and a stride shorter than four bytes per pixel is
    // refused. The pixels are still freed further down when either check fails.
    if (!rgb && pixels.pixelLayout != QUORPIX_PIXELS_BGRX)
        result = testing::AssertionFailure() << "layout " << pixels.pixelLayout;
    else if (pixels.stride < 4 * pixels.width)
        result = testing::AssertionFailure() << "rows of " << pixels.stride << " bytes";
    // The picture takes the decoded size even after a failed check, and its pixels are appended in
    // row order, so they must start empty.
    image = TestImage{pixels.width, pixels.height, {}};
    // Rows are reached through the stride, so padding at the end of a row is skipped. The loop
    // stops at the next row once a check has failed. Row y is read as the y-th row from the top,
    // so a bottom-up buffer would come out flipped and fail the comparison.
    for (int y = 0; result && y < pixels.height; ++y) {
        const auto* p = static_cast<const std::uint8_t*>(pixels.pixels) +
                        static_cast<std::ptrdiff_t>(y) * pixels.stride;
        for (int x = 0; x < pixels.width; ++x, p += 4) {
            // A fourth byte other than 0xff fails the result, but the rest of that row is still
            // read. The last bad byte of the row names the failure.
            if (p[3] != 0xff)
                result = testing::AssertionFailure()
                         << "fourth byte " << int(p[3]) << " at " << x << "," << y;
            // For BGRX the bytes are blue, green, red, so red comes from p[2].
            image.pixels.push_back(rgb ? Rgb{p[0], p[1], p[2]} : Rgb{p[2], p[1], p[0]});
        }
    }
    // freePixels must clear both the owner and the pixel pointer; a buffer left in place counts as
    // a failure even when every pixel matched.
    q.freePixels(&pixels);
    if (pixels.owner != nullptr || pixels.pixels != nullptr)
        return testing::AssertionFailure() << "freed pixels left in place";
    return result;
}

// Builds an 8-bit RGB or RGBA PNG of the picture. With alpha, even columns get 0x40 and odd ones
// stay opaque; for example, pixel (0, y) has alpha 0x40 and pixel (1, y) has 255.
Bytes rgbPng(const TestImage& image, bool withAlpha) {
    PngLayout layout;
    layout.width = image.width;
    layout.height = image.height;
    layout.colourType = withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
    for (int y = 0; y < image.height; ++y) {
        Bytes row;
        for (int x = 0; x < image.width; ++x) {
            const Rgb c = image.at(x, y);
            row.insert(row.end(), {c.r, c.g, c.b});
            if (withAlpha)
                row.push_back(x % 2 ? 255 : 0x40);
        }
        layout.rows.push_back(row);
    }
    return encodePng(layout);
}

// Mirrors rgbPng's alpha pattern: only even columns were 0x40, so only they are blended onto
// white, and odd columns keep their colour.
TestImage halfTransparentOnWhite(const TestImage& image) {
    TestImage expected = image;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; x += 2)
            expected.pixels[static_cast<std::size_t>(y) * image.width + x] =
                onWhite(image.at(x, y), 0x40);
    return expected;
}

// Odd sizes such as 37 by 21 make 24-bit BMP rows need padding: 111 bytes round up to 112.
TEST(MemoryDecode, EachClipboardFormatArrivesAsTopDownOpaqueRows) {
    const TestImage colours = manyColours(37, 21);
    const TestImage eight = eightColours(37, 21);
    // With compression 0 encodeBmp writes no masks, and packWord leaves the unused top byte of
    // each 32-bit word as 0x5A, which is the junk in the fourth byte.
    constexpr BmpLayout kBgrx32{"32-bit", 32, 0, {0xFF0000, 0xFF00, 0xFF}, 40, false};
    std::vector<std::uint8_t> indices;
    // The indices run 0,1,2,3,0,1,2 and repeat, so all four GIF colours appear; for example, i = 5
    // gives 5 % 7 = 5 and then 5 % 4 = 1.
    for (int i = 0; i < 37 * 21; ++i)
        indices.push_back(static_cast<std::uint8_t>(i % 7 % 4));
    const std::vector<Rgb> gifColours{{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    TestImage gifExpected{37, 21, {}};
    for (std::uint8_t index : indices)
        gifExpected.pixels.push_back(gifColours[index]);
    // As the module reads the same file: its fourth byte may be alpha.
    const Bytes bgrx32 = encodeBmp(eight, kBgrx32, false);
    const TempDir dir;
    TestImage bgrx32AsFile;
    // The expected picture for the 32-bit BMP is whatever the module's file reader makes of the
    // same bytes, so the memory path must agree with the file path.
    ASSERT_TRUE(readBytesThroughModule(dir, bgrx32, bgrx32AsFile));
    struct Case {
        const char* name;
        Bytes bytes;
        TestImage expected;
    };
    const Case cases[] = {
        {"opaque PNG", rgbPng(colours, false), colours},
        {"PNG with alpha, laid onto white", rgbPng(colours, true), halfTransparentOnWhite(colours)},
        {"bottom-up 24-bit BMP", encodeBmp(colours, kBgr24, false), colours},
        {"top-down 24-bit BMP", encodeBmp(colours, kBgr24, true), colours},
        {"32-bit BMP, junk in the fourth byte", bgrx32, bgrx32AsFile},
        {"GIF", encodeGif(37, 21, gifColours, {{0, 0, 37, 21, false, {}, -1, indices}}),
         gifExpected},
    };
    // ASSERT stops at the first case the decoder refuses, since there is then no picture to
    // compare.
    for (const Case& c : cases) {
        TestImage image;
        ASSERT_TRUE(decoded(c.bytes, image)) << c.name;
        EXPECT_EQ(image, c.expected) << c.name;
    }
}

// JPEG is lossy, so the result is compared with libjpeg-turbo's decode of the same bytes rather
// than with the source colours; 4:4:4 keeps chroma at full size.
TEST(MemoryDecode, JpegMatchesTurboJpegsOwnDecode) {
    const Bytes jpeg = encodeJpeg(quadrants(64, 48), TJSAMP_444);
    TestImage ours;
    TestImage reference;
    ASSERT_TRUE(decoded(jpeg, ours));
    ASSERT_TRUE(decodeJpeg(jpeg, reference));
    EXPECT_EQ(ours, reference);
}

TEST(MemoryDecode, SizeComesFromTheHeaderEvenPastTheCaps) {
    const QuorpixModule& q = quorpix();
    Bytes wide = rgbPng(manyColours(4, 2), false);
    // The IHDR width sits at byte 16, after the 8-byte signature and the chunk's length and type.
    // put32 writes little-endian, so it only zeroes the four bytes; the next two lines set them
    // big-endian to 0x00004E20, which is 20000.
    put32(wide, 16, 0); // IHDR width, big-endian: 20000
    wide[18] = 0x4e;
    wide[19] = 0x20;
    Bytes tall = encodeBmp(manyColours(4, 2), kBgr24, true); // top-down: negative height
    // The negative height marks a top-down BMP, yet the size must come back as a positive 17000.
    put32(tall, bmpfield::kHeight, static_cast<std::uint32_t>(-17000));
    struct Case {
        const char* name;
        Bytes bytes;
        int width, height;
    };
    const Case cases[] = {
        {"PNG", wide, 20000, 2},
        {"BMP", tall, 4, 17000},
        {"JPEG", encodeJpeg(quadrants(40, 24), TJSAMP_420), 40, 24},
        {"GIF", encodeGif(5, 3, {{0, 0, 0}, {9, 9, 9}}, {{0, 0, 5, 3, false, {}, -1, Bytes(15)}}),
         5, 3},
    };
    for (const Case& c : cases) {
        int width = 0;
        int height = 0;
        // memorySize reads only the header, so it must report sizes that memToPixels refuses.
        ASSERT_TRUE(
            q.memorySize(c.bytes.data(), static_cast<long long>(c.bytes.size()), &width, &height))
            << c.name << ": " << q.lastError();
        EXPECT_EQ(width, c.width) << c.name;
        EXPECT_EQ(height, c.height) << c.name;
    }
    QuorpixPixels pixels{};
    // Decoding the 20000-pixel-wide PNG is refused, no owner is left behind, and the message gives
    // the size.
    EXPECT_EQ(q.memToPixels(wide.data(), static_cast<long long>(wide.size()), &pixels), 0);
    EXPECT_EQ(pixels.owner, nullptr);
    EXPECT_NE(std::string(q.lastError()).find("20000 x 2 pixels, past our caps"), std::string::npos)
        << q.lastError();
}

TEST(MemoryDecode, BadBytesAreRefusedWithAReason) {
    const QuorpixModule& q = quorpix();
    const Bytes png = rgbPng(manyColours(30, 20), false);
    struct Case {
        const char* name;
        Bytes bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"text", Bytes{'h', 'e', 'l', 'l', 'o'}, "not a picture we read"},
        {"nothing", Bytes{}, "not a picture we read"},
        {"PNG cut short", Bytes(png.begin(), png.begin() + static_cast<long>(png.size() / 2)),
         "damaged or unsupported Portable Network Graphics"},
    };
    for (const Case& c : cases) {
        QuorpixPixels pixels{};
        // An empty case passes a pointer to a single byte, so the refusal depends on the zero
        // length and not on a null pointer, which is tried separately below.
        const std::uint8_t none = 0;
        EXPECT_EQ(q.memToPixels(c.bytes.empty() ? &none : c.bytes.data(),
                                static_cast<long long>(c.bytes.size()), &pixels),
                  0)
            << c.name;
        EXPECT_NE(std::string(q.lastError()).find(c.reason), std::string::npos)
            << c.name << ": " << q.lastError();
        int width = 0;
        int height = 0;
        // Only inputs shorter than a PNG signature are checked here; the cut PNG keeps its whole
        // header, so its size can still be read.
        if (c.bytes.size() < 8) {
            EXPECT_EQ(q.memorySize(c.bytes.data(), static_cast<long long>(c.bytes.size()), &width,
                                   &height),
                      0)
                << c.name;
        }
    }
    QuorpixPixels pixels{};
    // A null pointer with a positive length, and a negative length, must both be refused.
    EXPECT_EQ(q.memToPixels(nullptr, 10, &pixels), 0);
    EXPECT_EQ(q.memToPixels(png.data(), -1, &pixels), 0);
    // freePixels must accept a zero-initialised struct and a null pointer alike.
    q.freePixels(&pixels); // holding nothing
    q.freePixels(nullptr);
}

} // namespace
