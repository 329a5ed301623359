// One grab's work off the window's thread: a new picture is written and keeps the fingerprint
// the next run tells a manager's copy by; a copy of the last grab writes nothing.
#include "capture/grabjob.h"
#include "tests/support/testpictures.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(GrabJob, ANewPictureIsWrittenWithItsFingerprintAndItsCopyIsNot) {
    const QImage copied = patternPicture(21, 13, 4);
    PictureInLine offered;
    offered.fetched.content = 3;
    QBuffer png(&offered.fetched.bytes);
    png.open(QIODevice::WriteOnly);
    copied.save(&png, "PNG");
    const QTemporaryDir store;
    const GrabRequest request{{store.path(), "grab_"}, 0, GrabFormat::Bmp, 90};

    const GrabResult grab = runGrabJob({offered, request});
    ASSERT_EQ(grab.examined.verdict, ExaminedPicture::Verdict::NewPicture);
    ASSERT_TRUE(grab.outcome.written()) << grab.outcome.reason.toStdString();
    EXPECT_EQ(QImage(grab.outcome.fileName).convertToFormat(QImage::Format_RGB32), copied);
    EXPECT_EQ(grab.examined.fingerprint, pictureFingerprint(copied));

    PictureInLine copy = offered;
    copy.fetched.content = 4;
    copy.lastGrab = LastGrab{3, grab.examined.fingerprint};
    const GrabResult again = runGrabJob({copy, {{store.path(), "grab_"}, 1, GrabFormat::Bmp, 90}});
    EXPECT_EQ(again.examined.verdict, ExaminedPicture::Verdict::CopyOfLastGrab);
    EXPECT_FALSE(QFile::exists(store.filePath("grab_001.bmp")));
}
