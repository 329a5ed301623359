// Acting on the grabs: edit, view, delete, save, double-click and choosing the editor.
#include "components/ExeButtn.h"
#include "components/gfxdlg.h"
#include "components/thumb.h"
#include "platform/classlib/filelistbox.h"
#include "platform/classlib/tfiledialog.h"
#include "platform/classlib/tradiogroup.h"
#include "tests/support/argsrecorder.h"
#include "tests/support/dialogdriver.h"
#include "tests/support/formfixture.h"
#include "tests/support/messageboxanswerer.h"
#include "tests/support/testpictures.h"

#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>

// Fixture for acting on grabs in the form's storage folder; tools holds the editor scripts and
// save targets that a test makes.
class BrowserTest : public FormFixture {
protected:
    // Saves a 40 by 30 picture under the given name, re-reads the list so that it appears, and
    // returns its full path.
    QString grab(const QString& name) {
        patternPicture(40, 30).save(storagePath(name));
        form->FileBox->Update();
        return storagePath(name);
    }
    // Selects the one list item with exactly that name; a missing or doubled name fails the test.
    void select(const QString& name) {
        const auto found = form->FileBox->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        form->FileBox->setCurrentItem(found.first());
    }

    QTemporaryDir tools;
};

TEST_F(BrowserTest, EditHandsTheGrabOverAsOneUntouchedArgument) {
    // A file name with quotes, a semicolon and a command substitution. Passed through a shell, it
    // would run touch or id; the last two checks look for the traces those would leave.
    const QString awkward = "it's \"a\" grab; touch pwned $(id).bmp";
    struct Case {
        const char* what;
        QString file; // empty: no current grab
    };
    const Case cases[] = {{"plain", "grab_000.bmp"}, {"no grab", ""}, {"awkward", awkward}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        ArgsRecorder editor(folder.path());
        form->editor->FileName = editor.program();
        if (!c.file.isEmpty()) {
            grab(c.file);
            select(c.file);
        } else {
            // With no grab shown, the editor is still started, with a single empty argument.
            form->Thumbnail1->setFileName(QString());
        }
        form->doeditClick();
        const auto arguments = editor.waitForArguments();
        ASSERT_TRUE(arguments.has_value()) << "the editor was not started";
        const QString expected = c.file.isEmpty() ? QString() : storagePath(c.file);
        // Exactly one argument, the full path, whatever characters it holds.
        EXPECT_EQ(*arguments, QStringList{expected});
    }
    EXPECT_FALSE(QFile::exists("pwned"));
    EXPECT_FALSE(QDir(storage.path()).entryList().join(' ').contains("uid="));
}

TEST_F(BrowserTest, BareEditorNameIsFoundAlongPath) {
    ArgsRecorder editor(tools.path(), "clipstash-test-editor");
    const QByteArray path = qgetenv("PATH");
    // PATH is put back right after the click and before the wait, so the bare name has to be
    // looked up while doeditClick starts the editor.
    qputenv("PATH", tools.path().toLocal8Bit() + ":" + path);
    form->editor->FileName = "clipstash-test-editor";
    select(QFileInfo(grab("grab_001.bmp")).fileName());
    form->doeditClick();
    qputenv("PATH", path);
    const auto arguments = editor.waitForArguments();
    ASSERT_TRUE(arguments.has_value());
    EXPECT_EQ(*arguments, QStringList{storagePath("grab_001.bmp")});
}

TEST_F(BrowserTest, DeleteRemovesTheShownGrabAndRereadsTheList) {
    grab("grab_000.bmp");
    grab("grab_001.bmp");
    select("grab_001.bmp");
    form->delClick();
    EXPECT_FALSE(QFile::exists(storagePath("grab_001.bmp")));
    // After the delete, the thumbnail is cleared and the re-read list has nothing selected. A
    // second delete then has nothing to act on, and grab_000 survives.
    EXPECT_EQ(form->Thumbnail1->FileName(), "");
    ASSERT_EQ(form->FileBox->count(), 1);
    EXPECT_EQ(form->FileBox->FileName(), ""); // re-read: nothing selected
    form->delClick();                         // nothing shown: nothing happens
    EXPECT_TRUE(QFile::exists(storagePath("grab_000.bmp")));
}

// What the list selects and what the thumbnail shows never disagree, whatever re-reads the list.
TEST_F(BrowserTest, ListAndThumbnailStayOnTheSameGrab) {
    grab("grab_000.bmp");
    select("grab_000.bmp");
    grab("grab_001.bmp"); // the list is re-read as after a grab
    // Re-reading the list keeps the selection on the same file, and the thumbnail follows it.
    EXPECT_EQ(form->FileBox->FileName(), storagePath("grab_000.bmp"));
    EXPECT_EQ(form->Thumbnail1->FileName(), storagePath("grab_000.bmp"));

    QFile::remove(storagePath("grab_000.bmp")); // gone behind the program's back
    // A file removed outside the program drops out of both the selection and the thumbnail on the
    // next re-read.
    form->FileBox->Update();
    EXPECT_EQ(form->FileBox->FileName(), "");
    EXPECT_EQ(form->Thumbnail1->FileName(), "");

    select("grab_001.bmp");
    QTemporaryDir elsewhere;
    patternPicture(8, 8).save(elsewhere.filePath("grab_001.bmp"));
    form->DirBox->setDirectory(elsewhere.path());
    EXPECT_EQ(form->FileBox->FileName(), "") << "another folder starts with nothing selected";
    EXPECT_EQ(form->Thumbnail1->FileName(), "");
}

