// A copy of the grab just written (a clipboard manager's, or the same picture copied again),
// told from a new picture, and the verdict on each picture in line.
#include "platform/clipboard/managerscopy.h"
#include "platform/clipboard/pictureexamination.h"
#include "tests/support/testpictures.h"

#include <gtest/gtest.h>

// Content 8 is the one right after the grab's 7, so it counts as a copy. Content 9 means something
// else was copied in between, and content 7 is the grab itself, so neither counts. A format change
// with the same pixels still counts, and a null picture never does.
TEST(ManagersCopy, OnlyTheNextContentWithTheSamePixels) {
    const QImage grab = patternPicture(16, 9, 1);
    const LastGrab last{7, pictureFingerprint(grab)};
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
        {"no picture", 8, QImage(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isCopyOfLastGrab(last, c.content, c.picture), c.copy) << c.what;
}

TEST(ManagersCopy, FingerprintsTellPixelsApartWhateverTheFormat) {
    // Conversions to other formats must all give the same fingerprint, so it depends on pixel
    // values, not on how the rows are stored in memory.
    const QImage grab = patternPicture(7, 8, 3); // odd width: a row ends in half a word
    QImage touched = grab;
    // Only the bottom-right pixel of the 7 x 8 picture changes.
    touched.setPixel(6, 7, qRgb(1, 2, 3));
    // Both are 144 red pixels in the same format, so their pixel bytes match and only the width
    // and height can tell them apart.
    QImage wide(16, 9, QImage::Format_RGB32);
    wide.fill(Qt::red);
    QImage tall(9, 16, QImage::Format_RGB32);
    tall.fill(Qt::red);
    const quint64 print = pictureFingerprint(grab);
    EXPECT_EQ(pictureFingerprint(grab.copy()), print);
    EXPECT_EQ(pictureFingerprint(grab.convertToFormat(QImage::Format_RGB888)), print);
    EXPECT_EQ(pictureFingerprint(grab.convertToFormat(QImage::Format_ARGB32)), print);
    EXPECT_EQ(pictureFingerprint(grab.convertToFormat(QImage::Format_RGBX8888)), print);
    EXPECT_NE(pictureFingerprint(touched), print) << "one pixel apart";
    EXPECT_NE(pictureFingerprint(wide), pictureFingerprint(tall)) << "the same bytes, turned";
}

// Only the exact type "application/x-kde-onlyReplaceEmpty" marks a copy; another KDE type and an
// empty list do not.
TEST(ManagersCopy, KdesMarkerAmongTheOfferedTypes) {
    EXPECT_TRUE(isMarkedAsManagersCopy({"image/png", "application/x-kde-onlyReplaceEmpty"}));
    EXPECT_FALSE(isMarkedAsManagersCopy({"image/png", "x-kde-force-image-copy"}));
    EXPECT_FALSE(isMarkedAsManagersCopy({}));
}

// The verdict the grab worker acts on, for each kind of first picture in line.
TEST(ManagersCopy, VerdictOnTheFirstPictureInLine) {
    using Verdict = ExaminedPicture::Verdict;
    const QImage grab = patternPicture(16, 9, 1);
    const LastGrab last{7, pictureFingerprint(grab)};
    // Builds a fetched picture that already holds a decoded image, with no bytes, at a chosen
    // content number.
    const auto fetched = [](quint64 content, const QImage& picture) {
        FetchedPicture f;
        f.content = content;
        f.image = picture;
        return f;
    };
    // The marked pictures carry only the flag, with no image and no bytes. Judged as the next
    // content after the grab they are copies; anywhere else nothing is left to read, so they come
    // out Unreadable.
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
    // A LastGrab at content 0 stands for an earlier run's grab: this run's first content, 1,
    // counts as next to it, and 2 does not.
    const Case cases[] = {
        {"the first picture of a run", fetched(1, grab), std::nullopt, Verdict::NewPicture},
        {"the grab again, next", fetched(8, grab), last, Verdict::CopyOfLastGrab},
        {"the grab again, after other content", fetched(9, grab), last, Verdict::NewPicture},
        {"an earlier run's grab, first", fetched(1, grab), LastGrab{0, last.fingerprint},
         Verdict::CopyOfLastGrab},
        {"an earlier run's grab, after other content", fetched(2, grab),
         LastGrab{0, last.fingerprint}, Verdict::NewPicture},
        {"marked, next", marked, last, Verdict::CopyOfLastGrab},
        {"marked, after other content", markedLater, last, Verdict::Unreadable},
        {"marked, before any grab", marked, std::nullopt, Verdict::Unreadable},
        {"bytes of no picture", garbage, last, Verdict::Unreadable},
        {"past the caps", fetched(8, QImage(16385, 1, QImage::Format_RGB32)), std::nullopt,
         Verdict::TooLarge},
    };
    for (const Case& c : cases) {
        const ExaminedPicture examined = examinePicture({c.first, c.lastGrab});
        EXPECT_EQ(examined.verdict, c.verdict) << c.what;
        // Only a new picture carries its decoded image; every other verdict leaves the picture
        // null.
        EXPECT_EQ(examined.picture.isNull(), c.verdict != Verdict::NewPicture) << c.what;
    }
}
