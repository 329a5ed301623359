// Grabs in the worker's hand against a real X server, xclip as the copying program and the
// real program in a process of its own: Stop with a second picture copied meanwhile, a close
// while the grab file is being encoded, and an encode that fails.
#include "tests/support/folderentries.h"
#include "tests/support/messageboxanswerer.h"
#include "tests/support/settingsfile.h"
#include "tests/support/x11/runningprogram.h"
#include "tests/x11/x11formfixture.h"

#include <QCheckBox>
#include <QImageReader>
#include <QTest>

class GrabInFlightX11Test : public X11ClipboardTest {};

TEST_F(GrabInFlightX11Test, StopFinishesTheGrabInHandAndLeavesTheNextPictureOnTheClipboard) {
    form->CheckBox3->setChecked(false);
    XclipOwner large(savedLargePicture(pictures.path()), "image/png");
    ASSERT_TRUE(large.waitUntilOwner());
    form->startClick();
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->monitor().grabInFlight(); }, 30000));
    XclipOwner next(pictureFile(2), "image/png");
    ASSERT_TRUE(next.waitUntilOwner());
    QTest::qWait(50); // the window may fetch it meanwhile: it must still not be grabbed
    form->stopClick();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form->monitor().grabInFlight(); }, 30000));
    QTest::qWait(300);
    EXPECT_EQ(folderEntries(storage.path()), QStringList{"grab_000.bmp"});
    EXPECT_EQ(QImageReader(storagePath("grab_000.bmp")).size(), QSize(7680, 4320));
    EXPECT_EQ(readSettingsFile().value("LastCount"), "1");
    EXPECT_TRUE(next.isRunning()) << "the next picture left the clipboard without a grab";

    form->startClick();
    ASSERT_TRUE(next.waitUntilGone(5000)) << "the next picture was not grabbed after Start";
    EXPECT_EQ(folderEntries(storage.path()), QStringList({"grab_000.bmp", "grab_001.bmp"}));
    EXPECT_EQ(QImage(storagePath("grab_001.bmp")).pixel(5, 3), patternColour(5, 3, 2));
}

TEST_F(GrabInFlightX11Test, AFailedJpegEncodeIsReportedWithTheLibrarysReason) {
    form->NumEdit3->setText(""); // JPEG quality 0
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    XclipOwner owner(pictureFile(7), "image/png");
    ASSERT_TRUE(owner.waitUntilOwner());
    form->startClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answerer.seen().isEmpty(); }, 5000));
    EXPECT_EQ(answerer.seen()[0].text, "Cannot create file " + storagePath("grab_000.jpg"));
    EXPECT_EQ(answerer.seen()[0].informativeText, "quality must be 1 to 100");
    EXPECT_TRUE(folderEntries(storage.path()).isEmpty());
    EXPECT_TRUE(owner.isRunning()) << "the picture left the clipboard without a grab";
}

// Closed the moment the grab file starts to appear: the program finishes that grab, stores its
// number and only then ends, so nothing is half-written and the number is never handed out
// again.
TEST(GrabInFlightProgram, ClosedWhileTheGrabIsEncodedEndsWithTheGrabCompleteAndItsNumberStored) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY"));
    QTemporaryDir config;
    QTemporaryDir store;
    QTemporaryDir pictures;
    const QString settings =
        writeProgramSettings(config.path(), {"Delay=100", "Jpeg=1", "Store=" + store.path()});
    RunningProgram program(builtProgram(), config.path());
    ASSERT_TRUE(program.startMonitoringFromMenu());
    XclipOwner owner(savedLargePicture(pictures.path()), "image/png");
    ASSERT_TRUE(owner.waitUntilOwner());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !QDir(store.path()).entryList(QDir::Files | QDir::Hidden).isEmpty(); }, 30000))
        << "no grab file was begun";
    ASSERT_TRUE(program.askToClose());
    ASSERT_TRUE(program.waitForCleanExit(30000));
    EXPECT_EQ(QDir(store.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"grab_000.jpg"});
    QImageReader grab(store.filePath("grab_000.jpg"));
    EXPECT_EQ(grab.size(), QSize(7680, 4320));
    EXPECT_FALSE(grab.read().isNull()) << "the grab is not a complete JPEG";
    EXPECT_EQ(readSettingsFileAt(settings).value("LastCount"), "1");
    EXPECT_TRUE(owner.waitUntilGone(5000)) << "the grabbed picture stayed on the clipboard";
}
