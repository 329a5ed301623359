// Ticks of the grab writer against the in-process clipboard and a real folder, each grab
// carried to its end by the grab worker.
#include "components/NumEdit.h"
#include "components/thumb.h"
#include "platform/classlib/filelistbox.h"
#include "platform/classlib/ttimer.h"
#include "platform/clipboard/managerscopy.h"
#include "tests/support/folderentries.h"
#include "tests/support/formfixture.h"
#include "tests/support/messageboxanswerer.h"
#include "tests/support/settingsfile.h"
#include "tests/support/testpictures.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>

namespace {
// True only while the clipboard offers data holding an image; no data at all counts as no picture.
bool clipboardHasPicture() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr && data->hasImage();
}

} // namespace

// Every test starts with monitoring on; TearDown empties the shared clipboard so a picture left by
// one test is not waiting for the next test's first tick.
class GrabTickTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        form->startClick();
    }
    void TearDown() override { QGuiApplication::clipboard()->clear(); }
};

TEST_F(GrabTickTest, WritesTheExactPictureAsBmpAndEmptiesTheClipboard) {
    // Unchecking CheckBox3 gives BMP grabs; tests here that leave it alone get JPEG files, as
    // JpegOptionKeepsOnlyTheJpeg shows.
    form->CheckBox3->setChecked(false);
    const QImage picture = patternPicture(37, 21, 3); // odd width: padded BMP rows
    QGuiApplication::clipboard()->setImage(picture);
    tick();

    EXPECT_EQ(folderEntries(storage.path()), QStringList{"grab_000.bmp"});
    const QImage written(storagePath("grab_000.bmp"));
    ASSERT_EQ(written.size(), picture.size());
    // Every pixel must match, so any loss or shift in the written BMP shows up with its
    // coordinates.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_EQ(written.pixel(x, y), picture.pixel(x, y)) << x << "," << y;
    EXPECT_FALSE(clipboardHasPicture());
    EXPECT_EQ(form->monitor().grabCounter(), 1);
    ASSERT_EQ(form->FileBox->count(), 1);
    EXPECT_EQ(form->FileBox->item(0)->text(), "grab_000.bmp");
}

// A termination request that comes while a grab is completed (here: the moment its picture
// leaves the clipboard) ends the program only after the grab, so the stored counter covers it.
TEST_F(GrabTickTest, CloseAskedDuringAGrabWaitsForIt) {
    form->CheckBox3->setChecked(false);
    form->show();
    QGuiApplication::clipboard()->setImage(patternPicture(8, 8));
    // dataChanged fires when the grab takes the picture off the clipboard, which is inside the
    // grab; the close asked there must leave the window visible until the grab ends.
    const QMetaObject::Connection duringGrab =
        QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, [this] {
            form->closeUnattended();
            EXPECT_TRUE(form->isVisible()) << "closed in the middle of a grab";
        });
    tick();
    // The clipboard outlives this test, so the connection, whose lambda captures this fixture, is
    // cut before anything else can change the clipboard.
    QObject::disconnect(duringGrab);
    // By the end of the tick the deferred close has happened: the file is written, LastCount 1
    // counts it and the timer is stopped.
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(folderEntries(storage.path()), QStringList{"grab_000.bmp"});
    EXPECT_EQ(readSettingsFile().value("LastCount"), "1");
    EXPECT_FALSE(form->Timer1->Enabled());
}

TEST_F(GrabTickTest, JpegOptionKeepsOnlyTheJpeg) {
    QGuiApplication::clipboard()->setImage(patternPicture(64, 48));
    tick();
    EXPECT_EQ(folderEntries(storage.path()), QStringList{"grab_000.jpg"});
    // The reader judges the file by its data rather than its name, and the size shows the picture
    // was not scaled.
    QImageReader reader(storagePath("grab_000.jpg"));
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), QSize(64, 48));
}

TEST_F(GrabTickTest, ThreeScreensWidePictureBecomesAJpegGrab) {
    QImage wide(15360, 2880, QImage::Format_RGB32);
    wide.fill(qRgb(200, 40, 40));
    QGuiApplication::clipboard()->setImage(wide);
    tick();
    EXPECT_EQ(folderEntries(storage.path()), QStringList{"grab_000.jpg"});
    EXPECT_EQ(QImageReader(storagePath("grab_000.jpg")).size(), wide.size());
}

