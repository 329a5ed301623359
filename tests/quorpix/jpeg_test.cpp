// BMP to JPEG, the conversion every grab goes through, and JPEG reading at each scale.
#include "tests/quorpix/module.h"
#include "tests/quorpix/moduleread.h"
#include "tests/quorpix/testjpeg.h"

#include <gtest/gtest.h>
#include <turbojpeg.h>

namespace {

// Writes the BMP as grab.bmp and converts it to grab.jpg in the same directory, returning the low
// byte of the result (1 on success). Each call overwrites the previous pair.
int bmpToJpeg(const TempDir& dir, const Bytes& bmp, int quality) {
    writeBytes(dir.file("grab.bmp"), bmp);
    return quorpix().bmpToAny(dir.file("grab.bmp").c_str(), dir.file("grab.jpg").c_str(), nullptr,
                              QUORPIX_FORMAT_JPEG, quality) &
           0xFF;
}

struct Sampling {
    int quality;
    int subsampling;
};

// Qualities from 1 to 89 give 4:2:0 subsampling, and 90 and above give 4:4:4. The cases sit on
// both sides of that boundary.
const Sampling kSamplings[] = {
    {1, TJSAMP_420}, {50, TJSAMP_420}, {89, TJSAMP_420}, {90, TJSAMP_444}, {100, TJSAMP_444},
};

TEST(BmpToJpeg, SamplingFollowsQuality) {
    TempDir dir;
    // 37 x 23, odd in both directions, so 4:2:0 has to handle partial chroma blocks.
    const Bytes bmp = encodeBmp(quadrants(37, 23), kBgr24, false);
    for (const Sampling& sampling : kSamplings) {
        SCOPED_TRACE(sampling.quality);
        ASSERT_EQ(bmpToJpeg(dir, bmp, sampling.quality), 1);
        JpegFacts facts;
        // Reads the subsampling and size from the written JPEG's headers rather than decoding it.
        ASSERT_TRUE(readJpegFacts(readBytes(dir.file("grab.jpg")), facts));
        EXPECT_EQ(facts.width, 37);
        EXPECT_EQ(facts.height, 23);
        EXPECT_EQ(facts.subsampling, sampling.subsampling);
    }
}

// The layouts handed to TurboJPEG as they lie in the file, and some decoded first.
const BmpLayout kJpegSources[] = {
    kBgr24,
    {"32-bit", 32, 0, {0xFF0000, 0x00FF00, 0x0000FF}, 40, false},
    {"32-bit masks R,G,B,X", 32, 3, {0x0000FF, 0x00FF00, 0xFF0000}, 40, false},
    {"32-bit masks X,B,G,R", 32, 3, {0xFF000000, 0xFF0000, 0xFF00}, 124, false},
    {"8-bit palette", 8, 0, {}, 40, false},
};

TEST(BmpToJpeg, KeepsThePictureOfEveryLayout) {
    TempDir dir;
    const TestImage image = quadrants(37, 23);
    for (const BmpLayout& layout : kJpegSources) {
        // Each layout is written with bottom-up and top-down rows, so a flip in either direction
        // would show in the mean difference.
        for (const bool topDown : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << layout.name << (topDown ? " top-down" : " bottom-up"));
            // Quality 95 selects 4:4:4, which keeps the difference from the source under 4.
            ASSERT_EQ(bmpToJpeg(dir, encodeBmp(image, layout, topDown), 95), 1);
            TestImage decoded;
            ASSERT_TRUE(decodeJpeg(readBytes(dir.file("grab.jpg")), decoded));
            ASSERT_EQ(decoded.width, image.width);
            ASSERT_EQ(decoded.height, image.height);
            EXPECT_LT(meanDifference(decoded, image), 4.0);
        }
    }
}

TEST(BmpToJpeg, RefusesBadQualityAndFormatWithoutWriting) {
    TempDir dir;
    writeBytes(dir.file("grab.bmp"), encodeBmp(quadrants(8, 8), kBgr24, false));
    // Code 8 is GIF, which is read but never written.
    const int cases[][2] = {{QUORPIX_FORMAT_JPEG, 0},
                            {QUORPIX_FORMAT_JPEG, 101},
                            {QUORPIX_FORMAT_JPEG, -1},
                            {0, 90},
                            {8, 90},
                            {9, 90},
                            {-1, 90}};
    // Each bad case must leave only grab.bmp behind, not even an empty grab.jpg.
    for (const auto& [format, quality] : cases) {
        SCOPED_TRACE(testing::Message() << "format " << format << " quality " << quality);
        EXPECT_EQ(quorpix().bmpToAny(dir.file("grab.bmp").c_str(), dir.file("grab.jpg").c_str(),
                                     nullptr, format, quality) &
                      0xFF,
                  0);
        EXPECT_EQ(dir.names(), std::set<std::string>{"grab.bmp"});
    }
}

TEST(BmpToJpeg, TakesOnlyBmpSources) {
    TempDir dir;
    // JPEG bytes under a .bmp name: the name alone does not get the file treated as a BMP source.
    writeBytes(dir.file("photo.bmp"), encodeJpeg(quadrants(16, 16), TJSAMP_444));
    EXPECT_EQ(quorpix().bmpToAny(dir.file("photo.bmp").c_str(), dir.file("out.jpg").c_str(),
                                 nullptr, QUORPIX_FORMAT_JPEG, 90) &
                  0xFF,
              0);
    EXPECT_FALSE(exists(dir.file("out.jpg")));
}

