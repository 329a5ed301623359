// A copy of the grab just written (a clipboard manager's, or the same picture copied again),
// told from a new picture.
#include "platform/clipboard/managerscopy.h"
#include "tests/support/testpictures.h"

#include <gtest/gtest.h>

TEST(ManagersCopy, OnlyTheNextContentWithTheSamePixels) {
    const QImage grab = patternPicture(16, 9, 1);
    const LastGrab last{7, grab};
    struct Case {
        const char* what;
        quint64 content;
        QImage picture;
        bool copy;
    };
    const Case cases[] = {
        {"the next content, same picture", 8, grab, true},
        {"same pixels in another format", 8, grab.convertToFormat(QImage::Format_RGB888), true},
        {"other content between", 9, grab, false},
        {"the grab's own content", 7, grab, false},
        {"a different picture", 8, patternPicture(16, 9, 2), false},
        {"another size", 8, patternPicture(16, 8, 1), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isCopyOfLastGrab(last, c.content, c.picture), c.copy) << c.what;
}

TEST(ManagersCopy, OnePixelApartIsAnotherPicture) {
    const QImage grab = patternPicture(8, 8, 3);
    QImage touched = grab;
    touched.setPixel(7, 7, qRgb(1, 2, 3));
    EXPECT_TRUE(samePixels(grab, grab.copy()));
    EXPECT_FALSE(samePixels(grab, touched));
    EXPECT_FALSE(samePixels(QImage(), QImage()));
}

TEST(ManagersCopy, KdesMarkerAmongTheOfferedTypes) {
    EXPECT_TRUE(isMarkedAsManagersCopy({"image/png", "application/x-kde-onlyReplaceEmpty"}));
    EXPECT_FALSE(isMarkedAsManagersCopy({"image/png", "x-kde-force-image-copy"}));
    EXPECT_FALSE(isMarkedAsManagersCopy({}));
}
