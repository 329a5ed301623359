#include "components/blockaverage.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {
// Adds a row's levels to the sums; apart, the two never alias, so the loop becomes wide
// additions.
template <typename Sum>
void addLevels(const std::uint8_t* __restrict row, Sum* __restrict sums, std::size_t levels) {
    for (std::size_t i = 0; i < levels; ++i)
        sums[i] = static_cast<Sum>(sums[i] + row[i]);
}

// The levels of each block of one block row, summed across its columns.
template <typename Sum>
void sumColumns(const std::vector<Sum>& rowSums, int width, int factor,
                std::vector<std::uint32_t>& sums) {
    const Sum* level = rowSums.data();
    const int columns = static_cast<int>(sums.size() / 3);
    for (int column = 0; column < columns; ++column) {
        std::uint32_t* sum = &sums[static_cast<std::size_t>(column) * 3];
        sum[0] = sum[1] = sum[2] = 0;
        for (int x = column * factor; x < std::min((column + 1) * factor, width); ++x, level += 3) {
            sum[0] += level[0];
            sum[1] += level[1];
            sum[2] += level[2];
        }
    }
}

// One block row's pixels from its sums; `rows` rows went into it.
void writeAverages(const std::vector<std::uint32_t>& sums, int width, int factor, int rows,
                   QRgb* out) {
    const int columns = static_cast<int>(sums.size() / 3);
    for (int column = 0; column < columns; ++column) {
        const auto count =
            static_cast<std::uint32_t>(rows * std::min(factor, width - column * factor));
        const std::uint32_t* sum = &sums[static_cast<std::size_t>(column) * 3];
        // Rounded division by multiplying: three integer divisions a pixel cost as much as all
        // the summing. The quotient's fraction is a multiple of 1 / count, far above the
        // product's error, so the nudge only mends a whole result computed just below.
        const double inverse = 1.0 / count;
        const auto level = [count, inverse](std::uint32_t total) {
            return static_cast<int>((total + count / 2) * inverse + 1e-9);
        };
        out[column] = qRgb(level(sum[2]), level(sum[1]), level(sum[0]));
    }
}

// Rows are summed level by level first, in sums of type Sum wide enough for `factor` rows;
// the columns of each block are summed once per block row.
template <typename Sum> QImage averaged(const BgrRows& rows, int factor) {
    QImage picture((rows.width + factor - 1) / factor, (rows.height + factor - 1) / factor,
                   QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    const std::size_t levels = static_cast<std::size_t>(rows.width) * 3;
    std::vector<Sum> rowSums(levels);
    std::vector<std::uint32_t> sums(static_cast<std::size_t>(picture.width()) * 3);
    for (int row = 0; row < picture.height(); ++row) {
        std::fill(rowSums.begin(), rowSums.end(), Sum{0});
        const int firstY = row * factor;
        const int blockRows = std::min(factor, rows.height - firstY);
        for (int y = firstY; y < firstY + blockRows; ++y)
            addLevels(rows.topRow + y * rows.downPitch, rowSums.data(), levels);
        sumColumns(rowSums, rows.width, factor, sums);
        writeAverages(sums, rows.width, factor, blockRows,
                      reinterpret_cast<QRgb*>(picture.scanLine(row)));
    }
    return picture;
}
} // namespace

QImage averagedBlocks(const BgrRows& rows, int factor) {
    // 16-bit sums halve the work of the widest loop, as long as a block's rows fit them.
    constexpr int kRowsIn16Bits = std::numeric_limits<std::uint16_t>::max() / 255;
    return factor <= kRowsIn16Bits ? averaged<std::uint16_t>(rows, factor)
                                   : averaged<std::uint32_t>(rows, factor);
}
