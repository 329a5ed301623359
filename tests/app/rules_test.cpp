// The pure rules behind grab names, folders and the browsing controls.
#include "app/storagefolder.h"
#include "capture/grabnames.h"
#include "platform/classlib/dialogfilter.h"
#include "platform/classlib/drivecombobox.h"
#include "platform/classlib/pathparts.h"
#include "platform/classlib/tradiogroup.h"
#include "platform/classlib/tregini.h"

#include <gtest/gtest.h>
#include <limits>

// Table-driven checks of pure functions that need no window or files. Each one derives a value
// from plain inputs: grab paths and counters, the file format picked by the two options, numbers
// truncated from options, default folders, path pieces, save-dialog suffixes, mount points, radio
// indexes and integers read from stored text. Each row pairs an input with its expected result.
// The failure message streams the inputs, so a broken row can be found without a debugger.
TEST(GrabNames, ComposedFromFolderPrefixAndCounter) {
    struct Case {
        const char* storage;
        const char* prefix;
        int counter;
        const char* extension;
        const char* expected;
    };
    // The counter is padded to three digits but never cut, so 1234 stays grab_1234, and text such
    // as %1 in the prefix is copied verbatim rather than substituted.
    const Case cases[] = {
        {"/home/ann/Shots", "grab_", 7, ".bmp", "/home/ann/Shots/grab_007.bmp"},
        {"/home/ann/Shots", "grab_", 7, ".jpg", "/home/ann/Shots/grab_007.jpg"},
        {"/", "grab_", 12, ".bmp", "/grab_012.bmp"},     // the root adds no second '/'
        {"/ab", "grab_", 0, ".bmp", "/ab/grab_000.bmp"}, // a short folder is never cut
        {"/tmp/g", "", 0, ".bmp", "/tmp/g/000.bmp"},     // empty prefix
        {"/tmp/g", "shot", 5, ".bmp", "/tmp/g/shot005.bmp"},
        {"/tmp/g", "%1x", 998, ".jpg", "/tmp/g/%1x998.jpg"}, // placeholders are plain text
        {"/tmp/g", "grab_", 1234, ".bmp", "/tmp/g/grab_1234.bmp"},
    };
    for (const Case& c : cases) {
        const QString name =
            composeGrabName(grabFolderText(QString::fromUtf8(c.storage)),
                            QString::fromUtf8(c.prefix), c.counter, QString::fromUtf8(c.extension));
        EXPECT_EQ(name.toStdString(), c.expected) << c.storage << " " << c.prefix;
    }
}

TEST(GrabNames, CounterWrapsOnlyAtOrAboveTheMaximum) {
    struct Case {
        int counter, maximum, expected;
    };
    // The rule traced here: the counter becomes 0 whenever it is greater than or equal to the
    // maximum. So 49 of 50 stays 49, 50 of 50 gives 0, and a maximum of 0 sends every counter to
    // 0.
    const Case cases[] = {
        {0, 50, 0},   {49, 50, 49}, {50, 50, 0}, // after the 50th grab the next is 000
        {37, 10, 0},                             // maximum lowered below the counter
        {5, 0, 0},                               // an emptied maximum field counts 0
        {17, 50, 17},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wrapGrabCounter(c.counter, c.maximum), c.expected)
            << c.counter << "/" << c.maximum;
}

TEST(GrabNames, JpegWinsOverPngAndNeitherKeepsTheBmp) {
    const struct {
        bool jpeg;
        bool png;
        GrabFormat format;
        const char* extension;
    } cases[] = {
        {false, false, GrabFormat::Bmp, ".bmp"},
        {true, false, GrabFormat::Jpeg, ".jpg"},
        {false, true, GrabFormat::Png, ".png"},
        {true, true, GrabFormat::Jpeg, ".jpg"},
    };
    // Each chosen extension must also be in grabExtensions(), so no format choice writes a file
    // outside that set.
    for (const auto& c : cases) {
        EXPECT_EQ(grabFormat(c.jpeg, c.png), c.format) << c.jpeg << c.png;
        EXPECT_EQ(grabExtension(grabFormat(c.jpeg, c.png)), c.extension);
        EXPECT_TRUE(grabExtensions().contains(QLatin1String(c.extension)));
    }
}

