// The capture engine on a Wayland session: the main window (offscreen) watches the private
// sway's clipboard through data-control while a Wayland window (foot) has the focus, as the
// program a person grabs from, and wl-copy and a silent source copy.
#include "components/NumEdit.h"
#include "tests/support/folderentries.h"
#include "tests/support/formfixture.h"
#include "tests/support/loopgapmeter.h"
#include "tests/support/testpictures.h"
#include "tests/support/wayland/waylandsession.h"

#include <QBuffer>
#include <QCheckBox>
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryFile>
#include <QTest>

namespace {

QByteArray pngBytes(int seed) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    patternPicture(48, 32, seed).save(&buffer, "PNG");
    return bytes;
}

} // namespace

class WaylandCaptureTest : public FormFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(joinPrivateWaylandSession())
            << "the Wayland tests need the private sway that scripts/test.sh starts";
        focus = std::make_unique<FocusedWaylandWindow>();
        ASSERT_TRUE(focus->waitUntilFocused()) << "the Wayland window never took the focus";
        FormFixture::SetUp(); // the window picks its clipboard back-end: data-control here
        form->CheckBox3->setChecked(false);
        form->NumEdit1->setNumber(100);
    }
    void TearDown() override {
        focus.reset();
        qunsetenv("WAYLAND_DISPLAY");
    }

    std::unique_ptr<FocusedWaylandWindow> focus;

    bool waitForGrabs(int count) {
        return QTest::qWaitFor([&] { return folderEntries(storage.path()).size() >= count; }, 5000);
    }
};

TEST_F(WaylandCaptureTest, OnePictureIsOneGrabAndTheClipboardIsEmptied) {
    form->startClick();
    WlCopy copy(pngBytes(1), "image/png");
    ASSERT_TRUE(waitForGrabs(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !copy.isRunning(); }, 5000))
        << "the clipboard was not emptied";
    EXPECT_FALSE(pasteTypes().contains("image/png"));
    QTest::qWait(500); // time for a second grab to appear if one were coming
    EXPECT_EQ(folderEntries(storage.path()), QStringList{"grab_000.bmp"});
    EXPECT_EQ(QImage(storagePath("grab_000.bmp")).pixel(5, 3), patternColour(5, 3, 1));
}

TEST_F(WaylandCaptureTest, TextIsLeftOnTheClipboard) {
    form->startClick();
    WlCopy copy("some words", "text/plain");
    ASSERT_TRUE(copy.waitUntilServing());
    QTest::qWait(500);
    EXPECT_TRUE(folderEntries(storage.path()).isEmpty());
    EXPECT_TRUE(copy.isRunning());
    EXPECT_TRUE(pasteTypes().contains("text/plain"));
}

TEST_F(WaylandCaptureTest, ASilentSourceNeverStallsTheWindowAndTheNextPictureIsGrabbed) {
    QProcess silent;
    silent.start(QCoreApplication::applicationDirPath() + "/wayland_copysource",
                 {"--never-send", "image/png"});
    ASSERT_TRUE(QTest::qWaitFor([] { return pasteTypes().contains("image/png"); }, 5000));
    LoopGapMeter meter;
    form->startClick();
    QTest::qWait(3500); // past the limit on time without progress
    WlCopy next(pngBytes(2), "image/png");
    ASSERT_TRUE(waitForGrabs(1)) << "the next picture was not grabbed";
    // Generous for a loaded machine, yet far below the seconds a blocking fetch would take.
    EXPECT_LT(meter.longestGapMs(), 200.0) << "the event loop stalled";
    EXPECT_EQ(QImage(storagePath("grab_000.bmp")).pixel(5, 3), patternColour(5, 3, 2));
    silent.kill();
    silent.waitForFinished();
}

TEST_F(WaylandCaptureTest, AManagersRestoreOfTheGrabIsLeftOnTheClipboard) {
    form->startClick();
    const QByteArray png = pngBytes(3);
    {
        WlCopy copy(png, "image/png");
        ASSERT_TRUE(waitForGrabs(1));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !copy.isRunning(); }, 5000));
    }
    // What a clipboard manager does when the clipboard goes empty: the same picture again.
    WlCopy restore(png, "image/png");
    ASSERT_TRUE(restore.waitUntilServing());
    QTest::qWait(1000); // ten polls
    EXPECT_TRUE(restore.isRunning()) << "the restored picture was emptied again";
    EXPECT_EQ(folderEntries(storage.path()), QStringList{"grab_000.bmp"});
}

TEST_F(WaylandCaptureTest, AnOfferMarkedAsAManagersCopyIsNeitherGrabbedNorEmptied) {
    form->startClick();
    QTemporaryFile png;
    ASSERT_TRUE(png.open());
    png.write(pngBytes(4));
    png.flush();
    QProcess marked;
    marked.start(QCoreApplication::applicationDirPath() + "/wayland_copysource",
                 {png.fileName(), "image/png", "application/x-kde-onlyReplaceEmpty"});
    ASSERT_TRUE(QTest::qWaitFor([] { return pasteTypes().contains("image/png"); }, 5000));
    QTest::qWait(1000); // ten polls
    EXPECT_EQ(marked.state(), QProcess::Running) << "the manager's copy was emptied";
    EXPECT_TRUE(folderEntries(storage.path()).isEmpty());
    marked.kill();
    marked.waitForFinished();
}
