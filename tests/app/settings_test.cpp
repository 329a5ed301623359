// Settings on the real per-user file: what the window shows after start-up, and what it saves.
#include "app/Unit1.h"
#include "capture/grabmonitor.h"
#include "components/NumEdit.h"
#include "platform/classlib/apperror.h"
#include "platform/classlib/directorylistbox.h"
#include "platform/classlib/tradiogroup.h"
#include "platform/classlib/tregini.h"
#include "platform/classlib/ttimer.h"
#include "tests/support/messageboxanswerer.h"
#include "tests/support/settingsfile.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {
// Runs the form against the real per-user settings file, which SetUp and TearDown delete so each
// test starts without one. Start-up tests write a map of keys, build a TForm1 and check what the
// window shows. Close tests call FormClose and compare the saved map. Failure tests put a folder
// where the file belongs, so every write fails, and then check the error text and what happens to
// the window. defaultStorage is the grabs folder beside the test binary, which a first run is
// expected to pick and create.
QString defaultStorage() {
    return QCoreApplication::applicationDirPath() + "/grabs";
}

// One start-up scenario: a name for SCOPED_TRACE, the keys written to the file before the form is
// built, and a check run on the new form.
struct StartCase {
    const char* name;
    QMap<QString, QString> stored;
    std::function<void(TForm1&)> check;
};
} // namespace

class SettingsTest : public testing::Test {
protected:
    // Deleting the file both before and after each test keeps one test's saved values out of the
    // next.
    void SetUp() override { removeSettingsFile(); }
    void TearDown() override { removeSettingsFile(); }
};

TEST_F(SettingsTest, WindowShowsWhatIsStored) {
    const StartCase cases[] = {
        {"first run",
         {},
         [](TForm1& form) {
             // With nothing stored, every value comes from the built-in defaults, position 60,40
             // included, and the storage folder beside the program is created if it is missing.
             EXPECT_EQ(form.pos(), QPoint(60, 40));
             EXPECT_EQ(form.NumEdit1->text(), "500");
             EXPECT_EQ(form.NumEdit2->text(), "50");
             EXPECT_EQ(form.NumEdit3->text(), "90");
             EXPECT_EQ(form.Edit2->text(), "grab_");
             EXPECT_FALSE(form.CheckBox1->isChecked());
             EXPECT_TRUE(form.CheckBox2->isChecked());
             EXPECT_TRUE(form.CheckBox3->isChecked());
             EXPECT_EQ(form.RadioGroup1->ItemIndex(), 0);
             EXPECT_EQ(form.Label2->text(), "Select &Editing Program - Currently xdg-open");
             EXPECT_EQ(form.monitor().grabCounter(), 0);
             EXPECT_EQ(form.DirBox->Directory(), defaultStorage());
             EXPECT_TRUE(QDir(defaultStorage()).exists());
         }},
        {"position",
         {{"Top", "123"}, {"Left", "-7"}},
         [](TForm1& form) { EXPECT_EQ(form.pos(), QPoint(-7, 123)); }},
        {"hexadecimal delay",
         {{"Delay", "0x3E8"}},
         [](TForm1& form) {
             // 0x3E8 is 1000, and the parsed value reaches both the delay field and the timer
             // interval.
             EXPECT_EQ(form.NumEdit1->text(), "1000");
             EXPECT_EQ(form.Timer1->Interval(), 1000);
         }},
        {"maximum above the field's bound",
         {{"Max", "1000"}},
         [](TForm1& form) { EXPECT_EQ(form.NumEdit2->text(), "999"); }},
        {"delay below the field's bound",
         {{"Delay", "5"}},
         [](TForm1& form) { EXPECT_EQ(form.NumEdit1->text(), "100"); }},
        {"not a number",
         {{"Qual", "high"}, {"Delay", "12abc"}},
         [](TForm1& form) {
             // Text that is not a whole number falls back to the default (90 and 500), not to the
             // field's bound.
             EXPECT_EQ(form.NumEdit3->text(), "90");
             EXPECT_EQ(form.NumEdit1->text(), "500");
         }},
        {"double-click past the last choice",
         {{"Double", "7"}},
         [](TForm1& form) { EXPECT_EQ(form.RadioGroup1->ItemIndex(), 2); }},
        {"double-click below nothing",
         {{"Double", "-5"}},
         [](TForm1& form) { EXPECT_EQ(form.RadioGroup1->ItemIndex(), -1); }},
        {"empty prefix stays empty",
         {{"Name", ""}},
         [](TForm1& form) { EXPECT_EQ(form.Edit2->text(), ""); }},
        {"count continues",
         {{"Count", "1"}, {"LastCount", "17"}},
         [](TForm1& form) { EXPECT_EQ(form.monitor().grabCounter(), 17); }},
        {"count restarts",
         {{"Count", "0"}, {"LastCount", "17"}},
         [](TForm1& form) { EXPECT_EQ(form.monitor().grabCounter(), 0); }},
        {"any nonzero is on",
         {{"Clear", "0x10"}, {"Jpeg", "0"}},
         [](TForm1& form) {
             // Check boxes are stored as integers, and 0x10 is nonzero, so the box is checked.
             EXPECT_TRUE(form.CheckBox1->isChecked());
             EXPECT_FALSE(form.CheckBox3->isChecked());
         }},
        // The browser stays where it opened: the process's current folder.
        {"deleted storage folder",
         {{"Store", "/no/such/folder/anywhere"}},
         [](TForm1& form) { EXPECT_EQ(form.DirBox->Directory(), QDir::currentPath()); }},
        {"storage folder of another type",
         {{"Store", "@Rect(1 2 3 4)"}},
         [](TForm1& form) { EXPECT_EQ(form.DirBox->Directory(), QDir::currentPath()); }},
        {"editor",
         {{"Edit", "/opt/paint/bin/paint.sh"}},
         [](TForm1& form) {
             // The label shows only the file-name part of the stored editor path.
             EXPECT_EQ(form.Label2->text(), "Select &Editing Program - Currently paint.sh");
         }},
    };
    QTemporaryDir startFolder;
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts in the same empty temporary folder, so the two storage-folder cases can
        // expect the browser to sit at the process's current folder.
        QDir::setCurrent(startFolder.path());
        writeSettingsFile(c.stored);
        TForm1 form;
        c.check(form);
        // Every start writes the program's own path under Program, whatever was stored before.
        EXPECT_EQ(readSettingsFile().value("Program"), QCoreApplication::applicationFilePath());
    }
}

