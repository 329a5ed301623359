// Every file that once crashed a reader or made it take far more than the file could hold
// (fuzz findings, reported files) is refused with 0 and leaves nothing behind:
//   huge-screen.gif  35 bytes, a 16384x10922 logical screen holding one 1x1 frame
//   huge-rle8.bmp    68 bytes, run-length 8-bit claiming 16384x8192, two pixels then the end
#include "tests/quorpix/module.h"
#include "tests/quorpix/testfiles.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

TEST(Regressions, EveryKeptFileIsRefusedCleanly) {
    const QuorpixModule& q = quorpix();
    int replayed = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(QUORPIX_REGRESSIONS)) {
        if (!entry.is_regular_file())
            continue;
        const std::string file = entry.path().string();
        SCOPED_TRACE(file);
        TempDir dir;
        q.valid(file.c_str());
        for (const int scale : {0, 3}) {
            EXPECT_EQ(
                q.anyToBmp(file.c_str(), dir.file("out.bmp").c_str(), nullptr, 0, scale) & 0xFF, 0);
        }
        EXPECT_TRUE(dir.names().empty());
        ++replayed;
    }
    EXPECT_GE(replayed, 2) << "the regression files are missing";
}

} // namespace
