// The graphics dialog with the real module: filters, conversions and the dialogs themselves.
#include "components/gfxdlg.h"
#include "platform/classlib/apperror.h"
#include "tests/support/dialogdriver.h"
#include "tests/thumbnail/removalwatch.h"
#include "tests/thumbnail/testfolder.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
// Members are built in declaration order, so temp and pictures exist before the dialog is built
// and are destroyed after it.
class GfxDialogTest : public testing::Test {
protected:
    QString file(const QString& name) const { return pictures.filePath(name); }
    QString pictureFile(const QString& name) {
        // QImage::save picks the format from the name's suffix, so grab.png holds PNG and
        // grab_000.bmp holds BMP.
        solidPicture(64, 48, qRgb(30, 140, 220)).save(file(name));
        return file(name);
    }

    TempFolderScope temp;
    QTemporaryDir pictures;
    TGfxDialog dialog;
};

} // namespace

TEST_F(GfxDialogTest, StartsWithItsDefaults) {
    EXPECT_EQ(dialog.PhotoCDSize, TGfxDialog::p768x512);
    EXPECT_EQ(dialog.JpegSize, TGfxDialog::jsFull);
    EXPECT_EQ(dialog.JpegQuality, 80);
    EXPECT_FALSE(dialog.AutoFlush());
    EXPECT_TRUE(dialog.TempFileName.isEmpty());
    // Filter indices count from 1, so 1 is the first format on each list.
    EXPECT_EQ(dialog.SaveFilterIndex(), 1);
    EXPECT_EQ(dialog.LoadFilterIndex(), 1);
    EXPECT_EQ(dialog.SaveDialog->DefaultExt, "bmp");
    EXPECT_TRUE(dialog.SaveDialog->HideReadOnly);
}

TEST_F(GfxDialogTest, FiltersComeFromTheModule) {
    // Filters are description and pattern pairs joined by '|': [0] and [1] are the all-supported
    // pair, [2] the first format's description, the last two All Files.
    const QStringList open = dialog.OpenDialog->Filter.split('|');
    ASSERT_GE(open.size(), 6);
    EXPECT_EQ(open[0], "All supported pictures");
    EXPECT_TRUE(open[1].contains("*.bmp") && open[1].contains("*.jpg"));
    EXPECT_EQ(open[2], "Windows Bitmap (.bmp)");
    EXPECT_EQ(open.mid(open.size() - 2), QStringList({"All Files", "*.*"}));
    const QStringList save = dialog.SaveDialog->Filter.split('|');
    ASSERT_GE(save.size(), 4);
    EXPECT_TRUE(save[1].contains("*.bmp"));
    // Filter index N is pair N of the save list, its pattern at 2N-1: index 2 has its pattern at
    // save[3], which must be JPEG.
    EXPECT_TRUE(save[3].contains("*.jpg")) << "JPEG must be format code 2";
    EXPECT_TRUE(dialog.isLibraryLoaded()) << "without AutoFlush the module stays loaded";
}

TEST_F(GfxDialogTest, IndexedAccessorsReachTheirDialogsOnly) {
    // Indices 0 and 5 fall outside the four dialogs: reading gives empty and writing reaches none
    // of 1..4.
    EXPECT_EQ(dialog.GetPathText(0), "");
    EXPECT_EQ(dialog.GetPathText(5), "");
    dialog.SetPathText(5, "/nowhere");
    for (int index = 1; index <= 4; ++index)
        EXPECT_EQ(dialog.GetPathText(index), "") << index;
    dialog.setSaveDirectory("/s");
    dialog.setLoadFileName("/l/x.bmp");
    EXPECT_EQ(dialog.SaveDialog->InitialDir, "/s");
    EXPECT_EQ(dialog.OpenDialog->FileName, "/l/x.bmp");
    // Each typed setter reaches only its own dialog: the open dialog's filter index stays at 1.
    dialog.setSaveFilterIndex(3);
    EXPECT_EQ(dialog.SaveDialog->FilterIndex, 3);
    EXPECT_EQ(dialog.OpenDialog->FilterIndex, 1);
}

TEST_F(GfxDialogTest, ConvertFileWritesTheChosenFormat) {
    // AutoFlush unloads the module after the call, checked below, unlike the default that keeps it
    // loaded.
    dialog.setAutoFlush(true);
    dialog.setLoadFileName(pictureFile("grab_000.bmp"));
    dialog.setSaveFileName(file("copy.jpg"));
    // Index 2 is JPEG, so copy.jpg must decode as JPEG at the source's 64x48.
    dialog.setSaveFilterIndex(2);
    EXPECT_TRUE(dialog.ConvertFile());
    QImageReader reader(file("copy.jpg"));
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), QSize(64, 48));
    EXPECT_FALSE(dialog.isLibraryLoaded());

    // With no file to load the conversion fails.
    dialog.setLoadFileName(QString());
    EXPECT_FALSE(dialog.ConvertFile());
}

TEST_F(GfxDialogTest, NamedTempFileGoesAfterSavingWhateverTheResult) {
    dialog.TempFileName = file("GfxTemp.bmp");
    dialog.setSaveFileName(file("out.jpg"));
    dialog.setSaveFilterIndex(2);
    EXPECT_TRUE(dialog.SaveGraphic(solidPicture(16, 16, qRgb(1, 2, 3))));
    EXPECT_FALSE(QFile::exists(dialog.TempFileName));
    dialog.setSaveFilterIndex(99); // no such format: the module refuses
    EXPECT_FALSE(dialog.SaveGraphic(solidPicture(16, 16, qRgb(1, 2, 3))));
    EXPECT_FALSE(QFile::exists(dialog.TempFileName));
}