// Shown where the grab is completed, not thrown through a signal; the picture waits.
TEST_F(GrabTickTest, AFailedJpegEncodeIsReportedWithTheLibrarysReasonAndThePictureWaits) {
    form->NumEdit3->setText(""); // a quality still being typed counts 0, which cannot encode
    QGuiApplication::clipboard()->setImage(patternPicture(16, 16));
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    // The encode failure reaches the user as a box, not as an exception out of the tick.
    EXPECT_NO_THROW(tick());
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(answerer.seen()[0].text, "Cannot create file " + storagePath("grab_000.jpg"));
    EXPECT_EQ(answerer.seen()[0].informativeText, "quality must be 1 to 100");
    // The failure stops monitoring, writes nothing, keeps the counter at 0 and leaves the picture
    // on the clipboard.
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_TRUE(folderEntries(storage.path()).isEmpty());
    EXPECT_EQ(form->monitor().grabCounter(), 0);
    EXPECT_TRUE(clipboardHasPicture()) << "the picture was lost";

    // With a valid quality and a new Start the waiting picture is written; its number is still 000
    // because the failed grab never advanced the counter.
    form->NumEdit3->setNumber(80);
    form->startClick();
    tick();
    EXPECT_EQ(folderEntries(storage.path()), QStringList{"grab_000.jpg"});
}

TEST_F(GrabTickTest, TextOnTheClipboardIsLeftAlone) {
    QGuiApplication::clipboard()->setText("not a picture");
    tick();
    EXPECT_TRUE(folderEntries(storage.path()).isEmpty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "not a picture");
    EXPECT_EQ(form->monitor().grabCounter(), 0);
}

TEST_F(GrabTickTest, NumberingWrapsAndFollowsThePrefix) {
    form->CheckBox3->setChecked(false);
    // Worked through: the counter 37 is past the maximum 10, so the first grab is numbered 000 and
    // the counter becomes 1; the prefix then changes to shot, so the second grab is shot001 and
    // the counter becomes 2.
    form->monitor().setGrabCounter(37);
    form->NumEdit2->setNumber(10); // maximum lowered below the counter
    QGuiApplication::clipboard()->setImage(patternPicture(8, 8, 1));
    tick();
    form->Edit2->setText("shot");
    QGuiApplication::clipboard()->setImage(patternPicture(8, 8, 2));
    tick();
    EXPECT_EQ(folderEntries(storage.path()), QStringList({"grab_000.bmp", "shot001.bmp"}));
    EXPECT_EQ(form->monitor().grabCounter(), 2);
}

// The user's selection survives every grab; a grab written over the selected one, once the
// numbering has started again, shows its new picture.
TEST_F(GrabTickTest, AGrabKeepsTheSelectionAndAGrabOverTheShownOneShowsAnew) {
    form->CheckBox3->setChecked(false);
    QGuiApplication::clipboard()->setImage(patternPicture(40, 30, 1));
    tick();
    // The user selects the first grab; the next grab adds grab_001.bmp and must leave that
    // selection and its thumbnail alone.
    form->FileBox->setCurrentRow(0);
    const QImage shownBefore = form->Thumbnail1->displayBitmap();
    QGuiApplication::clipboard()->setImage(patternPicture(40, 30, 2));
    tick();
    EXPECT_EQ(form->FileBox->count(), 2);
    EXPECT_EQ(form->FileBox->FileName(), storagePath("grab_000.bmp"));
    EXPECT_EQ(form->Thumbnail1->displayBitmap(), shownBefore);

    form->NumEdit2->setNumber(10);
    // With maximum and counter both 10 the next number wraps to 000, so this grab overwrites the
    // selected file, and the thumbnail must reload it rather than keep the old picture.
    form->monitor().setGrabCounter(10); // the next grab is 000 again
    QGuiApplication::clipboard()->setImage(patternPicture(40, 30, 3));
    tick();
    EXPECT_EQ(form->FileBox->FileName(), storagePath("grab_000.bmp"));
    EXPECT_EQ(form->Thumbnail1->FileName(), storagePath("grab_000.bmp"));
    EXPECT_NE(form->Thumbnail1->displayBitmap(), shownBefore) << "the old picture is still shown";
}

