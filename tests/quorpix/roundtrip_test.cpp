// Every format the module writes reads back as the picture that went in.
#include "tests/quorpix/module.h"
#include "tests/quorpix/moduleread.h"

#include <gtest/gtest.h>

namespace {

struct WriteCase {
    const char* name;
    int format;
    // Passed as the last argument of bmpToAny and convert.
    int quality;
    double tolerance; // mean difference allowed; 0 for lossless writes
};

void PrintTo(const WriteCase& c, std::ostream* out) {
    *out << c.name;
}

// WebP appears twice: quality 100 must read back exactly, while 90 may drift by up to 10 on
// average.
const WriteCase kWrites[] = {
    {"BMP", QUORPIX_FORMAT_BMP, 80, 0},
    {"JPEG", QUORPIX_FORMAT_JPEG, 95, 4},
    {"PNG", QUORPIX_FORMAT_PNG, 80, 0},
    {"TIFF", QUORPIX_FORMAT_TIFF, 80, 0},
    {"WebP lossless", QUORPIX_FORMAT_WEBP, 100, 0},
    {"WebP lossy", QUORPIX_FORMAT_WEBP, 90, 10},
    {"PPM", QUORPIX_FORMAT_PNM, 80, 0},
    {"TGA", QUORPIX_FORMAT_TGA, 80, 0},
};

class RoundTrip : public testing::TestWithParam<WriteCase> {};

TEST_P(RoundTrip, ReadsBackWhatWasWritten) {
    const WriteCase& c = GetParam();
    TempDir dir;
    // Lossy formats get flat areas they can keep; lossless ones pixels that all differ.
    const TestImage image = c.tolerance > 0 ? quadrants(37, 23) : manyColours(37, 23);
    // Both row orders of the source BMP must give the same output.
    for (const bool topDown : {false, true}) {
        SCOPED_TRACE(topDown ? "top-down source" : "bottom-up source");
        writeBytes(dir.file("in.bmp"), encodeBmp(image, kBgr24, topDown));
        // The output has no extension, so the format comes only from c.format.
        ASSERT_EQ(quorpix().bmpToAny(dir.file("in.bmp").c_str(), dir.file("out").c_str(), nullptr,
                                     c.format, c.quality) &
                      0xFF,
                  1);
        TestImage written;
        // Reading back goes through the module's own readers, so each case tests a writer and a
        // reader together.
        ASSERT_TRUE(readThroughModule(dir.file("out"), written));
        ASSERT_EQ(written.width, image.width);
        ASSERT_EQ(written.height, image.height);
        // The width and height must match exactly even for lossy formats; only the pixels are
        // compared within the tolerance.
        if (c.tolerance == 0)
            EXPECT_EQ(written, image);
        else
            EXPECT_LT(meanDifference(written, image), c.tolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, RoundTrip, testing::ValuesIn(kWrites),
                         [](const testing::TestParamInfo<WriteCase>& info) {
                             std::string name = info.param.name;
                             // Spaces are removed because googletest test names cannot hold them.
                             std::erase(name, ' ');
                             return name;
                         });

TEST(RoundTrip, GreyConversionWritesGreyInEveryFormat) {
    TempDir dir;
    writeBytes(dir.file("in.bmp"), encodeBmp(manyColours(9, 5), kBgr24, false));
    for (const WriteCase& c : kWrites) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(quorpix().convert(dir.file("in.bmp").c_str(), dir.file("grey").c_str(), nullptr,
                                    0, 0, c.format, c.quality) &
                      0xFF,
                  1);
        TestImage grey;
        // The grey file is read through the grey conversion, and every pixel must then have equal
        // channels.
        ASSERT_TRUE(readGreyThroughModule(dir.file("grey"), grey));
        EXPECT_TRUE(isGrey(grey));
    }
}

} // namespace
