// The fast BMP path: exact pixels for the files it takes, refusal (null) for everything else.
#include "components/bitmapfile.h"

#include <QBuffer>
#include <QtEndian>
#include <algorithm>
#include <gtest/gtest.h>

namespace {
// Qt's BMP encoding of the picture, headers included: a well-formed input, and the base the
// refusal cases alter.
QByteArray bmpOf(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    return bytes;
}

QImage pattern(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x * 40, y * 60, (x + y) * 20));
    return picture;
}

void put32(QByteArray& bytes, int at, qint32 value) {
    // Writes `value` as 4 little-endian bytes at byte offset `at` of the header.
    qToLittleEndian(value, bytes.data() + at);
}
} // namespace

TEST(BitmapFile, ReadsBottomUpAndTopDownRowsExactly) {
    const QImage picture = pattern(5, 3); // 15-byte rows padded to 16
    QByteArray bytes = bmpOf(picture);
    ASSERT_EQ(plainBmp24(bytes).convertToFormat(QImage::Format_RGB32), picture);

    // The same rows stored top-down, as a negative height says.
    QByteArray topDown = bytes;
    const int offset = qFromLittleEndian<qint32>(bytes.constData() + 10);
    for (int row = 0; row < 3; ++row)
        std::memcpy(topDown.data() + offset + row * 16, bytes.constData() + offset + (2 - row) * 16,
                    16);
    // Byte 22 holds the height; -3 declares 3 rows stored top row first.
    put32(topDown, 22, -3);
    EXPECT_EQ(plainBmp24(topDown).convertToFormat(QImage::Format_RGB32), picture);
}

// Each block averaged, rounded, the last blocks of a row and a column averaging what is left.
TEST(BitmapFile, ShrinksBlocksOfPixelsIntoTheirAverage) {
    const QImage picture = pattern(5, 3);
    const QByteArray bytes = bmpOf(picture);
    QSize askedFor;
    // The callback receives the full size and returns the factor; 2 gives ceil(5/2) x ceil(3/2) =
    // 3x2.
    const QImage shrunk = plainBmp24(bytes, [&](QSize size) {
        askedFor = size;
        return 2;
    });
    EXPECT_EQ(askedFor, QSize(5, 3));
    ASSERT_EQ(shrunk.size(), QSize(3, 2));
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column) {
            int red = 0, green = 0, blue = 0, count = 0;
            for (int y = row * 2; y < std::min(row * 2 + 2, 3); ++y)
                for (int x = column * 2; x < std::min(column * 2 + 2, 5); ++x, ++count) {
                    red += qRed(picture.pixel(x, y));
                    green += qGreen(picture.pixel(x, y));
                    blue += qBlue(picture.pixel(x, y));
                }
            // Rounds half up: a total of 7 over 2 pixels gives (7+1)/2 = 4; the block at column 2,
            // row 1 holds only pixel (4, 2), so count is 1.
            const auto average = [count](int total) { return (total + count / 2) / count; };
            EXPECT_EQ(shrunk.pixel(column, row), qRgb(average(red), average(green), average(blue)))
                << column << "," << row;
        }
    // A factor of 1 returns the pixels unchanged.
    EXPECT_EQ(plainBmp24(bytes, [](QSize) { return 1; }).convertToFormat(QImage::Format_RGB32),
              picture);
}

TEST(BitmapFile, RefusesWhatItDoesNotTake) {
    const QByteArray good = bmpOf(pattern(5, 3));
    struct Case {
        const char* what;
        int at;
        qint32 value;
    };
    // BMP header offsets: 18 width, 22 height, 28 bits per pixel, 30 compression, 10 pixel offset;
    // each case spoils one field of a good file.
    const Case cases[] = {{"zero width", 18, 0},
                          {"negative width", 18, -5},
                          {"zero height", 22, 0},
                          {"huge width", 18, 1 << 30},
                          {"8 bits a pixel", 28, 8},
                          {"compressed", 30, 1},
                          {"pixels past the end", 10, 4000},
                          {"offset inside headers", 10, 20}};
    for (const Case& c : cases) {
        QByteArray bad = good;
        // Bits per pixel is a 16-bit field, so a 32-bit write would also overwrite the compression
        // field that follows.
        if (c.at == 28)
            qToLittleEndian(static_cast<quint16>(c.value), bad.data() + c.at);
        else
            put32(bad, c.at, c.value);
        EXPECT_TRUE(plainBmp24(bad).isNull()) << c.what;
    }
    // One byte short of the last row, then a file that holds only the signature.
    EXPECT_TRUE(plainBmp24(good.left(good.size() - 1)).isNull()) << "truncated";
    EXPECT_TRUE(plainBmp24(QByteArray("BM")).isNull());
}
