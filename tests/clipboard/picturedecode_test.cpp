// Clipboard pictures decode through the image library's in-memory reader, within its caps.
#include "platform/clipboard/picturedecode.h"
#include "tests/support/testpictures.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {
// Encodes the image as PNG bytes with type image/png, as a clipboard owner would offer it, and
// leaves the content number at its default.
FetchedPicture fetchedPng(const QImage& image) {
    FetchedPicture picture;
    picture.type = "image/png";
    QBuffer buffer(&picture.bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return picture;
}

// A picture of one colour compresses to few PNG bytes, so very wide pictures can be tested without
// large inputs.
QImage flat(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(40, 90, 200));
    return image;
}
} // namespace

// The caps are 16384 pixels a side and a byte budget. 16384 x 10922 still fits that budget and one
// more row does not, and a side of 0 is refused as well.
TEST(PictureDecode, CapsAreTheImageLibrarysSidesAndByteBudget) {
    struct Case {
        int width, height;
        bool within;
    };
    const Case cases[] = {
        {7680, 4320, true},   // an 8K screen
        {15360, 2880, true},  // three 5K screens side by side
        {16384, 10922, true}, // the byte budget's last full row
        {16384, 10923, false}, {16385, 1, false}, {1, 16385, false}, {0, 10, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withinGrabCaps(QSize(c.width, c.height)), c.within) << c.width << "x" << c.height;
}

TEST(PictureDecode, ThreeScreensWideDecodesWithinTheCaps) {
    const DecodedPicture decoded = decodePicture(fetchedPng(flat(15360, 2880)));
    ASSERT_EQ(decoded.outcome, DecodedPicture::Outcome::Picture);
    EXPECT_EQ(decoded.image.size(), QSize(15360, 2880));
    EXPECT_EQ(decoded.image.pixel(15359, 2879), qRgb(40, 90, 200));
}

TEST(PictureDecode, PastTheCapsIsRefusedWithItsSize) {
    // The size is still reported for a picture refused as too large, and it must match the encoded
    // one, 16385 x 2.
    const DecodedPicture decoded = decodePicture(fetchedPng(flat(16385, 2)));
    EXPECT_EQ(decoded.outcome, DecodedPicture::Outcome::TooLarge);
    EXPECT_EQ(decoded.size, QSize(16385, 2));
}

// overBudget marks bytes that were cut short. The verdict is TooLarge even though the PNG header
// describes only 32 x 32, and that header size is still reported.
TEST(PictureDecode, BytesCutAtTheBudgetAreTooLargeWhateverTheHeaderSays) {
    FetchedPicture cut = fetchedPng(patternPicture(32, 32));
    cut.overBudget = true;
    const DecodedPicture decoded = decodePicture(cut);
    EXPECT_EQ(decoded.outcome, DecodedPicture::Outcome::TooLarge);
    EXPECT_EQ(decoded.size, QSize(32, 32));
}

// A picture already in process is taken as it is, without bytes; the pixel check at the far corner
// shows it arrives unchanged.
TEST(PictureDecode, InProcessPictureAndUnreadableBytes) {
    FetchedPicture inProcess;
    inProcess.image = patternPicture(5, 4, 2);
    const DecodedPicture decoded = decodePicture(inProcess);
    ASSERT_EQ(decoded.outcome, DecodedPicture::Outcome::Picture);
    EXPECT_EQ(decoded.image.pixel(4, 3), patternColour(4, 3, 2));

    FetchedPicture garbage;
    garbage.type = "image/png";
    // The bytes begin like a PNG yet cannot be decoded, so the outcome is Unreadable with the
    // reason given.
    garbage.bytes = "\x89PNG but not really";
    const DecodedPicture refused = decodePicture(garbage);
    EXPECT_EQ(refused.outcome, DecodedPicture::Outcome::Unreadable);
    EXPECT_EQ(refused.reason, "not a picture we read");
}

// For BMP only the bytes are replaced and the type still says image/png, yet the row expects a
// Picture. Results are converted to RGB32 before comparing, so the decoder may return any format
// as long as the pixels match.
TEST(PictureDecode, OpaquePixelsArriveAsTheyWereCopied) {
    const QImage copied = patternPicture(33, 17, 5);
    for (const char* format : {"PNG", "BMP"}) {
        FetchedPicture picture = fetchedPng(copied);
        if (QByteArray(format) != "PNG") {
            picture.bytes.clear();
            QBuffer buffer(&picture.bytes);
            buffer.open(QIODevice::WriteOnly);
            copied.save(&buffer, format);
        }
        const DecodedPicture decoded = decodePicture(picture);
        ASSERT_EQ(decoded.outcome, DecodedPicture::Outcome::Picture) << format;
        EXPECT_EQ(decoded.image.convertToFormat(QImage::Format_RGB32), copied) << format;
    }
}