// A clipboard manager puts the last grab back while Clipstash is not running: the next run
// knows it from the stored fingerprint; a different picture, or the same after it, is grabbed.
TEST_F(GrabTickTest, ACopyOfTheLastGrabIsKnownAfterARestart) {
    form->CheckBox3->setChecked(false);
    const QImage grab = patternPicture(20, 10, 4);
    QGuiApplication::clipboard()->setImage(grab);
    tick();
    // Right after the grab, the picture's fingerprint is stored in hexadecimal under LastGrab.
    EXPECT_EQ(readSettingsFile().value("LastGrab"), QString::number(pictureFingerprint(grab), 16));

    // Destroying and rebuilding the form is the restart; the same picture goes back on the
    // clipboard while no form exists, as a clipboard manager would put it back.
    form.reset();
    QGuiApplication::clipboard()->setImage(grab);
    // The rebuilt form is pointed at the same store, set to BMP and started by hand before its
    // first tick.
    form = std::make_unique<TForm1>();
    form->DirBox->setDirectory(storage.path());
    form->CheckBox3->setChecked(false);
    form->startClick();
    tick();
    // The copy matches the stored fingerprint, so it is neither grabbed nor taken off the
    // clipboard.
    EXPECT_EQ(folderEntries(storage.path()), QStringList{"grab_000.bmp"});
    EXPECT_TRUE(clipboardHasPicture()) << "the manager's copy was emptied";

    // Seed 5 is a new picture; seed 4 again is also grabbed because another picture came between,
    // giving grab_001 and grab_002.
    for (const int seed : {5, 4}) {
        QGuiApplication::clipboard()->setImage(patternPicture(20, 10, seed));
        tick();
    }
    EXPECT_EQ(folderEntries(storage.path()),
              QStringList({"grab_000.bmp", "grab_001.bmp", "grab_002.bmp"}));
}