// For Qual, a value stored as another type makes construction throw an AppError that names the
// key. The Store case above shows that the same kind of value in the folder key is tolerated
// instead.
TEST_F(SettingsTest, ValueOfAnotherTypeStopsStartUp) {
    writeSettingsFile({{"Qual", "@Rect(1 2 3 4)"}});
    try {
        TForm1 form;
        FAIL() << "start-up must not go on";
    } catch (const AppError& error) {
        EXPECT_EQ(error.message(), "Invalid data type for 'Qual'");
    }
}

TEST_F(SettingsTest, CloseSavesEveryKeyAndTheNextStartShowsThem) {
    QTemporaryDir store;
    {
        // Max is pre-stored above the field's bound, so the saved value is the clamped 999, not
        // 1000.
        writeSettingsFile({{"Max", "1000"}});
        TForm1 form;
        form.move(150, 250);
        form.NumEdit1->setNumber(2500);
        form.NumEdit3->setNumber(55);
        form.Edit2->setText("shot");
        form.CheckBox1->setChecked(false);
        form.CheckBox2->setChecked(false);
        form.CheckBox3->setChecked(false);
        form.RadioGroup1->setItemIndex(1);
        form.DirBox->setDirectory(store.path());
        form.monitor().setGrabCounter(12);
        // The ByUser close writes every key. The form is destroyed at the closing brace, before
        // the file is read back.
        form.FormClose(TForm1::CloseKind::ByUser);
    }
    const QMap<QString, QString> saved = readSettingsFile();
    // SaveType, Save and Edit were never touched, so they hold the values a first run saves. Count
    // and Jpeg are 0 because their boxes were unchecked, while LastCount keeps the counter of 12.
    const QMap<QString, QString> expected{{"Program", QCoreApplication::applicationFilePath()},
                                          {"Top", "250"},
                                          {"Left", "150"},
                                          {"SaveType", "1"},
                                          {"Delay", "2500"},
                                          {"Max", "999"},
                                          {"Qual", "55"},
                                          {"Clear", "0"},
                                          {"Count", "0"},
                                          {"Jpeg", "0"},
                                          {"Png", "0"},
                                          {"Double", "1"},
                                          {"LastCount", "12"},
                                          {"Store", store.path()},
                                          {"Save", QDir::homePath()},
                                          {"Edit", "xdg-open"},
                                          {"Name", "shot"}};
    EXPECT_EQ(saved, expected);

    TForm1 again;
    EXPECT_EQ(again.pos(), QPoint(150, 250));
    EXPECT_EQ(again.NumEdit1->text(), "2500");
    EXPECT_EQ(again.Edit2->text(), "shot");
    EXPECT_EQ(again.RadioGroup1->ItemIndex(), 1);
    EXPECT_EQ(again.DirBox->Directory(), store.path());
    EXPECT_EQ(again.monitor().grabCounter(), 0); // count continuation was switched off
}

