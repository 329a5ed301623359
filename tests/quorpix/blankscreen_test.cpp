// A real picture far past the fixed memory budget, as well compressed as its format allows,
// still decodes: the budget only refuses what a file cannot hold. (Tiny files claiming huge
// pictures are among the regression files.)
#include "tests/quorpix/module.h"
#include "tests/quorpix/testfiles.h"

#include <gtest/gtest.h>
#include <turbojpeg.h>
#include <zlib.h>

namespace {

// An 8-bit RGB PNG of one colour, each row filtered as Up (all zeros after the first) and
// deflated at the best level, as a screenshot tool saving at maximum compression writes it.
Bytes blankPng(std::uint32_t width, std::uint32_t height) {
    Bytes idat;
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    Bytes row(1 + 3 * std::size_t{width});
    Bytes out(1 << 16);
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::size_t x = 1; x < row.size(); ++x)
            row[x] = y == 0 ? static_cast<std::uint8_t>(58 + (x - 1) % 3 * 53) : 0;
        row[0] = y == 0 ? 0 : 2;
        stream.next_in = row.data();
        stream.avail_in = static_cast<uInt>(row.size());
        const int flush = y + 1 == height ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, flush);
            idat.insert(idat.end(), out.data(), out.data() + (out.size() - stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const auto chunk = [&png](const char* type, const Bytes& data) {
        const auto be32 = [&png](std::uint32_t v) {
            for (int shift = 24; shift >= 0; shift -= 8)
                png.push_back(static_cast<std::uint8_t>(v >> shift));
        };
        be32(static_cast<std::uint32_t>(data.size()));
        const std::size_t typeAt = png.size();
        png.insert(png.end(), type, type + 4);
        png.insert(png.end(), data.begin(), data.end());
        be32(static_cast<std::uint32_t>(
            crc32(0, png.data() + typeAt, static_cast<uInt>(png.size() - typeAt))));
    };
    const auto be = [](std::uint32_t v) {
        return Bytes{static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                     static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
    };
    Bytes header = be(width);
    const Bytes heightBytes = be(height);
    header.insert(header.end(), heightBytes.begin(), heightBytes.end());
    header.insert(header.end(), {8, 2, 0, 0, 0});
    chunk("IHDR", header);
    chunk("IDAT", idat);
    chunk("IEND", {});
    return png;
}

TEST(PictureBudget, BlankEightKScreenshotStillDecodes) {
    TempDir dir;
    const Bytes png = blankPng(7680, 4320);
    writeBytes(dir.file("blank.png"), png);
    const std::string jpeg = dir.file("blank.jpg");
    ASSERT_EQ(quorpix().convert(dir.file("blank.png").c_str(), jpeg.c_str(), nullptr, 0, 0,
                                QUORPIX_FORMAT_JPEG, 30) &
                  0xFF,
              1)
        << png.size() << "-byte PNG refused";
    const Bytes written = readBytes(jpeg);
    tjhandle decoder = tjInitDecompress();
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    EXPECT_EQ(tjDecompressHeader3(decoder, written.data(), written.size(), &width, &height,
                                  &subsampling, &colourspace),
              0);
    tjDestroy(decoder);
    EXPECT_EQ(width, 7680);
    EXPECT_EQ(height, 4320);
}

} // namespace