// One opaque red pixel, the rest fully transparent: the written BMP keeps the red and shows white
// where nothing was drawn.
TEST_F(GrabTickTest, TransparentPixelsBecomeWhite) {
    form->CheckBox3->setChecked(false);
    QImage picture(4, 2, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    picture.setPixel(0, 0, qRgba(255, 0, 0, 255));
    QGuiApplication::clipboard()->setImage(picture);
    tick();
    const QImage written(storagePath("grab_000.bmp"));
    EXPECT_EQ(written.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(written.pixel(3, 1), qRgb(255, 255, 255));
}

TEST_F(GrabTickTest, UnwritableFolderPausesMonitoringAndTheNextStartWritesThePicture) {
    form->CheckBox3->setChecked(false);
    const QString gone = storagePath("gone");
    ASSERT_TRUE(QDir().mkdir(gone));
    form->DirBox->setDirectory(gone);
    // The folder is chosen first and then removed, so the form points at a path that no longer
    // exists when it grabs.
    ASSERT_TRUE(QDir(gone).removeRecursively());
    form->monitor().setGrabCounter(4);
    QGuiApplication::clipboard()->setImage(patternPicture(8, 8, 5));
    {
        MessageBoxAnswerer answerer(QMessageBox::Ok);
        tick();
        ASSERT_EQ(answerer.seen().size(), 1) << "a grab into a removed folder must fail";
        EXPECT_EQ(answerer.seen()[0].text, "Cannot create file " + gone + "/grab_004.bmp");
        EXPECT_FALSE(answerer.seen()[0].informativeText.isEmpty());
    }
    // After the failure monitoring is paused with Start enabled and Stop disabled, and both the
    // picture and the counter 4 are kept.
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_TRUE(form->start->isEnabled());
    EXPECT_FALSE(form->stop->isEnabled());
    EXPECT_TRUE(clipboardHasPicture());
    EXPECT_EQ(form->monitor().grabCounter(), 4);
    EXPECT_TRUE(folderEntries(storage.path()).isEmpty());

    // The store mended, Start writes the very picture that failed.
    ASSERT_TRUE(QDir().mkdir(gone));
    form->startClick();
    tick();
    // The next Start writes the very picture under the same number 004, takes it off the
    // clipboard, and only then advances the counter to 5.
    EXPECT_EQ(folderEntries(gone), QStringList{"grab_004.bmp"});
    EXPECT_EQ(QImage(gone + "/grab_004.bmp").pixel(7, 7), patternColour(7, 7, 5));
    EXPECT_FALSE(clipboardHasPicture());
    EXPECT_EQ(form->monitor().grabCounter(), 5);
}

// Three pictures go on the clipboard before a single tick; the test expects each as its own grab,
// not just the last one left on the clipboard.
TEST_F(GrabTickTest, PicturesBetweenTwoTicksEachBecomeAGrabInOrder) {
    form->CheckBox3->setChecked(false);
    for (int seed = 1; seed <= 3; ++seed)
        QGuiApplication::clipboard()->setImage(patternPicture(6, 5, seed));
    tick();
    ASSERT_EQ(folderEntries(storage.path()),
              QStringList({"grab_000.bmp", "grab_001.bmp", "grab_002.bmp"}));
    // Seed n was the n-th picture, so it must be in file number n minus 1: seed 1 in grab_000.bmp
    // up to seed 3 in grab_002.bmp.
    for (int seed = 1; seed <= 3; ++seed)
        EXPECT_EQ(QImage(storagePath(QStringLiteral("grab_00%1.bmp").arg(seed - 1))).pixel(4, 3),
                  patternColour(4, 3, seed));
    EXPECT_EQ(form->monitor().grabCounter(), 3);
}

TEST_F(GrabTickTest, AManagersRestoreStaysOnTheClipboardAndIsNoSecondGrab) {
    form->CheckBox3->setChecked(false);
    const QImage picture = patternPicture(12, 7, 4);
    // A clipboard manager that keeps the clipboard from going empty puts the picture back.
    int restores = 0;
    // Acts as a clipboard manager: whenever the clipboard goes empty, meaning no formats at all,
    // it puts the same picture back; every other change, its own restore included, passes through.
    const QMetaObject::Connection manager =
        QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, [&] {
            const QMimeData* data = QGuiApplication::clipboard()->mimeData();
            if (data == nullptr || data->formats().isEmpty()) {
                ++restores;
                QGuiApplication::clipboard()->setImage(picture);
            }
        });
    QGuiApplication::clipboard()->setImage(picture);
    for (int round = 0; round < 4; ++round)
        tick();
    QObject::disconnect(manager);
    EXPECT_EQ(folderEntries(storage.path()), QStringList{"grab_000.bmp"});
    // Over four ticks the clipboard was emptied once: the restored copy was neither grabbed again
    // nor emptied again.
    EXPECT_EQ(restores, 1);
    EXPECT_TRUE(clipboardHasPicture()) << "the manager's copy was emptied again";

    // Copied once more with nothing in between: still the same grab.
    QGuiApplication::clipboard()->setImage(picture);
    tick();
    EXPECT_EQ(folderEntries(storage.path()), QStringList{"grab_000.bmp"});

    // A text offer between two copies of the same picture makes the second copy a new grab,
    // numbered 001.
    QGuiApplication::clipboard()->setText("something else");
    QGuiApplication::clipboard()->setImage(picture);
    tick();
    EXPECT_EQ(folderEntries(storage.path()), QStringList({"grab_000.bmp", "grab_001.bmp"}));
}

TEST_F(GrabTickTest, AnOfferMarkedAsAManagersCopyIsNeverGrabbedNorEmptied) {
    form->CheckBox3->setChecked(false);
    // setMimeData gives the clipboard ownership of this object, so it is not deleted here.
    auto* marked = new QMimeData;
    marked->setImageData(patternPicture(9, 9, 6));
    // The marker format flags the offer as a manager's copy; the test expects such an offer to be
    // neither grabbed nor emptied.
    marked->setData("application/x-kde-onlyReplaceEmpty", "1");
    QGuiApplication::clipboard()->setMimeData(marked);
    tick();
    EXPECT_TRUE(folderEntries(storage.path()).isEmpty());
    EXPECT_TRUE(clipboardHasPicture());

    QGuiApplication::clipboard()->setImage(patternPicture(9, 9, 7));
    tick();
    // The next real picture is numbered 000, so the marked offer used no number.
    EXPECT_EQ(folderEntries(storage.path()), QStringList{"grab_000.bmp"});
}

TEST_F(GrabTickTest, PicturePastTheCapsIsRefusedOnceWithItsSize) {
    // The refusal message names the size as width x height, here 16385 x 2.
    QImage huge(16385, 2, QImage::Format_RGB32);
    huge.fill(Qt::gray);
    QGuiApplication::clipboard()->setImage(huge);
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    tick();
    ASSERT_EQ(answerer.seen().size(), 1) << "a picture past the caps must be refused";
    EXPECT_EQ(answerer.seen()[0].text, "Picture too large to grab: 16385 x 2 pixels");
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_TRUE(form->start->isEnabled());
    form->startClick();
    tick(); // refused once: not again at the next Start
    EXPECT_EQ(answerer.seen().size(), 1);
    EXPECT_TRUE(folderEntries(storage.path()).isEmpty());
    EXPECT_EQ(form->monitor().grabCounter(), 0);
}
