/*
 * Checks the text the About window shows for versions: the version string, the program's label,
 * the title taken from the program's path, and the padded line for each library.
 */
#include "about/versiontext.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace {

// Packs four parts into the product words, high part first. The file version is set to something
// different, so any text drawn from it would fail the expectations.
FixedFileInfo product(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
    FixedFileInfo info;
    info.productVersionMS = static_cast<std::uint32_t>(a) << 16 | b;
    info.productVersionLS = static_cast<std::uint32_t>(c) << 16 | d;
    // The file version is never shown.
    info.fileVersionMS = 0x00090009;
    info.fileVersionLS = 0x00090009;
    return info;
}

TEST(VersionText, MajorNumberThenTheLeastSignificantWord) {
    const struct {
        FixedFileInfo info;
        const char* text;
    } cases[] = {
        {product(4, 0, 0, 12), "4.00.12"},
        {product(4, 3, 0, 12), "4.00.12"},
        {product(1, 0, 2, 5), "1.00.131077"},
        {product(2, 0, 0, 7), "2.00.7"},
        {product(65535, 65535, 65535, 65535), "65535.00.4294967295"},
    };
    // The major part comes first, then a fixed 00 whatever the minor part, then the whole low
    // product word as one number. For example, (1,0,2,5) gives 2<<16|5 = 131077, and four 65535
    // parts give 4294967295.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(versionText(c.info), QString::fromLatin1(c.text));
    }
}

TEST(VersionText, ProgramLabelWithOrWithoutRecord) {
    EXPECT_EQ(programVersionLabel("Clipstash", product(4, 0, 0, 12)), "Version 4.00.12");
    EXPECT_EQ(programVersionLabel("Clipstash", std::nullopt),
              "Clipstash - No Version Number found");
}

TEST(VersionText, TitleIsTheFileNameUpToItsFirstDot) {
    const struct {
        const char* path;
        const char* title;
    } cases[] = {
        {"/usr/bin/clipstash", "clipstash"},
        {"/opt/CStash.bin", "Cstash"},
        {"/x/ClipStash.tar.gz", "Clipstash"},
        {"/x.y/prog", "prog"},
        {"/x/.hidden", ""},
    };
    // Only the first letter keeps its case and the rest are lowered. Dots in folder names do not
    // count, and a leading dot leaves nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(applicationTitle(QString::fromLatin1(c.path)), QString::fromLatin1(c.title));
    }
}

TEST(VersionText, NamesArePaddedToTwelveColumns) {
    const struct {
        const char* name;
        const char* prefix;
    } cases[] = {
        {"quorpix.dll", "quorpix.dll  -   "},
        {"veleffect.so", "veleffect.so -   "},
        {"a.so", "a.so         -   "},
        {"thirteen.so12", "thirteen.so12 -   "},
    };
    // A name shorter than twelve characters is padded with spaces to twelve, and a longer name is
    // kept whole; then " -   " follows.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dllLinePrefix(QString::fromLatin1(c.name)), QString::fromLatin1(c.prefix));
    }
}

TEST(VersionText, LibraryLineEndsInVersionOrNotFound) {
    EXPECT_EQ(dllLine("quorpix.dll", product(2, 0, 0, 7)), "quorpix.dll  -   2.00.7");
    EXPECT_EQ(dllLine("quorpix.dll", std::nullopt), "quorpix.dll  -   Not found");
}

} // namespace
