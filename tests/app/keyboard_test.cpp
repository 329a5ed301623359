// The main window by keyboard alone, with real key events: entering a folder, the double-click
// action, the context menu, turning pages, Tab through each page in reading order, mnemonics,
// and the focus staying with Start and Stop.
#include "components/ExeButtn.h"
#include "components/NumEdit.h"
#include "components/thumb.h"
#include "platform/classlib/drivecombobox.h"
#include "platform/classlib/filelistbox.h"
#include "platform/classlib/tfiledialog.h"
#include "platform/classlib/tradiogroup.h"
#include "tests/support/argsrecorder.h"
#include "tests/support/formfixture.h"
#include "tests/support/testpictures.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <map>

namespace {

class KeyboardTest : public FormFixture {
protected:
    // The window must be active, since press sends each key to QApplication::focusWidget(), which
    // has no widget to return until the window is active.
    void SetUp() override {
        FormFixture::SetUp();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    // Open popup menus are closed so none is left to take the keys of the next test.
    void TearDown() override { closeMenus(); }

    // Keys go where the keyboard's focus is, as a person's do.
    static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }
    // Closes every visible menu among the top-level windows, which is where popup menus live.
    static void closeMenus() {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<QMenu*>(window) != nullptr && window->isVisible())
                window->close();
    }
    // Returns the first visible menu among the top-level windows, or null.
    static QMenu* openMenu() {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(window); menu != nullptr && menu->isVisible())
                return menu;
        return nullptr;
    }
    // The index-th radio button under RadioGroup1, in findChildren order; at() requires that index
    // to exist.
    QRadioButton* radio(int index) const {
        return form->RadioGroup1->findChildren<QRadioButton*>().at(index);
    }
    // Saves a 40 by 30 picture under the name and refreshes the list so the new file is in it.
    void addGrab(const QString& name) {
        patternPicture(40, 30).save(storagePath(name));
        form->FileBox->Update();
    }
};

TEST_F(KeyboardTest, TypingAFolderNameFindsItAndReturnEntersIt) {
    for (const char* name : {"alpha", "beta", "gamma"})
        ASSERT_TRUE(QDir(storage.path()).mkdir(name));
    form->DirBox->setDirectory(storage.path());
    form->DirBox->setFocus();
    // Typing "be" into the folder list moves the current item to beta by its first letters; Return
    // then enters it and the file list follows.
    QTest::keyClicks(form->DirBox, "be");
    EXPECT_EQ(form->DirBox->currentItem()->text(), "beta");
    press(Qt::Key_Return);
    EXPECT_EQ(form->DirBox->Directory(), storagePath("beta"));
    EXPECT_EQ(form->FileBox->Directory(), storagePath("beta"));
    // Back up the path: the parent is the row above the entered folder.
    press(Qt::Key_Up);
    // Keypad Enter, a different key from Return, must enter the folder too.
    press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form->DirBox->Directory(), QDir(storage.path()).absolutePath());
}

TEST_F(KeyboardTest, ReturnOnAGrabRunsTheDoubleClickAction) {
    addGrab("grab_000.bmp");
    struct Case {
        int action;
        bool editorStarts;
    };
    for (const Case& c :
         {Case{TForm1::DoubleClickEdit, true}, {TForm1::DoubleClickNothing, false}}) {
        SCOPED_TRACE(c.action);
        // Each round gets its own folder and recorder, so arguments from the first round cannot be
        // read in the second.
        QTemporaryDir folder;
        ArgsRecorder editor(folder.path());
        form->editor->FileName = editor.program();
        form->RadioGroup1->setItemIndex(c.action);
        form->FileBox->setFocus();
        form->FileBox->clearSelection();
        // clearSelection leaves nothing selected, so Home and Space select the first row as a
        // click would.
        press(Qt::Key_Home);
        press(Qt::Key_Space); // the row the cursor is on, selected as a click selects it
        ASSERT_EQ(form->FileBox->FileName(), storagePath("grab_000.bmp"));
        press(Qt::Key_Return);
        // The editor gets 5 s to start; when none should start, 1 s of waiting is enough to show
        // that nothing came.
        const auto arguments = editor.waitForArguments(c.editorStarts ? 5000 : 1000);
        ASSERT_EQ(arguments.has_value(), c.editorStarts);
        // With no arguments the fallback equals the expected list, so this check passes and the
        // presence check above decides the case.
        EXPECT_EQ(arguments.value_or(QStringList{storagePath("grab_000.bmp")}),
                  QStringList{storagePath("grab_000.bmp")});
    }
}