TEST(GrabNames, OptionsTruncateTowardZero) {
    // 500.9 gives 500 and -2.7 gives -2, not -3. NaN maps to 0, and 1e20 saturates at the largest
    // int instead of overflowing.
    EXPECT_EQ(truncatedOption(500.9), 500);
    EXPECT_EQ(truncatedOption(-2.7), -2);
    EXPECT_EQ(truncatedOption(0), 0);
    EXPECT_EQ(truncatedOption(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(truncatedOption(1e20), std::numeric_limits<int>::max());
}

TEST(StorageFolder, ProgramFolderUnlessInstalledInABinFolder) {
    const QString pictures = QStringLiteral("/home/ann/Pictures");
    // Only a program folder whose last component is exactly bin, with or without a trailing slash,
    // sends grabs under the pictures folder. /opt/binaries merely starts with "bin" and keeps
    // grabs beside the program.
    EXPECT_EQ(defaultStorageFolder("/opt/clipstash", pictures), "/opt/clipstash/grabs");
    EXPECT_EQ(defaultStorageFolder("/home/ann/build/program", pictures),
              "/home/ann/build/program/grabs");
    EXPECT_EQ(defaultStorageFolder("/usr/bin", pictures), "/home/ann/Pictures/grabs");
    EXPECT_EQ(defaultStorageFolder("/home/ann/.local/bin/", pictures), "/home/ann/Pictures/grabs");
    EXPECT_EQ(defaultStorageFolder("/opt/binaries", pictures), "/opt/binaries/grabs");
}

TEST(PathParts, SplitAtTheLastSeparatorAndDot) {
    // The folder part keeps its trailing separator, and a bare name has an empty folder part. The
    // extension is taken after the last dot of the file name only, so the dot in /a.b/ is ignored
    // and README has no extension.
    EXPECT_EQ(folderPart("/usr/bin/gimp"), "/usr/bin/");
    EXPECT_EQ(fileNamePart("/usr/bin/gimp"), "gimp");
    EXPECT_EQ(fileNamePart("xdg-open"), "xdg-open");
    EXPECT_EQ(folderPart("xdg-open"), "");
    EXPECT_EQ(extensionPart("/a.b/photo.tar.gz"), ".gz");
    EXPECT_EQ(extensionPart("/a.b/README"), "");
    EXPECT_EQ(joinFolderAndName("/", "x.bmp"), "/x.bmp");
    EXPECT_EQ(joinFolderAndName("/tmp", "x.bmp"), "/tmp/x.bmp");
    // Every ancestor is listed from the root down, ending with the folder itself; for "/" only the
    // root remains.
    EXPECT_EQ(folderChain("/home/ann"), QStringList({"/", "/home", "/home/ann"}));
    EXPECT_EQ(folderChain("/"), QStringList({"/"}));
}

TEST(SaveDialogRules, NameWithoutExtensionTakesTheChosenFormats) {
    // The filter text alternates description and pattern with '|', and the index counts pairs from
    // 1. Pair 3 shows that spaces around a pattern are trimmed and that the first of several
    // patterns decides. *.*, * and *.a? have no plain extension, so the fallback is returned, as
    // it is for index 0, negative indexes and indexes past the last pair.
    const QString pairs =
        "Windows Bitmap|*.bmp|JPEG|*.jpg;*.jpeg|TIFF| *.tif ;*.tiff|Anything|*.*|Bare|*|Odd|*.a?";
    const struct {
        int index;
        const char* suffix;
    } cases[] = {
        {1, "bmp"}, {2, "jpg"}, {3, "tif"},                // the first pattern's extension
        {4, "png"}, {5, "png"}, {6, "png"},                // no plain extension: the fallback
        {0, "png"}, {7, "png"}, {-1, "png"}, {1000, "png"} // no such entry
    };
    for (const auto& c : cases)
        EXPECT_EQ(filterSuffix(pairs, c.index, "png"), c.suffix) << c.index;
    // With no filter text at all, the fallback is returned too.
    EXPECT_EQ(filterSuffix("", 1, "bmp"), "bmp");
}

TEST(BrowsingRules, VolumeOfAFolderIsTheLongestMountPoint) {
    // The longest root that is a whole-folder prefix wins. "/ho" and "/home" share text with
    // "/homework" but are not folders above it, so only "/" matches. -1 means no root contains the
    // folder.
    const QStringList roots{"/", "/home", "/home/ann/usb", "/ho"};
    EXPECT_EQ(volumeIndexFor(roots, "/home/ann/usb/pics"), 2);
    EXPECT_EQ(volumeIndexFor(roots, "/home/ann"), 1);
    EXPECT_EQ(volumeIndexFor(roots, "/homework"), 0); // "/home" is not a prefix folder of it
    EXPECT_EQ(volumeIndexFor(roots, "/home"), 1);
    EXPECT_EQ(volumeIndexFor(QStringList{"/data"}, "/tmp"), -1);
    EXPECT_TRUE(isPseudoFileSystem("proc"));
    EXPECT_FALSE(isPseudoFileSystem("ext4"));
}

TEST(BrowsingRules, RadioGroupIndexStaysWithinItsItems) {
    // An index past the last item clamps to count minus 1, and any negative index becomes -1,
    // meaning no choice.
    EXPECT_EQ(clampItemIndex(7, 3), 2);
    EXPECT_EQ(clampItemIndex(1, 3), 1);
    EXPECT_EQ(clampItemIndex(-1, 3), -1);
    EXPECT_EQ(clampItemIndex(-5, 3), -1);
}

TEST(StoredValues, IntegersAreDecimalOrHexadecimalElseTheDefault) {
    struct Case {
        const char* text;
        int expected;
    };
    // Decimal takes an optional sign, and leading zeros do not mean octal, so 010 is ten.
    // Hexadecimal with 0x or 0X is read as 32 bits, so 0xFFFFFFFF gives -1. Longer hex, a sign
    // after the prefix, empty or partial text, fractions and decimals past int's range all return
    // the supplied default, -99 here.
    const Case cases[] = {
        {"17", 17},         {"-3", -3},  {"+4", 4},      {"0x3E8", 1000},      {"0X1f", 31},
        {"0xFFFFFFFF", -1}, {"010", 10}, {"0x", -99},    {"0x1FFFFFFFF", -99}, {"0x-5", -99},
        {"abc", -99},       {"", -99},   {"12abc", -99}, {"99999999999", -99}, {"1.5", -99},
    };
    for (const Case& c : cases)
        EXPECT_EQ(storedInteger(QString::fromLatin1(c.text), -99), c.expected) << c.text;
}
