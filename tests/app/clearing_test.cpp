// Clearing the grab store, on demand and when leaving, against real files.
#include "components/NumEdit.h"
#include "platform/classlib/filelistbox.h"
#include "tests/support/folderentries.h"
#include "tests/support/formfixture.h"
#include "tests/support/messageboxanswerer.h"
#include "tests/support/settingsfile.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace {
// Creates an empty file at the path by opening it for writing; a failed open is a non-fatal
// failure that names the path, and the file closes when the QFile goes out of scope.
void touch(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
}

} // namespace

class ClearingTest : public FormFixture {
protected:
    // Creates every named empty file in the store folder first and refreshes the list once
    // afterwards, so tests that count FileBox rows see all of them.
    void addFiles(const QStringList& names) {
        for (const QString& name : names)
            touch(storagePath(name));
        form->FileBox->Update();
    }
};

// A folder holding only a file outside the grab naming gives clearing nothing to ask about: no box
// appears, even with an answerer ready to say Yes, and the counter stays at 9.
TEST_F(ClearingTest, NothingListedMeansNoQuestion) {
    touch(storagePath("notes.txt")); // not a grab-list file
    form->FileBox->Update();
    form->monitor().setGrabCounter(9);
    MessageBoxAnswerer answerer(QMessageBox::Yes);
    form->clearClick();
    // The short wait gives a queued box time to show before the check, so an empty list is not
    // just a box that came late.
    QTest::qWait(50);
    EXPECT_TRUE(answerer.seen().isEmpty());
    EXPECT_EQ(form->monitor().grabCounter(), 9);
}

// The names sit around the edges of the naming rule: three-digit numbers at 000, 017 and 998 under
// a maximum of 10, a four-digit number, other prefixes and extensions, and a name with no number;
// the expected listing after Yes is the whole rule.
TEST_F(ClearingTest, YesDeletesEveryNumberedGrabOfThePrefixOnly) {
    addFiles({"grab_000.bmp", "grab_017.jpg", "grab_998.bmp", "grab_998.jpg", "grab_999.jpg",
              "grab_1000.bmp", "shot000.bmp", "photo.jpg", "grab_001.png", "grab_002.tif"});
    form->NumEdit2->setNumber(10); // numbers above the maximum go too
    form->monitor().setGrabCounter(5);
    MessageBoxAnswerer answerer(QMessageBox::Yes);
    form->clearClick();
    ASSERT_EQ(answerer.seen().size(), 1);
    const SeenMessageBox& box = answerer.seen().first();
    EXPECT_EQ(box.title, "CStash");
    EXPECT_EQ(box.text, "Delete all the Grab Images from the Store folder?\n\n");
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_EQ(box.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(
        folderEntries(storage.path()),
        QStringList({"grab_002.tif", "grab_1000.bmp", "grab_999.jpg", "photo.jpg", "shot000.bmp"}));
    // After Yes the counter restarts at 0, so the next grab is numbered 000 again.
    EXPECT_EQ(form->monitor().grabCounter(), 0);
    EXPECT_EQ(readSettingsFile().value("LastCount"), "0") << "stored at once, as by a grab";
    EXPECT_EQ(form->FileBox->count(), 4);
}

// With the prefix changed to "shot", only shot-numbered grabs go; grab_000.bmp stays although it
// fits the default prefix.
TEST_F(ClearingTest, AnotherPrefixClearsOnlyItsOwnGrabs) {
    addFiles({"grab_000.bmp", "shot000.bmp", "shot005.jpg"});
    form->Edit2->setText("shot");
    MessageBoxAnswerer answerer(QMessageBox::Yes);
    form->clearClick();
    EXPECT_EQ(folderEntries(storage.path()), QStringList{"grab_000.bmp"});
}

// A prefix starting with a dot makes the grabs hidden files; the test expects clearing to find and
// remove them after one question.
TEST_F(ClearingTest, HiddenPrefixGrabsAreClearedToo) {
    addFiles({".g000.bmp", ".g001.jpg"});
    form->Edit2->setText(".g");
    MessageBoxAnswerer answerer(QMessageBox::Yes);
    form->clearClick();
    EXPECT_EQ(answerer.seen().size(), 1);
    EXPECT_TRUE(folderEntries(storage.path()).isEmpty());
}

TEST_F(ClearingTest, NoKeepsEverything) {
    addFiles({"grab_000.bmp", "grab_001.jpg"});
    form->monitor().setGrabCounter(2);
    // No still means one question was shown; files and counter stay as they were.
    MessageBoxAnswerer answerer(QMessageBox::No);
    form->clearClick();
    EXPECT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(folderEntries(storage.path()), QStringList({"grab_000.bmp", "grab_001.jpg"}));
    EXPECT_EQ(form->monitor().grabCounter(), 2);
}

TEST_F(ClearingTest, AcceptedExitOfferSavesTheCounterAsZero) {
    addFiles({"grab_000.jpg", "grab_001.jpg"});
    // CheckBox1 switches on the offer to clear at exit; on a close by the user it asks once, and
    // Yes empties the folder and stores LastCount as 0.
    form->CheckBox1->setChecked(true);
    form->monitor().setGrabCounter(2);
    MessageBoxAnswerer answerer(QMessageBox::Yes);
    form->FormClose(TForm1::CloseKind::ByUser);
    EXPECT_EQ(answerer.seen().size(), 1);
    EXPECT_TRUE(folderEntries(storage.path()).isEmpty());
    EXPECT_EQ(readSettingsFile().value("LastCount"), "0");
}

TEST_F(ClearingTest, UnattendedCloseAsksNothingAndKeepsTheGrabs) {
    addFiles({"grab_000.jpg", "grab_001.jpg"});
    form->CheckBox1->setChecked(true);
    form->monitor().setGrabCounter(2);
    MessageBoxAnswerer answerer(QMessageBox::Yes);
    // An unattended close shows no box even though the answerer would say Yes, keeps both grabs
    // and stores the counter 2 as it was.
    form->FormClose(TForm1::CloseKind::Unattended);
    QTest::qWait(50);
    EXPECT_TRUE(answerer.seen().isEmpty());
    EXPECT_EQ(folderEntries(storage.path()).size(), 2);
    EXPECT_EQ(readSettingsFile().value("LastCount"), "2");
}
