// The memory a picture may claim from the size of its file: the rule itself.
#include "quorpix/caps.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace {

using quorpix::expansionFor;
using quorpix::withinBudget;

TEST(PictureBudget, ExpansionFollowsTheCodecAndThePixelDepth) {
    // The three deflate results fit ratio × out bytes × 8 ÷ bits with a ratio of 1032; for
    // example, 1032 × 4 × 8 / 24 = 1376 and 1032 × 32 = 33024.
    EXPECT_EQ(expansionFor(quorpix::kDeflateRatio, 24, 4), 1376u); // 8-bit RGB PNG, RGBX out
    EXPECT_EQ(expansionFor(quorpix::kDeflateRatio, 1, 4), 33024u); // 1-bit PNG packs 8 pixels
    EXPECT_EQ(expansionFor(quorpix::kDeflateRatio, 64, 4), 516u);  // 16-bit RGBA
    EXPECT_EQ(quorpix::kGifExpansion, 8190u);                      // one LZW symbol per pixel
    // A depth of 0 gives the same expansion as a depth of 1, so a zero depth cannot lead to a
    // division by zero.
    EXPECT_EQ(expansionFor(quorpix::kLzwRatio, 0, 4), expansionFor(quorpix::kLzwRatio, 1, 4));
}

// The needed bytes are width × height × bytes per pixel. 4096 × 4096 × 4 = 64 MiB passes with an
// empty file, and one row more fails. 35 bytes × 8190 = 286,650 cannot pay for a 536 MB screen. 97
// KiB × 1376 ≈ 136.7 MB covers the 132.7 MB of an 8K RGBX picture, but 20 KiB does not. A width of
// 16385 fails whatever the file size, and a file size of the 64-bit maximum must not wrap into a
// refusal.
TEST(PictureBudget, BeyondTheFixedPartTheFileMustPay) {
    constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;
    const std::uint64_t png24 = expansionFor(quorpix::kDeflateRatio, 24, 4);
    const struct {
        const char* name;
        std::int64_t width, height;
        int bytesPerPixel;
        std::uint64_t fileSize, expansion;
        bool allowed;
    } cases[] = {
        {"a pixel from nothing", 1, 1, 3, 0, 1, true},
        {"exactly the fixed budget", 4096, 4096, 4, 0, 1, true},
        {"one row past it", 4096, 4097, 4, 0, 1, false},
        {"35-byte GIF of a 16384x10922 screen", 16384, 10922, 3, 35, quorpix::kGifExpansion, false},
        {"68-byte run-length BMP of 16384x8192", 16384, 8192, 3, 68, quorpix::kBmpExpansion, false},
        {"blank 8K PNG at deflate's best", 7680, 4320, 4, 97 * 1024, png24, true},
        {"8K PNG claimed by a fifth of that", 7680, 4320, 4, 20 * 1024, png24, false},
        {"8K grab as a BMP of its own size", 7680, 4320, 3, 7680 * 4320 * 3 + 54,
         quorpix::kBmpExpansion, true},
        {"largest grab the caps allow", 16384, 10922, 3, 16384 * 10922 * 3 + 54,
         quorpix::kBmpExpansion, true},
        {"caps hold whatever the file", 16385, 1, 3, 512 * kMiB, quorpix::kWebpExpansion, false},
        {"a huge file size does not wrap", 8192, 8192, 3, std::numeric_limits<std::uint64_t>::max(),
         quorpix::kWebpExpansion, true},
        {"no pixels", 0, 5, 3, 1000, 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withinBudget(c.width, c.height, c.bytesPerPixel, c.fileSize, c.expansion),
                  c.allowed)
            << c.name;
}

} // namespace
