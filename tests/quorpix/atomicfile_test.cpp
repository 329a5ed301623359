// The module's file writer, called directly: what others can see of a file while it fills.
#include "quorpix/bmp/atomicfile.h"
#include "tests/quorpix/testfiles.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// A picture on its way to disk is nobody else's business, whatever the umask says.
TEST(AtomicWrite, FileIsOwnerOnlyWhileItFills) {
    TempDir dir;
    const mode_t previous = umask(0);
    mode_t whileFilling = 0;
    const bool written = quorpix::writeFileAtomically(
        dir.file("out.bmp"),
        [&](std::FILE* file) {
            struct stat info = {};
            fstat(fileno(file), &info);
            whileFilling = info.st_mode & 0777;
            return std::fputs("pixels", file) >= 0;
        },
        nullptr);
    umask(previous);
    ASSERT_TRUE(written);
    EXPECT_EQ(whileFilling, 0600u);
}

} // namespace
