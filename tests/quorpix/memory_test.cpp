// Pictures handed to the module in memory, as the grab writer hands over a clipboard picture:
// every layout to the grab formats, the failures with their reasons, and the reason of a
// failed file conversion.
#include "tests/quorpix/module.h"
#include "tests/quorpix/moduleread.h"

#include <gtest/gtest.h>

namespace {

// The test picture in a layout, each row padded with `padding` bytes that must be ignored.
std::vector<std::uint8_t> inLayout(const TestImage& image, int layout, int padding) {
    // BGR packs 3 bytes a pixel, while BGRX and RGBX take 4. With 37 pixels and padding 1, BGR
    // rows are 112 bytes.
    const int pixelBytes = layout == QUORPIX_PIXELS_BGR ? 3 : 4;
    const int stride = image.width * pixelBytes + padding;
    // Filling with 0xEE gives the fourth byte and the padding a visible value, so a reader that
    // used them would change the result.
    std::vector<std::uint8_t> bytes(static_cast<size_t>(stride) * image.height, 0xEE);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const Rgb c = image.at(x, y);
            std::uint8_t* p = &bytes[static_cast<size_t>(y) * stride + x * pixelBytes];
            // RGBX puts red first; both other layouts put blue first.
            const bool rgb = layout == QUORPIX_PIXELS_RGBX;
            p[0] = rgb ? c.r : c.b;
            p[1] = c.g;
            p[2] = rgb ? c.b : c.r;
        }
    return bytes;
}

struct LayoutCase {
    int layout;
    int padding;
};

TEST(Memory, EveryLayoutBecomesTheSamePictureInEachGrabFormat) {
    const QuorpixModule& q = quorpix();
    const TestImage image = manyColours(37, 21);
    const LayoutCase layouts[] = {
        {QUORPIX_PIXELS_BGRX, 0}, {QUORPIX_PIXELS_RGBX, 8}, {QUORPIX_PIXELS_BGR, 1}};
    for (const LayoutCase& l : layouts)
        for (int format : {QUORPIX_FORMAT_BMP, QUORPIX_FORMAT_PNG, QUORPIX_FORMAT_JPEG}) {
            // A fresh directory for each layout and format pair.
            TempDir dir;
            const std::string out = dir.file("grab");
            std::vector<std::uint8_t> pixels = inLayout(image, l.layout, l.padding);
            // The stride is recovered from the buffer. RGBX with padding 8 gives 37 * 4 + 8 = 156.
            const int stride = static_cast<int>(pixels.size()) / image.height;
            ASSERT_EQ(q.pixelsToAny(pixels.data(), image.width, image.height, stride, l.layout,
                                    out.c_str(), format, 100),
                      1)
                << "layout " << l.layout << " format " << format << ": " << q.lastError();
            // A success must leave lastError empty and not keep an earlier message.
            EXPECT_STREQ(q.lastError(), "");
            TestImage written;
            ASSERT_TRUE(readThroughModule(out, written));
            if (format == QUORPIX_FORMAT_JPEG) {
                // JPEG is lossy, so it is compared within a mean of 6; BMP and PNG must give back
                // every pixel exactly.
                EXPECT_LT(meanDifference(written, image), 6.0) << "layout " << l.layout;
                // The grab writer hands over the picture it keeps showing, uncopied.
                EXPECT_EQ(pixels, inLayout(image, l.layout, l.padding))
                    << "JPEG changed the pixels it was given, layout " << l.layout;
            } else
                EXPECT_EQ(written, image) << "layout " << l.layout << " format " << format;
        }
}

TEST(Memory, BadArgumentsAreRefusedWithTheirReasonAndWriteNothing) {
    const QuorpixModule& q = quorpix();
    TempDir dir;
    const std::string out = dir.file("grab.jpg");
    // 256 bytes: 4 x 4 pixels at the 16-byte stride that the valid fields use.
    std::vector<std::uint8_t> pixels(16 * 4 * 4);
    struct Case {
        void* pixels;
        int width, height, stride, layout, format, quality;
        const char* reason;
    };
    // Each case breaks one argument and keeps the rest valid. The 16385-wide case gives a stride
    // of exactly 16385 * 4 = 65540, so the width alone is at fault. Quality 0 lies just below the
    // allowed 1 to 100.
    const Case cases[] = {
        {pixels.data(), 4, 4, 16, 9, QUORPIX_FORMAT_JPEG, 80, "no pixel layout has code 9"},
        {nullptr, 4, 4, 16, QUORPIX_PIXELS_BGRX, QUORPIX_FORMAT_JPEG, 80,
         "no picture of 4 x 4 pixels can be written"},
        {pixels.data(), 0, 4, 16, QUORPIX_PIXELS_BGRX, QUORPIX_FORMAT_JPEG, 80,
         "no picture of 0 x 4 pixels can be written"},
        {pixels.data(), 16385, 1, 65540, QUORPIX_PIXELS_BGRX, QUORPIX_FORMAT_JPEG, 80,
         "no picture of 16385 x 1 pixels can be written"},
        {pixels.data(), 4, 4, 15, QUORPIX_PIXELS_BGRX, QUORPIX_FORMAT_JPEG, 80,
         "rows of 15 bytes are too short for 4 pixels"},
        {pixels.data(), 4, 4, 16, QUORPIX_PIXELS_BGRX, QUORPIX_FORMAT_GIF, 80,
         "no format to write has code 8"},
        {pixels.data(), 4, 4, 16, QUORPIX_PIXELS_BGRX, QUORPIX_FORMAT_JPEG, 0,
         "quality must be 1 to 100"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(q.pixelsToAny(c.pixels, c.width, c.height, c.stride, c.layout, out.c_str(),
                                c.format, c.quality),
                  0)
            << c.reason;
        EXPECT_STREQ(q.lastError(), c.reason);
    }
    // Checked once after all cases: none may have created grab.jpg.
    EXPECT_TRUE(dir.names().empty());
}

TEST(Memory, AFailedWriteAndAFailedConversionSayWhy) {
    const QuorpixModule& q = quorpix();
    TempDir dir;
    std::vector<std::uint8_t> pixels = inLayout(manyColours(4, 4), QUORPIX_PIXELS_BGRX, 0);
    // The folder "gone" is never created, so opening the output fails.
    const std::string missingFolder = dir.file("gone") + "/grab.jpg";
    EXPECT_EQ(q.pixelsToAny(pixels.data(), 4, 4, 16, QUORPIX_PIXELS_BGRX, missingFolder.c_str(),
                            QUORPIX_FORMAT_JPEG, 80),
              0);
    EXPECT_NE(std::string(q.lastError()), "");
    EXPECT_NE(std::string(q.lastError()), "failed") << "a reason, not just the fact";

    const std::string notAPicture = dir.file("note.bmp");
    // Four bytes of text under a .bmp name. The reason names the file by its full path.
    writeBytes(notAPicture, Bytes{'n', 'o', 't', 'e'});
    EXPECT_EQ(q.bmpToAny(notAPicture.c_str(), dir.file("out.jpg").c_str(), nullptr,
                         QUORPIX_FORMAT_JPEG, 80),
              0);
    EXPECT_EQ(std::string(q.lastError()),
              notAPicture + ": damaged or unsupported Windows Bitmap picture");
}

} // namespace
