// The thumbnail's fit, scale, cache-name, label and frame rules, and what it tells screen readers.
#include "components/thumbrules.h"
#include "platform/classlib/shortlabel.h"

#include <gtest/gtest.h>

// The larger side becomes the square side and the other is scaled in proportion. The copy is
// centred with a 4-pixel border: 200x600 at 240 gives x = 4 + (240 - 79) / 2 = 84, and a 0-wide
// copy gives 4 + 120 = 124.
TEST(ThumbnailFit, LargerSideBecomesTheSquareSide) {
    struct Case {
        QSize picture;
        int side;
        QSize size;
        QPoint place;
    };
    const Case cases[] = {
        {{400, 300}, 240, {240, 180}, {4, 34}}, {{300, 400}, 240, {180, 240}, {34, 4}},
        {{20, 10}, 80, {80, 40}, {4, 24}},     // small pictures are enlarged
        {{200, 600}, 240, {79, 240}, {84, 4}}, // extended precision: 79, not 80
        {{1, 1000}, 240, {0, 240}, {124, 4}},  // too narrow: the copy keeps its own width
        {{240, 240}, 240, {240, 240}, {4, 4}},
    };
    for (const Case& c : cases) {
        const ThumbnailFit fit = fitThumbnail(c.picture, c.side);
        EXPECT_EQ(fit.size, c.size) << c.picture.width() << "x" << c.picture.height();
        EXPECT_EQ(fit.place, c.place) << c.picture.width() << "x" << c.picture.height();
    }
}

TEST(ThumbnailRules, JpegScaleByBitmapSizeRenderAndFullSize) {
    struct Case {
        int side;
        bool render, fullSize;
        int scale;
    };
    // In these cases, sides above 100 use scale 1, sides from 80 to 100 use 2, and 79 uses 3. A
    // render at 40 uses 2, and asking for full size always gives 0.
    const Case cases[] = {{240, false, false, 1}, {101, false, false, 1}, {100, false, false, 2},
                          {80, false, false, 2},  {79, false, false, 3},  {40, true, false, 2},
                          {240, true, true, 0},   {79, false, true, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(thumbnailJpegScale(c.side, c.render, c.fullSize), c.scale) << c.side;
}

TEST(ThumbnailRules, CacheNames) {
    struct Case {
        const char* file;
        const char* cacheDirectory;
        const char* expected;
    };
    // With no cache directory, the name stays beside the file. Only the last extension becomes
    // ._tm, so photo.tar.gz gives photo.tar._tm, and a dot in a folder name is left alone. With a
    // cache directory, the file's folder path loses its slashes and is appended to the directory
    // text exactly as given.
    const Case cases[] = {
        {"/shots/grab_001.jpg", "", "/shots/grab_001._tm"},
        {"/shots/grab_001.jpg", "/cache/", "/cache/shotsgrab_001._tm"},
        {"/shots/grab_001.jpg", "/cache", "/cacheshotsgrab_001._tm"}, // a verbatim prefix
        {"/grab_001.jpg", "/cache/", "/cache/grab_001._tm"},          // the root has no name
        {"/a.b/README", "", "/a.b/README._tm"},
        {"/x/photo.tar.gz", "", "/x/photo.tar._tm"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(thumbnailCacheName(c.file, c.cacheDirectory).toStdString(), c.expected)
            << c.file << " with " << c.cacheDirectory;
}

TEST(ThumbnailRules, LabelShortening) {
    // The measure counts each character as width 1, so maxWidth reads as a character count.
    const auto oneEach = [](const QString& text) { return static_cast<int>(text.size()); };
    struct Case {
        const char* label;
        int maxWidth;
        const char* shown;
    };
    // When shortening is needed and the width is over four, the label keeps maxWidth - 2
    // characters and adds "..". For example, "grab_000.jpg" in 8 gives "grab_0..". A negative
    // width gives an empty label.
    const Case cases[] = {
        {"grab_000.jpg", 12, "grab_000.jpg"},
        {"grab_000.jpg", 8, "grab_0.."},
        {"abcdef", 5, "abc.."},
        {"abcdef", 3, "abc"}, // four or fewer: no dots
        {"abcdef", -1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shortenedLabel(c.label, c.maxWidth, oneEach).toStdString(), c.shown)
            << c.label << " in " << c.maxWidth;
}

TEST(ThumbnailRules, FrameColours) {
    // With the first argument true, the second argument swaps light and dark. With both false, no
    // frame is drawn. With only the second true, both edges are dark.
    EXPECT_EQ(thumbnailFrameColours(true, false).topLeft, cl3DLight);
    EXPECT_EQ(thumbnailFrameColours(true, false).bottomRight, cl3DDkShadow);
    EXPECT_EQ(thumbnailFrameColours(true, true).topLeft, cl3DDkShadow);
    EXPECT_EQ(thumbnailFrameColours(true, true).bottomRight, cl3DLight);
    EXPECT_FALSE(thumbnailFrameColours(false, false).topLeft.has_value());
    EXPECT_FALSE(thumbnailFrameColours(false, false).bottomRight.has_value());
    EXPECT_EQ(thumbnailFrameColours(false, true).topLeft, cl3DDkShadow);
    EXPECT_EQ(thumbnailFrameColours(false, true).bottomRight, cl3DDkShadow);
}

TEST(ThumbnailRules, DescriptionForScreenReaders) {
    const struct {
        const char* file;
        QSize pixels;
        qint64 bytes;
        const char* expected;
    } cases[] = {
        {"/home/ann/Shots/grab_000.jpg",
         {640, 400},
         53350,
         "grab_000.jpg, 640 by 400 pixels, 52.1 kB"},
        {"/tmp/big.png", {3840, 2160}, 6 * 1024 * 1024, "big.png, 3840 by 2160 pixels, 6.0 MB"},
        {"/tmp/odd.tga", {}, 900, "odd.tga, 900 bytes"}, // a format whose size is not read
        {"", {}, 0, "No picture"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pictureDescription(QString::fromLatin1(c.file), c.pixels, c.bytes).toStdString(),
                  c.expected);
}

TEST(ThumbnailRules, WholeReductionKeepsTwiceTheShownSize) {
    struct Case {
        QSize picture, shown;
        int factor;
    };
    // Each side is divided by twice its shown side, rounding down: 1920 / 480 = 4, and 1000 / 160
    // = 6.25 with 3000 / 480 = 6.25, giving 6. A result under 1, or a shown side of 0, gives 1.
    const Case cases[] = {
        {{1920, 1080}, {240, 135}, 4},                               // a 4K grab's half-size decode
        {{3840, 2160}, {240, 135}, 8}, {{1000, 3000}, {80, 240}, 6}, // tall: both ways hold
        {{479, 300}, {240, 150}, 1}, // already less than twice as wide
        {{100, 50}, {240, 120}, 1},  // shown larger than the picture
        {{3, 1000}, {0, 240}, 1},    // a side that shows as nothing
        {{4000, 10}, {240, 0}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wholeReduction(c.picture, c.shown), c.factor)
            << c.picture.width() << "x" << c.picture.height() << " shown " << c.shown.width() << "x"
            << c.shown.height();
}
