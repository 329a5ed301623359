// Stop, Clear Grabs and a close that come while the grab worker has a grab in hand: nothing
// half-written, no number used twice, no grab written after the counter was stored at exit.
#include "platform/classlib/ttimer.h"
#include "tests/support/folderentries.h"
#include "tests/support/formfixture.h"
#include "tests/support/messageboxanswerer.h"
#include "tests/support/settingsfile.h"
#include "tests/support/testpictures.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

class GrabInFlightTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        form->CheckBox3->setChecked(false);
        form->startClick();
    }
    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    // The tick hands the first picture in line to the worker; its result is delivered only
    // when the event loop next runs, so the grab is in hand until then.
    void handOverFirstPicture() {
        emit form->Timer1->OnTimer();
        ASSERT_TRUE(form->monitor().grabInFlight()) << "no grab was handed over";
    }
    void waitUntilIdle() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !form->monitor().grabInFlight(); }, 30000));
    }
};

TEST_F(GrabInFlightTest, StopFinishesTheGrabInHandAndTheNextPictureWaitsForStart) {
    QGuiApplication::clipboard()->setImage(patternPicture(8, 8, 1));
    QGuiApplication::clipboard()->setImage(patternPicture(8, 8, 2));
    handOverFirstPicture();
    form->stopClick();
    waitUntilIdle();
    QTest::qWait(300); // a few polls' time: nothing more is written while stopped
    EXPECT_EQ(folderEntries(storage.path()), QStringList{"grab_000.bmp"});
    EXPECT_EQ(QImage(storagePath("grab_000.bmp")).pixel(4, 4), patternColour(4, 4, 1));
    EXPECT_EQ(readSettingsFile().value("LastCount"), "1");
    ASSERT_NE(QGuiApplication::clipboard()->mimeData(), nullptr);
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasImage())
        << "the second picture left the clipboard without a grab";

    form->startClick();
    tick();
    EXPECT_EQ(folderEntries(storage.path()), QStringList({"grab_000.bmp", "grab_001.bmp"}));
    EXPECT_EQ(QImage(storagePath("grab_001.bmp")).pixel(4, 4), patternColour(4, 4, 2));
}

TEST_F(GrabInFlightTest, ClearGrabsConfirmedMeanwhileAlsoClearsTheGrabInHand) {
    QGuiApplication::clipboard()->setImage(patternPicture(8, 8, 1));
    tick();
    // Large enough to be still in hand when the question is answered.
    QImage large(3840, 2160, QImage::Format_RGB32);
    large.fill(qRgb(10, 200, 30));
    QGuiApplication::clipboard()->setImage(large);
    handOverFirstPicture();
    MessageBoxAnswerer answerer(QMessageBox::Yes);
    form->clearClick();
    waitUntilIdle();
    EXPECT_EQ(answerer.seen().size(), 1);
    EXPECT_TRUE(folderEntries(storage.path()).isEmpty()) << "a grab appeared after the clearing";
    EXPECT_EQ(form->monitor().grabCounter(), 0);
    EXPECT_EQ(readSettingsFile().value("LastCount"), "0");

    QGuiApplication::clipboard()->setImage(patternPicture(8, 8, 3));
    tick();
    EXPECT_EQ(folderEntries(storage.path()), QStringList{"grab_000.bmp"});
}

TEST_F(GrabInFlightTest, ACloseWaitsForTheGrabInHandAndStoresItsNumber) {
    form->show();
    QGuiApplication::clipboard()->setImage(patternPicture(8, 8, 4));
    handOverFirstPicture();
    EXPECT_FALSE(form->close()) << "closed with a grab in hand";
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form->isVisible(); }, 30000));
    EXPECT_EQ(folderEntries(storage.path()), QStringList{"grab_000.bmp"});
    EXPECT_EQ(readSettingsFile().value("LastCount"), "1");
    EXPECT_FALSE(form->monitor().grabInFlight());
}