// Odd sizes, so each scale has to round its result up.
constexpr int kJpegWidth = 101;
constexpr int kJpegHeight = 37;

// For each scale code s the result is the size divided by 2^s, rounded up. At s = 3, 101 x 37
// becomes (101 + 7) / 8 = 13 by (37 + 7) / 8 = 5.
TEST(JpegToBmp, ScaleCodesShrinkByPowersOfTwo) {
    TempDir dir;
    const Bytes jpeg = encodeJpeg(quadrants(kJpegWidth, kJpegHeight), TJSAMP_444);
    writeBytes(dir.file("photo.jpg"), jpeg);
    for (int scale = 0; scale <= 3; ++scale) {
        SCOPED_TRACE(scale);
        const int divisor = 1 << scale;
        TestImage written;
        ASSERT_TRUE(readThroughModule(dir.file("photo.jpg"), written, scale));
        EXPECT_EQ(written.width, (kJpegWidth + divisor - 1) / divisor);
        EXPECT_EQ(written.height, (kJpegHeight + divisor - 1) / divisor);
        TestImage reference;
        // TurboJPEG decodes the same file at the same divisor, and the module's pixels must match
        // it exactly.
        ASSERT_TRUE(decodeJpeg(jpeg, reference, divisor));
        EXPECT_EQ(written, reference);
    }
}

TEST(JpegToBmp, RefusesUnknownScaleCodes) {
    TempDir dir;
    writeBytes(dir.file("photo.jpg"), encodeJpeg(quadrants(16, 16), TJSAMP_444));
    // Only codes 0 to 3 exist, as the previous test covers; codes on either side of that range are
    // refused without output.
    for (const int scale : {-1, 4, 100}) {
        SCOPED_TRACE(scale);
        EXPECT_EQ(quorpix().anyToBmp(dir.file("photo.jpg").c_str(), dir.file("out.bmp").c_str(),
                                     nullptr, 0, scale) &
                      0xFF,
                  0);
        EXPECT_FALSE(exists(dir.file("out.bmp")));
    }
}

TEST(JpegToBmp, ReadsGreyJpegs) {
    TempDir dir;
    const TestImage image = greyLevels(24, 16);
    writeBytes(dir.file("grey.jpg"), encodeJpeg(image, TJSAMP_GRAY));
    TestImage written;
    ASSERT_TRUE(readThroughModule(dir.file("grey.jpg"), written));
    // The result must stay grey, each pixel's three channels equal, not just close in mean.
    EXPECT_TRUE(isGrey(written));
    EXPECT_LT(meanDifference(written, image), 4.0);
}

struct ConvertCase {
    const char* name;
    bool jpegSource;
    int scale;
    int format;
    int width, height; // of the result
};

// Half of 101 x 37 rounds up to 51 x 19, and a quarter to 26 x 10. A BMP source ignores the scale
// and keeps its full size.
const ConvertCase kConversions[] = {
    {"JPEG to half-size BMP", true, 1, QUORPIX_FORMAT_BMP, 51, 19},
    {"JPEG to quarter-size JPEG", true, 2, QUORPIX_FORMAT_JPEG, 26, 10},
    {"BMP to JPEG", false, 0, QUORPIX_FORMAT_JPEG, kJpegWidth, kJpegHeight},
    {"BMP to BMP, scale ignored", false, 3, QUORPIX_FORMAT_BMP, kJpegWidth, kJpegHeight},
};

TEST(Convert, WritesTheChosenFormatAtTheChosenScale) {
    TempDir dir;
    const TestImage image = quadrants(kJpegWidth, kJpegHeight);
    writeBytes(dir.file("in.jpg"), encodeJpeg(image, TJSAMP_444));
    writeBytes(dir.file("in.bmp"), encodeBmp(image, kBgr24, false));
    for (const ConvertCase& c : kConversions) {
        SCOPED_TRACE(c.name);
        const std::string source = dir.file(c.jpegSource ? "in.jpg" : "in.bmp");
        // The output has no extension, so the format comes only from the argument. Every case
        // overwrites the same file.
        const std::string out = dir.file("out");
        ASSERT_EQ(
            quorpix().convert(source.c_str(), out.c_str(), nullptr, 0, c.scale, c.format, 90) &
                0xFF,
            1);
        TestImage written;
        // A BMP result is read back through the module's own reader; a JPEG result through
        // TurboJPEG.
        if (c.format == QUORPIX_FORMAT_BMP)
            ASSERT_TRUE(readWrittenBmp(out, written));
        else
            ASSERT_TRUE(decodeJpeg(readBytes(out), written));
        EXPECT_EQ(written.width, c.width);
        EXPECT_EQ(written.height, c.height);
        // Loose: the quadrants blur at small scales, but a flipped picture is far off.
        EXPECT_LT(meanDifference(written, quadrants(c.width, c.height)), 30.0);
    }
}

} // namespace
