// A copy of the grab just written (a clipboard manager's, or the same picture copied again),
// told from a new picture, and the verdict on each picture in line.
#include "platform/clipboard/managerscopy.h"
#include "platform/clipboard/pictureexamination.h"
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

// The verdict the grab worker acts on, for each kind of first picture in line.
TEST(ManagersCopy, VerdictOnTheFirstPictureInLine) {
    using Verdict = ExaminedPicture::Verdict;
    const QImage grab = patternPicture(16, 9, 1);
    const auto fetched = [](quint64 content, const QImage& picture) {
        FetchedPicture f;
        f.content = content;
        f.image = picture;
        return f;
    };
    FetchedPicture marked;
    marked.content = 8;
    marked.markedAsManagersCopy = true;
    FetchedPicture markedLater = marked;
    markedLater.content = 9;
    FetchedPicture garbage;
    garbage.content = 8;
    garbage.bytes = "not a picture";
    struct Case {
        const char* what;
        FetchedPicture first;
        std::optional<LastGrab> lastGrab;
        Verdict verdict;
    };
    const Case cases[] = {
        {"the first picture of a run", fetched(1, grab), std::nullopt, Verdict::NewPicture},
        {"the grab again, next", fetched(8, grab), LastGrab{7, grab}, Verdict::CopyOfLastGrab},
        {"the grab again, after other content", fetched(9, grab), LastGrab{7, grab},
         Verdict::NewPicture},
        {"marked, next", marked, LastGrab{7, grab}, Verdict::CopyOfLastGrab},
        {"marked, after other content", markedLater, LastGrab{7, grab}, Verdict::Unreadable},
        {"marked, before any grab", marked, std::nullopt, Verdict::Unreadable},
        {"bytes of no picture", garbage, LastGrab{7, grab}, Verdict::Unreadable},
        {"past the caps", fetched(8, QImage(16385, 1, QImage::Format_RGB32)), std::nullopt,
         Verdict::TooLarge},
    };
    for (const Case& c : cases) {
        const ExaminedPicture examined = examinePicture({c.first, c.lastGrab});
        EXPECT_EQ(examined.verdict, c.verdict) << c.what;
        EXPECT_EQ(examined.picture.isNull(), c.verdict != Verdict::NewPicture) << c.what;
    }
}
