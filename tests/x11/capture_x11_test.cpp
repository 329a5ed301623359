// The capture engine against a real X server and real owner processes: hung owners, INCR
// transfers, pictures in quick succession, a store that fails, and a manager that restores every
// emptied picture.
#include "tests/support/folderentries.h"
#include "tests/support/loopgapmeter.h"
#include "tests/support/messageboxanswerer.h"
#include "tests/support/settingsfile.h"
#include "tests/support/x11/runningprogram.h"
#include "tests/x11/ownerprocess.h"
#include "tests/x11/x11formfixture.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QTest>
#include <QThread>
#include <QTimer>

class CaptureTest : public X11ClipboardTest {
protected:
    void SetUp() override {
        X11ClipboardTest::SetUp();
        form->CheckBox3->setChecked(false);
    }
};

TEST_F(CaptureTest, HungOwnerCostsOnlyItsOwnPictureAndNeverStallsTheWindow) {
    OwnerProcess hung("hung_clipboard_owner");
    ASSERT_TRUE(hung.waitForLine("owner", 1, 5000));
    LoopGapMeter meter;
    form->startClick();
    ASSERT_TRUE(hung.waitForLine("asked", 1, 5000)) << "the picture was never asked for";
    QTest::qWait(3500); // past the limit on time without progress
    // Given up, the picture is asked for once more when monitoring starts again.
    form->stopClick();
    form->startClick();
    ASSERT_TRUE(hung.waitForLine("asked", 2, 5000));

    XclipOwner next(pictureFile(3), "image/png");
    ASSERT_TRUE(next.waitUntilGone(5000)) << "the next picture was not grabbed";
    // Generous for a loaded machine, yet far below the seconds a blocking fetch would take.
    EXPECT_LT(meter.longestGapMs(), 200.0) << "the event loop stalled";
    EXPECT_EQ(folderEntries(storage.path()), QStringList{"grab_000.bmp"});
    EXPECT_EQ(QImage(storagePath("grab_000.bmp")).pixel(5, 3), patternColour(5, 3, 3));
}

// The grab's decoding and writing take the worker a while; the window's thread answers
// meanwhile, as a timer of this process shows.
TEST_F(CaptureTest, EightKPictureArrivesInChunksAndBecomesAGrabWhileTheWindowAnswers) {
    const QImage picture = grainyPicture(7680, 4320);
    const QString file = pictures.filePath("8k.png");
    ASSERT_TRUE(picture.save(file, "PNG", 80));
    // Past the largest request the server takes: no owner can send it without INCR.
    ASSERT_GT(QFileInfo(file).size(), qint64{16} << 20);
    int answeredDuringGrab = 0;
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, [&] {
        if (form->monitor().grabInFlight())
            ++answeredDuringGrab;
    });
    answering.start(10);
    XclipOwner owner(file, "image/png");
    ASSERT_TRUE(owner.waitUntilOwner());
    form->startClick();
    ASSERT_TRUE(owner.waitUntilGone(30000)) << "the 8K picture was not taken";
    EXPECT_GE(answeredDuringGrab, 3) << "the window did not answer while the grab was made";
    const QImage grab(storagePath("grab_000.bmp"));
    ASSERT_EQ(grab.size(), picture.size());
    for (const QPoint& at : {QPoint(0, 0), QPoint(7679, 0), QPoint(3840, 2160), QPoint(7679, 4319)})
        EXPECT_EQ(grab.pixel(at), picture.pixel(at) | 0xff000000) << at.x() << "," << at.y();
}

TEST_F(CaptureTest, StoreThatCannotBeWrittenGivesOneErrorThenStartWritesThePicture) {
    // A removed folder refuses every user, root included.
    const QString store = storagePath("store");
    ASSERT_TRUE(QDir().mkdir(store));
    form->DirBox->setDirectory(store);
    ASSERT_TRUE(QDir(store).removeRecursively());
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    XclipOwner owner(pictureFile(6), "image/png");
    ASSERT_TRUE(owner.waitUntilOwner());
    form->startClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answerer.seen().isEmpty(); }, 5000));
    QTest::qWait(500); // several polls: a second box would show by now
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(answerer.seen()[0].text, "Cannot create file " + store + "/grab_000.bmp");
    EXPECT_TRUE(owner.isRunning()) << "the clipboard was emptied without a grab";

    ASSERT_TRUE(QDir().mkdir(store));
    form->startClick();
    ASSERT_TRUE(owner.waitUntilGone(5000)) << "the picture was not written after Start";
    EXPECT_EQ(folderEntries(store), QStringList{"grab_000.bmp"});
    EXPECT_EQ(QImage(store + "/grab_000.bmp").pixel(5, 3), patternColour(5, 3, 6));
    EXPECT_EQ(answerer.seen().size(), 1);
}

