// The "Lossless PNG instead of BMP" option: exact pixels in a PNG grab, listed and cleared like
// the other grabs, and JPEG still winning when both options are on.
#include "platform/classlib/filelistbox.h"
#include "tests/support/folderentries.h"
#include "tests/support/formfixture.h"
#include "tests/support/messageboxanswerer.h"
#include "tests/support/settingsfile.h"
#include "tests/support/testpictures.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QTest>

// Drives a started form with the JPEG option (CheckBox3) off and the PNG option (CheckBox4) on,
// puts pictures on the system clipboard, and then checks the storage folder, the FileBox list and
// the settings file written on close. SetUp sets both boxes before startClick, so even the first
// grab is written with the PNG choice already in force. TearDown empties the clipboard so that no
// picture is left behind for the next test.
class PngGrabTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        form->CheckBox3->setChecked(false);
        form->CheckBox4->setChecked(true);
        form->startClick();
    }
    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    // The fixture's tick() runs right after the clipboard changes, so the grab the caller expects
    // has been written before the caller looks at the folder.
    void grab(const QImage& picture) {
        QGuiApplication::clipboard()->setImage(picture);
        tick();
    }
};

TEST_F(PngGrabTest, KeepsEveryPixelInAPngAndNoBmp) {
    const QImage picture = patternPicture(37, 21, 5); // odd width: padded BMP rows in between
    grab(picture);
    ASSERT_EQ(folderEntries(storage.path()), QStringList{"grab_000.png"});
    QImageReader reader(storagePath("grab_000.png"));
    EXPECT_EQ(reader.format(), "png");
    // Converting to RGB32 puts both images in one form so pixel() values compare exactly. ASSERT
    // inside the loop stops at the first differing x,y instead of reporting every pixel.
    const QImage written = reader.read().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(written.size(), picture.size());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_EQ(written.pixel(x, y), picture.pixel(x, y)) << x << "," << y;
    ASSERT_EQ(form->FileBox->count(), 1);
    EXPECT_EQ(form->FileBox->item(0)->text(), "grab_000.png");
}

TEST_F(PngGrabTest, JpegWinsWhenBothAreOn) {
    // JPEG is turned on after SetUp and PNG stays on, so this grab shows which of the two formats
    // takes precedence.
    form->CheckBox3->setChecked(true);
    grab(patternPicture(16, 8, 1));
    EXPECT_EQ(folderEntries(storage.path()), QStringList{"grab_000.jpg"});
}

TEST_F(PngGrabTest, ClearingRemovesPngGrabsWithTheOthers) {
    grab(patternPicture(16, 8, 1));
    // Switching PNG off between the two grabs gives one file of each kind with consecutive
    // counters. Clearing must then remove both extensions.
    form->CheckBox4->setChecked(false);
    grab(patternPicture(16, 8, 2));
    ASSERT_EQ(folderEntries(storage.path()), QStringList({"grab_000.png", "grab_001.bmp"}));
    // Answers Yes to the message box that clearClick shows, so the clear goes ahead without a
    // person.
    MessageBoxAnswerer answerer(QMessageBox::Yes);
    form->clearClick();
    EXPECT_TRUE(folderEntries(storage.path()).isEmpty());
    EXPECT_EQ(form->FileBox->count(), 0);
}

TEST_F(PngGrabTest, OptionIsStoredAndReadBack) {
    // Closing saves the option under the Png key as "1", and a fresh TForm1 built afterwards reads
    // it back into CheckBox4.
    form->close();
    EXPECT_EQ(readSettingsFile().value("Png"), "1");
    TForm1 next;
    EXPECT_TRUE(next.CheckBox4->isChecked());
}
