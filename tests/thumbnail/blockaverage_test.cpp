// Shrinking by whole blocks: every block's rounded average, whatever the factor, including
// factors whose blocks overflow 16-bit sums and blocks cut short at the right and bottom.
#include "components/blockaverage.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
struct Rows {
    int width, height;
    std::vector<std::uint8_t> bytes; // B,G,R, top row first, no padding
    std::uint8_t level(int x, int y, int channel) const {
        return bytes[(static_cast<std::size_t>(y) * width + x) * 3 + channel];
    }
};

Rows brightRows(int width, int height) {
    Rows rows{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rows.bytes.insert(rows.bytes.end(), {static_cast<std::uint8_t>(255 - (x + y) % 7),
                                                 static_cast<std::uint8_t>(x * 13 + y),
                                                 static_cast<std::uint8_t>(250 + y % 6)});
    return rows;
}

int average(const Rows& rows, int column, int row, int factor, int channel) {
    int total = 0;
    int count = 0;
    for (int y = row * factor; y < std::min((row + 1) * factor, rows.height); ++y)
        for (int x = column * factor; x < std::min((column + 1) * factor, rows.width); ++x) {
            total += rows.level(x, y, channel);
            ++count;
        }
    return (total + count / 2) / count;
}
} // namespace

TEST(BlockAverage, EachBlockIsItsRoundedAverage) {
    struct Case {
        int width, height, factor;
    };
    const Case cases[] = {
        {8, 8, 4},                // whole blocks
        {10, 7, 3},               // a short last column and row
        {600, 2, 300},            // past what 16-bit sums hold for bright pixels
        {3, 600, 300}, {5, 5, 8}, // one block, smaller than the factor
    };
    for (const Case& c : cases) {
        const Rows rows = brightRows(c.width, c.height);
        const QImage shrunk =
            averagedBlocks({rows.bytes.data(), c.width * 3, c.width, c.height}, c.factor);
        const int width = (c.width + c.factor - 1) / c.factor;
        const int height = (c.height + c.factor - 1) / c.factor;
        ASSERT_EQ(shrunk.size(), QSize(width, height)) << c.width << "x" << c.height;
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column)
                EXPECT_EQ(shrunk.pixel(column, row), qRgb(average(rows, column, row, c.factor, 2),
                                                          average(rows, column, row, c.factor, 1),
                                                          average(rows, column, row, c.factor, 0)))
                    << c.width << "x" << c.height << " by " << c.factor << " at " << column << ","
                    << row;
    }
}
