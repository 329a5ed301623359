// Which of an owner's offered types the picture is fetched as.
#include "platform/clipboard/picturetype.h"

#include <gtest/gtest.h>

TEST(PictureType, PngFirstThenTheOwnersOrderOfReadableTypes) {
    const QList<QByteArray> readable = {"image/bmp", "image/jpeg", "image/png", "image/gif"};
    struct Case {
        QList<QByteArray> offered;
        const char* expected;
    };
    const Case cases[] = {
        {{"TARGETS", "image/bmp", "image/png"}, "image/png"}, // PNG ahead of the owner's order
        {{"image/jpeg", "image/bmp"}, "image/jpeg"},          // else the owner's order
        {{"text/plain", "image/x-unknown", "image/gif"}, "image/gif"},
        {{"UTF8_STRING", "text/plain"}, ""}, // no picture at all
        {{"image/x-unknown", "PIXMAP"}, ""}, // pictures nobody here reads
        {{}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(choosePictureType(c.offered, readable), c.expected)
            << c.offered.join(' ').toStdString();
}

TEST(PictureType, PngIsTakenOnlyWhenTheDecoderReadsIt) {
    EXPECT_EQ(choosePictureType({"image/png", "image/bmp"}, {"image/bmp"}), "image/bmp");
}

TEST(PictureType, TheImageLibrarysFormatsAndNoOthers) {
    const QList<QByteArray> readable = readablePictureTypes();
    for (const char* type : {"image/png", "image/bmp", "image/jpeg", "image/gif", "image/tiff",
                             "image/webp", "image/x-portable-pixmap", "image/x-tga"})
        EXPECT_TRUE(readable.contains(type)) << type;
    for (const char* type : {"image/svg+xml", "image/x-xpixmap", "image/vnd.microsoft.icon"})
        EXPECT_FALSE(readable.contains(type)) << type;
}
