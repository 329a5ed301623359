// writeBmp, which the program calls with its clipboard pictures.
#include "quorpix/bmp/bmpwrite.h"
#include "tests/quorpix/testbmp.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

// Row layouts a caller may hand over; the bytes between rows are junk.
enum class Rows { Tight, Padded, Wide, BottomUp };

// The view points into bytes. Moving a vector keeps its buffer, so returning Memory by value keeps
// the view valid, but a copy of Memory would leave its view pointing at the old buffer.
struct Memory {
    std::vector<std::uint8_t> bytes;
    quorpix::BgrImageView view;
};

// For width 13 at 3 bytes a pixel, Tight gives a pitch of 39, Padded and BottomUp round up to 40,
// and Wide gives 52.
Memory layOut(const TestImage& image, Rows rows, int bytesPerPixel) {
    const std::ptrdiff_t tight = bytesPerPixel * image.width;
    const std::ptrdiff_t pitch = rows == Rows::Tight  ? tight
                                 : rows == Rows::Wide ? tight + 13
                                                      : (tight + 3) / 4 * 4;
    // The 0xEE fill stays in the bytes between rows and in the fourth byte of 4-byte pixels, so
    // leaking any of it into the output changes the result.
    Memory memory{std::vector<std::uint8_t>(pitch * image.height, 0xEE), {}};
    for (int y = 0; y < image.height; ++y) {
        // BottomUp stores picture row 0 in the last stored row.
        const int stored = rows == Rows::BottomUp ? image.height - 1 - y : y;
        for (int x = 0; x < image.width; ++x) {
            std::uint8_t* pixel = &memory.bytes[stored * pitch + bytesPerPixel * x];
            pixel[0] = image.at(x, y).b;
            pixel[1] = image.at(x, y).g;
            pixel[2] = image.at(x, y).r;
        }
    }
    const bool up = rows == Rows::BottomUp;
    // For BottomUp, the view starts at the last stored row with a negative stride, so stepping by
    // the stride walks from the top row back through memory.
    memory.view = {image.width, image.height, up ? -pitch : pitch,
                   memory.bytes.data() + (up ? (image.height - 1) * pitch : 0), bytesPerPixel};
    return memory;
}

// 2 pixel sizes × 4 layouts × 5 widths make 40 writes to the same name. Each must read back exact
// and leave only grab.bmp in the folder.
TEST(WriteBmp, WritesEveryRowLayoutExactly) {
    TempDir dir;
    for (const int bytesPerPixel : {3, 4})
        for (const Rows rows : {Rows::Tight, Rows::Padded, Rows::Wide, Rows::BottomUp}) {
            for (const int width : {1, 2, 3, 4, 13}) {
                SCOPED_TRACE(testing::Message() << bytesPerPixel << " bytes a pixel, rows "
                                                << static_cast<int>(rows) << " width " << width);
                const TestImage image = manyColours(width, 5);
                const Memory memory = layOut(image, rows, bytesPerPixel);
                std::string error;
                ASSERT_TRUE(quorpix::writeBmp(dir.file("grab.bmp"), memory.view, &error)) << error;
                TestImage written;
                ASSERT_TRUE(readWrittenBmp(dir.file("grab.bmp"), written));
                EXPECT_EQ(written, image);
                EXPECT_EQ(dir.names(), std::set<std::string>{"grab.bmp"});
            }
        }
}

TEST(WriteBmp, RefusesPicturesItCannotWrite) {
    TempDir dir;
    const std::uint8_t pixels[64] = {};
    // Zero or negative sizes, strides shorter than the row's pixels, a null pointer, a width of
    // 16385 and 2-byte pixels must each fail with a message.
    const quorpix::BgrImageView views[] = {
        {0, 1, 3, pixels},  {1, 0, 3, pixels},     {-1, 1, 3, pixels},   {2, 1, 5, pixels},
        {1, 1, 3, nullptr}, {16385, 1, 0, pixels}, {2, 1, 7, pixels, 4}, {1, 1, 4, pixels, 2},
    };
    for (const auto& view : views) {
        SCOPED_TRACE(testing::Message()
                     << view.width << "x" << view.height << " stride " << view.stride);
        std::string error;
        EXPECT_FALSE(quorpix::writeBmp(dir.file("grab.bmp"), view, &error));
        EXPECT_FALSE(error.empty());
    }
    // No refused view may leave any file behind.
    EXPECT_TRUE(dir.names().empty());
}

TEST(WriteBmp, ReportsWhyTheFileCannotBeMade) {
    TempDir dir;
    const std::uint8_t pixels[3] = {1, 2, 3};
    std::string error;
    // The folder "missing" does not exist, so the message must carry the system's text for ENOENT.
    EXPECT_FALSE(quorpix::writeBmp(dir.file("missing/grab.bmp"), {1, 1, 3, pixels}, &error));
    EXPECT_NE(error.find(std::strerror(ENOENT)), std::string::npos) << error;
}

// The grab's own BMP on a disk that fills up midway through its rows: refused with the
// reason, the earlier grab of that name whole, no partial file beside it.
TEST(WriteBmp, DiskFillingMidwayKeepsTheEarlierFile) {
    TempDir dir;
    const Bytes earlier = {'e', 'a', 'r', 'l', 'i', 'e', 'r'};
    writeBytes(dir.file("grab.bmp"), earlier);
    // The source pixels alone are 300 × 200 × 4 = 240,000 bytes, far past the 64 KiB limit, so the
    // write has to stop partway.
    const Memory memory = layOut(manyColours(300, 200), Rows::Padded, 4);
    std::string error;
    bool written = true;
    {
        // The limit lasts only for this block, so the checks below can read the folder freely.
        // Writing past it must surface as EFBIG in the message.
        const FileSizeLimit fullDisk(64 * 1024);
        written = quorpix::writeBmp(dir.file("grab.bmp"), memory.view, &error);
    }
    EXPECT_FALSE(written);
    EXPECT_NE(error.find(std::strerror(EFBIG)), std::string::npos) << error;
    // The earlier file is unchanged byte for byte, so writeBmp never truncated or wrote into the
    // existing name.
    EXPECT_EQ(readBytes(dir.file("grab.bmp")), earlier);
    EXPECT_EQ(dir.names(), std::set<std::string>{"grab.bmp"});
}

} // namespace