TEST_F(CaptureTest, AManagerThatRestoresEveryEmptiedPictureIsAnsweredOnceWithoutAFight) {
    OwnerProcess manager("restoring_clipboard_manager");
    ASSERT_TRUE(manager.waitForLine("watching", 1, 5000));
    form->startClick();
    ASSERT_TRUE(grabViaClipboard(pictureFile(4))) << "the picture was not taken";
    ASSERT_TRUE(manager.waitForLine("restored", 1, 5000)) << "the manager saw no empty clipboard";
    QTest::qWait(1000); // ten polls: a fight would have restored many times by now
    EXPECT_EQ(manager.lines("restored"), 1);
    EXPECT_EQ(manager.lines("served"), 1) << "the manager's copy was fetched more than once";
    EXPECT_EQ(folderEntries(storage.path()), QStringList{"grab_000.bmp"});

    // A different picture is the next grab, and its restore is left alone too.
    ASSERT_TRUE(grabViaClipboard(pictureFile(5)));
    ASSERT_TRUE(manager.waitForLine("restored", 2, 5000));
    QTest::qWait(1000);
    EXPECT_EQ(manager.lines("restored"), 2);
    EXPECT_EQ(folderEntries(storage.path()), QStringList({"grab_000.bmp", "grab_001.bmp"}));
    EXPECT_EQ(QImage(storagePath("grab_001.bmp")).pixel(5, 3), patternColour(5, 3, 5));
}

TEST_F(CaptureTest, ARestoreMarkedAsAManagersCopyIsNeverFetched) {
    OwnerProcess manager("restoring_clipboard_manager", {"--mark"});
    ASSERT_TRUE(manager.waitForLine("watching", 1, 5000));
    form->startClick();
    ASSERT_TRUE(grabViaClipboard(pictureFile(6)));
    ASSERT_TRUE(manager.waitForLine("restored", 1, 5000));
    QTest::qWait(1000);
    EXPECT_EQ(manager.lines("served"), 0) << "the manager's copy was fetched";
    EXPECT_EQ(manager.lines("restored"), 1);
    EXPECT_EQ(folderEntries(storage.path()), QStringList{"grab_000.bmp"});
}

TEST_F(CaptureTest, TheSamePictureAfterOtherContentIsANewGrab) {
    const QString picture = pictureFile(4);
    form->startClick();
    ASSERT_TRUE(grabViaClipboard(picture));
    QFile text(pictures.filePath("note.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("between");
    text.close();
    XclipOwner between(text.fileName(), "UTF8_STRING");
    ASSERT_TRUE(between.waitUntilOwner());
    QTest::qWait(200);
    ASSERT_TRUE(grabViaClipboard(picture));
    EXPECT_EQ(folderEntries(storage.path()), QStringList({"grab_000.bmp", "grab_001.bmp"}));
}

TEST(CaptureProgram, PicturesAHundredMillisecondsApartAtTheDefaultPollAreAllGrabbed) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY"));
    QTemporaryDir config;
    QTemporaryDir store;
    QTemporaryDir pictures;
    const QString settings =
        writeProgramSettings(config.path(), {"Delay=500", "Jpeg=0", "Store=" + store.path()});
    constexpr int kPairs = 4;
    QStringList files;
    for (int seed = 0; seed < 2 * kPairs; ++seed) {
        files << pictures.filePath(QStringLiteral("p%1.png").arg(seed));
        patternPicture(20, 10, seed).save(files.last());
    }
    RunningProgram program(builtProgram(), config.path());
    ASSERT_TRUE(program.startMonitoringFromMenu());
    for (int pair = 0; pair < kPairs; ++pair) {
        XclipOwner first(files[2 * pair], "image/png");
        ASSERT_TRUE(first.waitUntilOwner());
        QThread::msleep(100);
        ASSERT_TRUE(grabViaClipboard(files[2 * pair + 1])) << "pair " << pair;
    }
    ASSERT_TRUE(waitForStoredValue(settings, "LastCount", QString::number(2 * kPairs)));
    ASSERT_EQ(folderEntries(store.path()).size(), 2 * kPairs);
    for (int seed = 0; seed < 2 * kPairs; ++seed) {
        const QImage grab(
            store.filePath(QStringLiteral("grab_%1.bmp").arg(seed, 3, 10, QChar('0'))));
        EXPECT_EQ(grab.pixel(7, 3), patternColour(7, 3, seed)) << "grab " << seed;
    }
}
