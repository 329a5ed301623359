// What a screen reader finds in the main window: every control a user can act on has a role and
// a name, its label's text or what it does; the numeric fields are spin buttons with their
// range; the thumbnail says which grab it shows.
#include "components/ExeButtn.h"
#include "components/NumEdit.h"
#include "components/thumb.h"
#include "platform/classlib/drivecombobox.h"
#include "platform/classlib/filelistbox.h"
#include "platform/classlib/tradiogroup.h"
#include "platform/classlib/updown.h"
#include "tests/support/accessibletree.h"
#include "tests/support/formfixture.h"

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Shows the main form and waits until it is exposed before any test reads its accessible tree.
class ScreenReaderTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    // The group's radio buttons, in the order findChildren returns them.
    QRadioButton* radio(int index) const {
        return form->RadioGroup1->findChildren<QRadioButton*>().at(index);
    }
    // The up (0) or down (1) arrow of a numeric field's up-down control.
    QToolButton* arrow(TUpDown* upDown, int index) const {
        return upDown->findChildren<QToolButton*>().at(index);
    }
};

TEST_F(ScreenReaderTest, NoControlOnAnyPageLacksARoleOrAName) {
    // Each tab page is made current in turn, so its controls are shown when they are checked. The
    // offenders are joined into one string so that a failure lists them all.
    for (int page = 0; page < form->PageControl1->count(); ++page) {
        form->PageControl1->setCurrentIndex(page);
        EXPECT_EQ(namelessOrRolelessControls(form.get()).join(u'\n').toStdString(), "")
            << "page " << form->PageControl1->tabText(page).toStdString();
    }
}

TEST_F(ScreenReaderTest, ControlsSayWhatTheyAreAndWhatTheyDo) {
    using enum QAccessible::Role;
    struct Case {
        QWidget* control;
        QAccessible::Role role;
        const char* name;
    };
    // A control's name is its label's text or what it does. The editor button's name includes the
    // current editor, and the thumbnail says No picture while it shows nothing.
    const Case cases[] = {
        {form->DirBox, List, "Folders"},
        {form->stop, Button, "Stop Monitoring"},
        {form->start, Button, "Start Monitoring"},
        {form->FileBox, List, "Grabs"},
        {form->clear, Button, "Clear Grabs"},
        {form->Thumbnail1, Graphic, "No picture"},
        {form->doedit, Button, "Edit"},
        {form->crop, Button, "View"},
        {form->del, Button, "Delete"},
        {form->save, Button, "Save"},
        {form->ExeButton1, Button, "Select Editing Program - Currently xdg-open"},
        {form->Edit2, EditableText, "Grab File Prefix"},
        {form->NumEdit1, SpinBox, "Delay between Clipboard checks (1000=1 second)"},
        {form->NumEdit2, SpinBox,
         "Maximum Number of Clips to Store (grabbing will restart at grab_000 when exceeded)"},
        {form->NumEdit3, SpinBox, "Jpeg Quality setting (%)"},
        {arrow(form->UpDown1, 0), Button, "Increase"},
        {arrow(form->UpDown1, 1), Button, "Decrease"},
        {form->CheckBox1, CheckBox, "Offer to clear all grabs on program exit"},
        {form->CheckBox4, CheckBox, "Lossless PNG instead of BMP"},
        {radio(0), RadioButton, "View Image"},
        {radio(2), RadioButton, "No Action"},
        {form->Memo1, EditableText, "Help"},
        {form->about, Button, "About"},
    };
    for (const Case& c : cases) {
        const AccessibleFace face = accessibleFace(c.control);
        // Roles are compared by name, so a failure prints a readable role rather than a number.
        EXPECT_EQ(roleName(face.role).toStdString(), roleName(c.role).toStdString()) << c.name;
        EXPECT_EQ(face.name.toStdString(), c.name);
    }
}

TEST_F(ScreenReaderTest, NumericFieldsAreSpinButtonsWithTheirRange) {
    struct Case {
        TNumEdit* field;
        double minimum;
        double maximum;
        double value;
    };
    const Case cases[] = {
        {form->NumEdit1, 100, 10000, 500},
        {form->NumEdit2, 10, 999, 50},
        {form->NumEdit3, 10, 100, 90},
    };
    for (const Case& c : cases) {
        // The interface a screen reader would use. Without a value interface the range cannot be
        // read, so the case stops there.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(c.field);
        QAccessibleValueInterface* value = face->valueInterface();
        ASSERT_NE(value, nullptr) << face->text(QAccessible::Name).toStdString();
        EXPECT_EQ(value->minimumValue().toDouble(), c.minimum);
        EXPECT_EQ(value->maximumValue().toDouble(), c.maximum);
        EXPECT_EQ(value->currentValue().toDouble(), c.value);
        // Typed text reads as any field's, for the screen reader's echo.
        ASSERT_NE(face->textInterface(), nullptr);
        EXPECT_EQ(face->textInterface()->text(0, 10), c.field->text());
    }
}

TEST_F(ScreenReaderTest, ThumbnailNamesTheGrabItShowsWithItsSize) {
    // A 400 by 300 grab is saved into storage, and the list is re-read with its first row
    // selected, so the thumbnail shows it.
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(storagePath("grab_000.bmp")));
    form->FileBox->Update();
    form->FileBox->setCurrentRow(0);
    const QString name = accessibleFace(form->Thumbnail1).name;
    // Only the start and end of the name are fixed; the size in between depends on the file
    // written.
    EXPECT_TRUE(name.startsWith("grab_000.bmp, 400 by 300 pixels, ")) << name.toStdString();
    EXPECT_TRUE(name.endsWith(" kB")) << name.toStdString();
    // With nothing selected, the thumbnail's name falls back to No picture.
    form->FileBox->clearSelection();
    EXPECT_EQ(accessibleFace(form->Thumbnail1).name, "No picture");
}

} // namespace