TEST_F(GfxDialogTest, NamedTempFileGoesAfterLoadingOnlyOnSuccess) {
    dialog.TempFileName = file("GfxTemp.bmp");
    QImage loaded;
    dialog.setLoadFileName(pictureFile("grab.bmp"));
    EXPECT_TRUE(dialog.LoadGraphic(loaded));
    EXPECT_EQ(loaded.size(), QSize(64, 48));
    EXPECT_FALSE(QFile::exists(dialog.TempFileName));

    // A file already at the temp name before a failed load is left in place, so its presence
    // afterwards shows the call kept it.
    QFile left(dialog.TempFileName);
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write("earlier");
    left.close();
    dialog.setLoadFileName(file("missing.bmp"));
    EXPECT_FALSE(dialog.LoadGraphic(loaded));
    EXPECT_TRUE(QFile::exists(dialog.TempFileName));
}

TEST_F(GfxDialogTest, OwnTempFilesNeverOutliveTheCall) {
    // With no TempFileName the dialog makes its own temp files in temp's folder; after a load, a
    // failed load and a save none is left.
    QImage loaded;
    dialog.setLoadFileName(pictureFile("grab.bmp"));
    EXPECT_TRUE(dialog.LoadGraphic(loaded));
    dialog.setLoadFileName(file("missing.bmp"));
    EXPECT_FALSE(dialog.LoadGraphic(loaded));
    dialog.setSaveFileName(file("out.jpg"));
    dialog.setSaveFilterIndex(2);
    EXPECT_TRUE(dialog.SaveGraphic(loaded));
    EXPECT_TRUE(temp.entries().isEmpty()) << temp.entries().join(' ').toStdString();
}

TEST_F(GfxDialogTest, OwnTempFilesAreOwnerOnlyWhileTheyExist) {
    QImage loaded;
    dialog.setLoadFileName(pictureFile("grab.png"));
    dialog.setSaveFileName(file("out.jpg"));
    dialog.setSaveFilterIndex(2);
    const RemovalWatch watch(temp.path());
    // With umask 0 any owner-only mode on the files must come from the dialog itself; the previous
    // mask is restored right after.
    const mode_t previous = umask(0);
    const bool done = dialog.LoadGraphic(loaded) && dialog.SaveGraphic(loaded);
    umask(previous);
    EXPECT_TRUE(done);
    // Two files removed: one from loading, one from saving.
    EXPECT_EQ(watch.removed().size(), 2u);
    EXPECT_TRUE(allOwnerOnly(watch.removed()));
}

TEST_F(GfxDialogTest, CancelledSaveDialogChangesNothing) {
    dialog.setSaveDirectory(pictures.path());
    dialog.setSaveFileName("earlier.jpg");
    // The callback given to whenOpen rejects the file dialog, so ExecuteSave returns false with
    // folder and name as they were.
    whenOpen<QFileDialog>([](QFileDialog* open) { open->reject(); });
    EXPECT_FALSE(dialog.ExecuteSave());
    EXPECT_EQ(dialog.SaveDirectory(), pictures.path());
    EXPECT_EQ(dialog.SaveFileName(), "earlier.jpg");
}

TEST_F(GfxDialogTest, ConfirmedSaveDialogTakesTheFileFormatAndFolder) {
    const QString chosen = file("picked.jpg");
    whenOpen<QFileDialog>([chosen](QFileDialog* open) {
        // nameFilters().value(1) is the second filter, which SaveFilterIndex reports as 2.
        open->selectNameFilter(open->nameFilters().value(1));
        chooseInFileDialog(open, chosen);
    });
    ASSERT_TRUE(dialog.ExecuteSave());
    EXPECT_EQ(dialog.SaveFileName(), chosen);
    EXPECT_EQ(dialog.SaveFilterIndex(), 2);
    // The folder is reported with a trailing slash.
    EXPECT_EQ(dialog.SaveDirectory(), pictures.path() + "/");
}

// The user picks the format in the type list and types a bare name: the file is named for
// what it holds, not for the dialog's default extension.
TEST_F(GfxDialogTest, BareNameTakesTheExtensionOfTheChosenFormat) {
    whenOpen<QFileDialog>([this](QFileDialog* open) {
        auto* types = open->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        // An ASSERT inside the lambda returns from the lambda alone, not from the test.
        ASSERT_NE(types, nullptr);
        types->setFocus();
        QTest::keyClick(types, Qt::Key_Down); // from BMP to JPEG, as a person picks it
        chooseInFileDialog(open, file("shot"));
    });
    ASSERT_TRUE(dialog.ExecuteSave());
    EXPECT_EQ(dialog.SaveFilterIndex(), 2);
    EXPECT_EQ(dialog.SaveFileName(), file("shot.jpg"));
}

TEST_F(GfxDialogTest, ConfirmedOpenDialogTakesTheFileAndFolder) {
    const QString chosen = pictureFile("grab.bmp");
    whenOpen<QFileDialog>([chosen](QFileDialog* open) { chooseInFileDialog(open, chosen); });
    ASSERT_TRUE(dialog.ExecuteLoad());
    EXPECT_EQ(dialog.LoadFileName(), chosen);
    // The folder is taken from the chosen file, with a trailing slash.
    EXPECT_EQ(dialog.LoadDirectory(), QFileInfo(chosen).path() + "/");
}
