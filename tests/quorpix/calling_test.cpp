// How the program calls the module: null names, and a work block the module must not touch.
#include "tests/quorpix/module.h"
#include "tests/quorpix/testbmp.h"

#include <array>
#include <gtest/gtest.h>

namespace {

// Each call gets a null source, a null destination or both. Each must report 0 in its low byte and
// create nothing.
TEST(Calling, NullNamesFailQuietly) {
    const QuorpixModule& q = quorpix();
    TempDir dir;
    const std::string bmp = dir.file("in.bmp");
    writeBytes(bmp, encodeBmp(manyColours(3, 3), kBgr24, false));
    const char* names[][2] = {{nullptr, nullptr}, {bmp.c_str(), nullptr}, {nullptr, bmp.c_str()}};
    EXPECT_EQ(q.valid(nullptr) & 0xFF, 0);
    // Each row of names unpacks into a source and a destination pointer.
    for (const auto& [source, destination] : names) {
        EXPECT_EQ(q.anyToBmp(source, destination, nullptr, 0, 0) & 0xFF, 0);
        EXPECT_EQ(q.anyToGrey(source, destination, nullptr, 0, 0) & 0xFF, 0);
        EXPECT_EQ(q.bmpToAny(source, destination, nullptr, QUORPIX_FORMAT_JPEG, 80) & 0xFF, 0);
        EXPECT_EQ(q.convert(source, destination, nullptr, 0, 0, QUORPIX_FORMAT_JPEG, 80) & 0xFF, 0);
    }
    // Only the input remains, so no call made a file from a null name.
    EXPECT_EQ(dir.names(), std::set<std::string>{"in.bmp"});
}

TEST(Calling, WorkBlockIsLeftAlone) {
    const QuorpixModule& q = quorpix();
    TempDir dir;
    const std::string bmp = dir.file("in.bmp");
    const std::string out = dir.file("out");
    writeBytes(bmp, encodeBmp(manyColours(33, 17), kBgr24, false));
    std::array<unsigned char, QUORPIX_WORK_BLOCK_SIZE> block;
    // The 0xA5 fill makes any write into the block show up in the final comparison.
    block.fill(0xA5);
    const auto untouched = block;
    // Low byte 1 is success for each of the four entry points.
    EXPECT_EQ(q.anyToBmp(bmp.c_str(), out.c_str(), block.data(), 0, 0) & 0xFF, 1);
    EXPECT_EQ(q.anyToGrey(bmp.c_str(), out.c_str(), block.data(), 0, 0) & 0xFF, 1);
    EXPECT_EQ(q.bmpToAny(bmp.c_str(), out.c_str(), block.data(), QUORPIX_FORMAT_JPEG, 80) & 0xFF,
              1);
    // convert reads the JPEG that bmpToAny just wrote to out and writes a BMP back over the same
    // name.
    EXPECT_EQ(
        q.convert(out.c_str(), out.c_str(), block.data(), 0, 1, QUORPIX_FORMAT_BMP, 80) & 0xFF, 1);
    EXPECT_EQ(block, untouched);
}

} // namespace
