// A clipboard manager's restore of the grab just written, told from a new picture.
#include "platform/clipboard/restorerule.h"
#include "tests/support/testpictures.h"

#include <gtest/gtest.h>

TEST(RestoreRule, OnlyTheNextContentWithinTheWindowWithTheSamePixels) {
    const QImage grab = patternPicture(16, 9, 1);
    // Content 7 was emptied at 10'000 ms; the cases show that the next content number, 8, is a
    // restore only up to 15'000 ms, so 15'001 is already too late.
    const EmptiedGrab emptied{7, 10'000, grab};
    struct Case {
        const char* what;
        quint64 content;
        qint64 arrivedAtMs;
        QImage picture;
        bool restore;
    };
    // Each case changes one input from the first; the last shows that pictures are compared by
    // pixel values, not by how the image stores them.
    const Case cases[] = {
        {"put back at once", 8, 10'050, grab, true},
        {"put back at the end of the window", 8, 15'000, grab, true},
        {"after the window", 8, 15'001, grab, false},
        {"other content between", 9, 10'050, grab, false},
        {"copied before the emptying", 8, 9'990, grab, false},
        {"a different picture", 8, 10'050, patternPicture(16, 9, 2), false},
        {"another size", 8, 10'050, patternPicture(16, 8, 1), false},
        {"same pixels in another format", 8, 10'050, grab.convertToFormat(QImage::Format_RGB888),
         true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isClipboardManagersRestore(emptied, c.content, c.arrivedAtMs, c.picture),
                  c.restore)
            << c.what;
}

TEST(RestoreRule, OnePixelApartIsAnotherPicture) {
    const QImage grab = patternPicture(8, 8, 3);
    QImage touched = grab;
    touched.setPixel(7, 7, qRgb(1, 2, 3));
    EXPECT_TRUE(samePixels(grab, grab.copy()));
    EXPECT_FALSE(samePixels(grab, touched));
    // Two null images are expected to differ, so an empty clipboard picture does not count as a
    // restore of an empty grab.
    EXPECT_FALSE(samePixels(QImage(), QImage()));
}