// The close saves the field text as it reads, not a validated number: "5" is stored as is and an
// empty field as 0. The next start raises both to the field bounds, 100 and 10.
TEST_F(SettingsTest, TransientFieldTextIsSavedAsItReads) {
    TForm1 form;
    form.NumEdit1->setText("5"); // still being typed
    form.NumEdit2->setText("");
    form.FormClose(TForm1::CloseKind::ByUser);
    EXPECT_EQ(readSettingsFile().value("Delay"), "5");
    EXPECT_EQ(readSettingsFile().value("Max"), "0");
    TForm1 again;
    EXPECT_EQ(again.NumEdit1->text(), "100");
    EXPECT_EQ(again.NumEdit2->text(), "10");
}

TEST_F(SettingsTest, UnwritableSettingsStopTheCloseAtTheFailingKey) {
    // The form is built while the file is still writable, so start-up succeeds and only the close
    // meets the blocked file.
    auto form = std::make_unique<TForm1>();
    // A folder in the file's place defeats every write, whoever runs the test.
    removeSettingsFile();
    ASSERT_TRUE(QDir().mkdir(settingsFilePath()));
    try {
        form->FormClose(TForm1::CloseKind::ByUser);
        FAIL() << "the close must report the failed write";
    } catch (const AppError& error) {
        // The first key the close writes fails, so the error names Top and the remaining keys are
        // not attempted.
        EXPECT_EQ(error.message(), "Failed to set data for 'Top'");
    }
    ASSERT_TRUE(QDir().rmdir(settingsFilePath()));
    // The settings object survives, so closing again writes everything.
    form->FormClose(TForm1::CloseKind::ByUser);
    // Name is one of the later keys, and it arrives once the file can be written again.
    EXPECT_EQ(readSettingsFile().value("Name"), "grab_");
}

// A person sees why the window stays open and can close it again; a signal or the session
// ending has nobody to tell, so the program ends regardless.
TEST_F(SettingsTest, UnwritableSettingsKeepOnlyAPersonsWindowOpen) {
    // The same blocked file is met by both close paths. A person's close shows one message box,
    // and the window is not closed. The unattended close shows no box and still emits closed.
    for (const bool unattended : {false, true}) {
        SCOPED_TRACE(unattended ? "unattended" : "by a person");
        TForm1 form;
        form.show();
        removeSettingsFile();
        ASSERT_TRUE(QDir().mkdir(settingsFilePath()));
        bool closed = false;
        QObject::connect(&form, &TForm1::closed, [&closed] { closed = true; });
        // Answers Ok to any message box; seen() lists the boxes that appeared.
        MessageBoxAnswerer answerer(QMessageBox::Ok);
        if (unattended)
            form.closeUnattended();
        else
            form.close();
        EXPECT_EQ(closed, unattended);
        EXPECT_EQ(answerer.seen().size(), unattended ? 0 : 1);
        ASSERT_TRUE(QDir().rmdir(settingsFilePath()));
    }
}

// A grab stores its counter and fingerprint in one write of the file, and a failed one names
// its last value, as a single write does.
TEST_F(SettingsTest, ValuesWrittenTogetherLandTogetherOrFailTogether) {
    TRegIniFile ini(QStringLiteral("Velmor"));
    // The lambda's writes reach the file as one write, and both keys are present afterwards.
    ini.WriteTogether([&] {
        ini.WriteString("CStash", "LastGrab", "abc");
        ini.WriteInteger("CStash", "LastCount", 7);
    });
    EXPECT_EQ(readSettingsFile().value("LastGrab"), "abc");
    EXPECT_EQ(readSettingsFile().value("LastCount"), "7");

    removeSettingsFile();
    ASSERT_TRUE(QDir().mkdir(settingsFilePath()));
    // With the file blocked, the error names the group's last key, LastCount, which is the same
    // message a single failing write of that key gives.
    try {
        ini.WriteTogether([&] {
            ini.WriteString("CStash", "LastGrab", "def");
            ini.WriteInteger("CStash", "LastCount", 8);
        });
        FAIL() << "the failed write must be reported";
    } catch (const AppError& error) {
        EXPECT_EQ(error.message(), "Failed to set data for 'LastCount'");
    }
    ASSERT_TRUE(QDir().rmdir(settingsFilePath()));
    ini.WriteInteger("CStash", "LastCount", 9); // written at once again
    EXPECT_EQ(readSettingsFile().value("LastCount"), "9");
}