TEST_F(KeyboardTest, ShiftF10AndTheMenuKeyOpenTheMenuAtTheFocusedControl) {
    addGrab("grab_000.bmp");
    form->FileBox->setCurrentRow(0);
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
    };
    const Case keys[] = {{"Shift+F10", Qt::Key_F10, Qt::ShiftModifier},
                         {"Menu", Qt::Key_Menu, Qt::NoModifier}};
    // Both keys are tried on the file list, a button and the folder list, and each must open
    // PopupMenu1 near that control.
    for (const Case& c : keys) {
        for (QWidget* control :
             std::initializer_list<QWidget*>{form->FileBox, form->start, form->DirBox}) {
            SCOPED_TRACE(testing::Message()
                         << c.name << " on " << control->accessibleName().toStdString()
                         << control->metaObject()->className());
            control->setFocus();
            press(c.key, c.modifiers);
            ASSERT_TRUE(form->PopupMenu1->isVisible());
            // Beside what the keyboard user looks at, not where the mouse pointer happens to be.
            const QRect near = control->rect().adjusted(-40, -40, 40, 40);
            EXPECT_TRUE(near.contains(control->mapFromGlobal(form->PopupMenu1->pos())));
            closeMenus();
        }
    }
    // A text field keeps its own edit menu, as for a right-click.
    form->PageControl1->setCurrentIndex(1);
    form->Edit2->setFocus();
    press(Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_NE(openMenu(), nullptr);
    EXPECT_NE(openMenu(), form->PopupMenu1);
}

TEST_F(KeyboardTest, CtrlPageDownAndUpTurnThePagesRound) {
    // Also from controls that have a use for Page Down and Page Up themselves.
    const struct {
        QWidget* focus;
        int key;
        int pageAfter;
    } steps[] = {
        {form->FileBox, Qt::Key_PageDown, 1}, {nullptr, Qt::Key_PageDown, 2},
        {form->Memo1, Qt::Key_PageDown, 0},   {form->DirBox, Qt::Key_PageUp, 2},
        {nullptr, Qt::Key_PageUp, 1},
    };
    // Worked through from page 0: Page Down goes to 1, 2 and round to 0; Page Up from 0 goes round
    // to 2 and then to 1. A null focus keeps the focus left by the step before.
    for (const auto& step : steps) {
        if (step.focus != nullptr)
            step.focus->setFocus();
        press(step.key, Qt::ControlModifier);
        EXPECT_EQ(form->PageControl1->currentIndex(), step.pageAfter);
    }
}

TEST_F(KeyboardTest, TabVisitsEachPageInReadingOrder) {
    // For each page, the controls Tab must reach from the tab bar, in order; one more Tab after
    // the last must come back round to the tab bar.
    const std::map<int, std::vector<QWidget*>> chains{
        {0,
         {form->DriveComboBox1, form->DirBox, form->start, form->FileBox, form->clear,
          form->Thumbnail1, form->doedit, form->crop, form->del, form->save}},
        {1,
         {form->ExeButton1, form->Edit2, form->NumEdit1, form->NumEdit2, form->CheckBox1,
          form->CheckBox2, form->CheckBox3, form->NumEdit3, form->CheckBox4, radio(0)}},
        {2, {form->Memo1, form->about}},
    };
    QTabBar* tabs = form->PageControl1->tabBar();
    for (const auto& [page, chain] : chains) {
        SCOPED_TRACE(page);
        form->PageControl1->setCurrentIndex(page);
        // Starting at the tab bar makes the first Tab land on the page's first control.
        tabs->setFocus();
        for (QWidget* expected : chain) {
            press(Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), expected)
                << "expected " << expected->metaObject()->className() << ", at "
                << QApplication::focusWidget()->metaObject()->className();
        }
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), tabs) << "round to the tabs";
    }
}