TEST_F(BrowserTest, DoubleClickFollowsTheChosenAction) {
    grab("grab_000.bmp");
    select("grab_000.bmp");
    // Only action 1 must start the editor; the other actions are given a second to show that
    // nothing starts.
    for (const int action : {1, 2, -1}) {
        SCOPED_TRACE(action);
        QTemporaryDir folder;
        ArgsRecorder editor(folder.path());
        form->editor->FileName = editor.program();
        form->RadioGroup1->setItemIndex(action);
        form->FileBoxDblClick();
        // Long enough for a wrongly started editor to have written its record.
        EXPECT_EQ(editor.waitForArguments(action == 1 ? 5000 : 1000).has_value(), action == 1);
    }
}

// Each grab in turn: the thumbnail loads and lets go of the image module between the two, and
// the viewer must still be there.
TEST_F(BrowserTest, DoubleClickViewShowsTheGrabFullScreen) {
    grab("grab_000.bmp");
    grab("grab_001.bmp");
    form->RadioGroup1->setItemIndex(0);
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    for (const char* name : {"grab_000.bmp", "grab_001.bmp"}) {
        SCOPED_TRACE(name);
        select(name);
        bool shown = false;
        // The hook picks out the viewer by its object name, records whether it is full screen, and
        // then sends it Escape.
        whenOpen<QWidget>([&shown](QWidget* window) {
            if (window->objectName() != "quorpixViewer")
                return;
            shown = window->isFullScreen();
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(window, &escape);
        });
        form->FileBoxDblClick();
        EXPECT_TRUE(shown);
    }
    // No message box may appear along the way; if one does, its informative text is printed.
    EXPECT_TRUE(answerer.seen().isEmpty()) << qPrintable(answerer.seen()[0].informativeText);
}

TEST_F(BrowserTest, SaveConvertsTheSelectedGrabIntoTheChosenFormat) {
    grab("grab_000.bmp");
    select("grab_000.bmp");
    const QString target = tools.filePath("copy.png");
    // Selects the filter that lists *.png before choosing the target.
    whenOpen<QFileDialog>([target](QFileDialog* dialog) {
        for (const QString& filter : dialog->nameFilters())
            if (filter.contains("*.png"))
                dialog->selectNameFilter(filter);
        chooseInFileDialog(dialog, target);
    });
    form->Thumbnail1Click();
    QImageReader written(target);
    // The written file must read back as PNG at the grab's 40 by 30.
    EXPECT_EQ(written.format(), "png");
    EXPECT_EQ(written.size(), QSize(40, 30));
}

// Nothing to save and a save that cannot be made are said, each with its reason.
TEST_F(BrowserTest, ASaveThatCannotBeMadeIsReported) {
    grab("grab_000.bmp");
    {
        MessageBoxAnswerer answerer(QMessageBox::Ok);
        // A grab exists but none is selected, so the save stops with one message.
        form->Thumbnail1Click(); // nothing selected
        ASSERT_EQ(answerer.seen().size(), 1);
        EXPECT_EQ(answerer.seen()[0].text, "No grab to save");
    }
    QFile damaged(storagePath("grab_001.bmp"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The file starts like a BMP but holds no picture, so reading it for the save fails.
    damaged.write("BM and nothing a picture needs");
    damaged.close();
    form->FileBox->Update();
    select("grab_001.bmp");
    const QString target = tools.filePath("copy.png");
    whenOpen<QFileDialog>([target](QFileDialog* dialog) { chooseInFileDialog(dialog, target); });
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    form->Thumbnail1Click();
    ASSERT_EQ(answerer.seen().size(), 1);
    // The failure names the target and gives a reason, and no file is left behind.
    EXPECT_EQ(answerer.seen()[0].text, "Cannot save " + target);
    EXPECT_FALSE(answerer.seen()[0].informativeText.isEmpty()) << "no reason given";
    EXPECT_FALSE(QFile::exists(target));
}

TEST_F(BrowserTest, CancelledEditorChoiceKeepsTheEditorAndRefreshesTheLabel) {
    form->editor->FileName = "/opt/paint/bin/paint.sh";
    form->Label2->setText("stale");
    // Rejecting the file dialog cancels the choice.
    whenOpen<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    form->ExeButton1Click();
    EXPECT_EQ(form->editor->FileName, "/opt/paint/bin/paint.sh");
    EXPECT_EQ(form->ExeButton1->FileName(), "/opt/paint/bin/paint.sh");
    // The stale label is rewritten from the kept editor's file name, with & marking the label's
    // shortcut letter. The dialog's starting folder becomes the editor's folder with a trailing
    // slash.
    EXPECT_EQ(form->Label2->text(), "Select &Editing Program - Currently paint.sh");
    EXPECT_EQ(form->editor->InitialDir, "/opt/paint/bin/");
}

TEST_F(BrowserTest, ChosenEditorIsShownOnTheButtonAndLabel) {
    ArgsRecorder editor(tools.path(), "gimp.sh");
    whenOpen<QFileDialog>(
        [&editor](QFileDialog* dialog) { chooseInFileDialog(dialog, editor.program()); });
    form->ExeButton1Click();
    EXPECT_EQ(form->editor->FileName, editor.program());
    // The button caption drops the extension, while the label keeps the full file name.
    EXPECT_EQ(form->ExeButton1->Caption(), "gimp");
    EXPECT_EQ(form->Label2->text(), "Select &Editing Program - Currently gimp.sh");
}