// Tab in the help text moves the focus on to about instead of typing into the text.
TEST_F(KeyboardTest, TabLeavesTheHelpTextUntouched) {
    form->PageControl1->setCurrentIndex(2);
    const QString help = form->Memo1->toPlainText();
    form->Memo1->setFocus();
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->about);
    EXPECT_EQ(form->Memo1->toPlainText(), help);
}

TEST_F(KeyboardTest, AltAndTheUnderlinedLetterReachEachControl) {
    const struct {
        int page;
        Qt::Key letter;
        QWidget* reached;
    } cases[] = {
        {1, Qt::Key_E, form->ExeButton1}, {1, Qt::Key_P, form->Edit2},
        {1, Qt::Key_D, form->NumEdit1},   {1, Qt::Key_M, form->NumEdit2},
        {1, Qt::Key_Q, form->NumEdit3},   {1, Qt::Key_O, form->CheckBox1},
        {1, Qt::Key_C, form->CheckBox2},  {1, Qt::Key_J, form->CheckBox3},
        {1, Qt::Key_L, form->CheckBox4},  {1, Qt::Key_I, radio(1)},
    };
    // Each Alt+letter is pressed with the tab bar focused, so the focus must move to the control
    // that carries or is labelled with that letter.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << ", Alt+" << char(c.letter));
        form->PageControl1->setCurrentIndex(c.page);
        form->PageControl1->tabBar()->setFocus();
        press(c.letter, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), c.reached);
    }
    // A push button's letter presses it, as a click does; with nothing selected, Delete has
    // nothing to delete.
    form->PageControl1->setCurrentIndex(0);
    // D also reaches NumEdit1 on page 1, so a letter only has to be unique within its page; the
    // spy's wait runs the event loop for up to 2 s until clicked is emitted.
    QSignalSpy pressed(form->del, &QPushButton::clicked);
    press(Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(pressed.wait(2000));
}

// Every captioned button has its letter, and no letter serves two controls of a page: it would
// only move between them.
TEST_F(KeyboardTest, EachButtonHasAnUnderlinedLetterOfItsOwn) {
    for (int page = 0; page < form->PageControl1->count(); ++page) {
        SCOPED_TRACE(page);
        std::map<int, QString> letters;
        // Captions come from buttons, from labels that have a buddy, and from group boxes; other
        // widgets, and labels without a buddy, are skipped.
        for (QWidget* control : form->PageControl1->widget(page)->findChildren<QWidget*>()) {
            QString caption;
            if (auto* button = qobject_cast<QAbstractButton*>(control))
                caption = button->text();
            else if (auto* label = qobject_cast<QLabel*>(control))
                caption = label->buddy() != nullptr ? label->text() : QString();
            else if (auto* group = qobject_cast<QGroupBox*>(control))
                caption = group->title();
            if (caption.isEmpty())
                continue;
            // mnemonic returns the Alt+letter sequence for the marked letter, so its first key,
            // combined, is 0 when the caption marks none.
            const int letter = QKeySequence::mnemonic(caption)[0].toCombined();
            ASSERT_NE(letter, 0) << caption.toStdString();
            // emplace returns false for a letter already taken, and the message then names the
            // caption that took it first.
            EXPECT_TRUE(letters.emplace(letter, caption).second)
                << caption.toStdString() << " and " << letters[letter].toStdString();
        }
    }
}

// Space on Start starts monitoring and moves the focus to Stop, and Space on Stop moves it back.
TEST_F(KeyboardTest, StartAndStopKeepTheFocusBetweenThem) {
    form->start->setFocus();
    press(Qt::Key_Space);
    ASSERT_TRUE(form->monitor().isMonitoring());
    EXPECT_EQ(QApplication::focusWidget(), form->stop);
    press(Qt::Key_Space);
    ASSERT_FALSE(form->monitor().isMonitoring());
    EXPECT_EQ(QApplication::focusWidget(), form->start);
    // Started from the menu, the focus stays where the user left it.
    form->FileBox->setFocus();
    form->StartMonitoring1->trigger();
    EXPECT_EQ(QApplication::focusWidget(), form->FileBox);
    // Stops the monitoring started from the menu, so the test ends with it off as it began.
    form->stopClick();
}

} // namespace
