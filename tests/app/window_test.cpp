// The main window as the user first sees it: pages, controls, menu and monitoring states.
#include "app/commandline.h"
#include "app/startup.h"
#include "components/NumEdit.h"
#include "components/thumb.h"
#include "platform/classlib/apperror.h"
#include "platform/classlib/filelistbox.h"
#include "platform/classlib/timage.h"
#include "platform/classlib/tradiogroup.h"
#include "platform/classlib/ttimer.h"
#include "platform/clipboard/pictureclipboard.h"
#include "platform/clipboard/qtclipboardbackend.h"
#include "tests/support/formfixture.h"
#include "tests/support/messageboxanswerer.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using WindowTest = FormFixture;

// Checks the main window that FormFixture builds against its fixed design: frame size and pages,
// control geometry and captions, label sizes, start-up defaults, help text, and the popup menu.
// Further tests follow the monitoring states through the buttons, menu items and timer. Others
// write files into the fixture's storage folder and check the grab list, the folder browser and
// the thumbnail. The last test builds its own TForm1 over a clipboard backend that refuses
// monitoring and starts it through startMainWindow with the start option.
TEST_F(WindowTest, FixedFrameWithThreePages) {
    EXPECT_EQ(form->windowTitle(), "Clipstash");
    EXPECT_EQ(form->size(), QSize(530, 290));
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    ASSERT_EQ(form->PageControl1->count(), 3);
    EXPECT_EQ(form->PageControl1->tabText(0), "CStash");
    EXPECT_EQ(form->PageControl1->tabText(1), "Setup");
    EXPECT_EQ(form->PageControl1->tabText(2), "Info");
    EXPECT_EQ(form->PageControl1->currentIndex(), 0);
    EXPECT_EQ(form->PageControl1->geometry(), QRect(0, 0, 529, 289));
    // Image1 belongs to the form but is never shown within it.
    EXPECT_FALSE(form->Image1->isVisibleTo(form.get()));
}

TEST_F(WindowTest, ControlsAtTheirPositionsWithTheirCaptions) {
    struct Case {
        QWidget* widget;
        QRect geometry;
        const char* caption;
    };
    // A null caption means only the geometry is checked, for controls that have no caption of
    // their own.
    const Case cases[] = {
        {form->stop, {8, 200, 129, 25}, "S&top Monitoring"},
        {form->start, {8, 228, 129, 25}, "&Start Monitoring"},
        {form->clear, {144, 228, 121, 25}, "&Clear Grabs"},
        {form->doedit, {296, 228, 49, 25}, "&Edit"},
        {form->crop, {352, 228, 49, 25}, "&View"},
        {form->del, {408, 228, 49, 25}, "&Delete"},
        {form->save, {464, 228, 49, 25}, "S&ave"},
        {form->about, {392, 236, 113, 25}, "&About"},
        {form->CheckBox1, {64, 128, 313, 17}, "&Offer to clear all grabs on program exit"},
        {form->CheckBox2, {64, 152, 313, 17}, "&Continue Grab count from previous Session"},
        {form->CheckBox3, {64, 176, 217, 25}, "Use &Jpeg format for Grabs"},
        {form->RadioGroup1, {336, 136, 137, 89}, "Dou&ble Click"},
        {form->DirBox, {8, 32, 129, 161}, nullptr},
        {form->FileBox, {144, 8, 121, 217}, nullptr},
        {form->NumEdit1, {24, 64, 41, 21}, nullptr},
        {form->Memo1, {8, 8, 513, 209}, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.widget->geometry(), c.geometry) << c.widget->metaObject()->className();
        if (c.caption == nullptr)
            continue;
        // Group boxes expose their caption through the title property, and every other control
        // through text. The & marks the mnemonic letter.
        const QVariant text =
            c.widget->property(qobject_cast<QGroupBox*>(c.widget) != nullptr ? "title" : "text");
        EXPECT_EQ(text.toString().toStdString(), c.caption);
    }
}

TEST_F(WindowTest, LabelsSitAtTheirPlacesSizedToTheirCaptions) {
    struct Case {
        QLabel* label;
        QPoint position;
        const char* caption;
    };
    const Case cases[] = {
        {form->Label2, {88, 32}, "Select &Editing Program - Currently xdg-open"},
        {form->Label5, {392, 52}, "Grab File &Prefix"},
        {form->Label3, {88, 66}, "&Delay between Clipboard checks (1000=1 second)"},
        {form->Label4,
         {88, 98},
         "&Maximum Number of Clips to Store (grabbing will restart at grab_000 when exceeded)"},
        {form->Label1, {88, 212}, "Jpeg &Quality setting (%)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.label->text().toStdString(), c.caption);
        EXPECT_EQ(c.label->pos(), c.position) << c.caption;
        // The width must fit the whole caption in the label's own font, while the height stays at
        // the designed 13 pixels.
        EXPECT_GE(c.label->width(), c.label->fontMetrics().horizontalAdvance(c.label->text()));
        EXPECT_EQ(c.label->height(), 13);
    }
}

// Start-up defaults replace the values stored in the designed form, and the timer interval follows
// the delay field's 500.
TEST_F(WindowTest, StartsWithDefaultsNotTheDesignedValues) {
    EXPECT_EQ(form->NumEdit1->text(), "500");
    EXPECT_EQ(form->NumEdit2->text(), "50");
    EXPECT_EQ(form->NumEdit3->text(), "90");
    EXPECT_EQ(form->Edit2->text(), "grab_");
    EXPECT_FALSE(form->CheckBox1->isChecked());
    EXPECT_TRUE(form->CheckBox2->isChecked());
    EXPECT_TRUE(form->CheckBox3->isChecked());
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(form->Label2->text(), "Select &Editing Program - Currently xdg-open");
    EXPECT_EQ(form->Timer1->Interval(), 500);
    EXPECT_EQ(form->monitor().grabCounter(), 0);
}

TEST_F(WindowTest, HelpTextKeepsItsPoints) {
    const QString help = form->Memo1->toPlainText();
    for (const char* phrase :
         {"Clipstash", "using the PrintScreen key", "press \"Start Monitoring\"",
          "Grab File Prefix", "grab_", "Vista Compatibility", "Lossless PNG instead of BMP",
          "tray icon", "clipstash --start", "--minimized", "--store DIR"})
        EXPECT_TRUE(help.contains(QLatin1String(phrase))) << phrase;
    // A desktop program is never run as root to reach a folder.
    EXPECT_FALSE(help.contains(QLatin1String("administrator")));
    // The help text stays editable.
    EXPECT_FALSE(form->Memo1->isReadOnly());
}

namespace {
// Prefixes each action's text with + when enabled and - when not, so a whole menu state compares
// as one list.
QStringList enabledItems(const QMenu* menu) {
    QStringList items;
    for (const QAction* action : menu->actions())
        items << (action->isEnabled() ? "+" : "-") + action->text();
    return items;
}
} // namespace

TEST_F(WindowTest, StartAndStopSwitchButtonsMenuAndTimer) {
    const QStringList idle{"+&Start Monitoring",
                           "-S&top Monitoring",
                           "+&Clear Grabs",
                           "+&Edit",
                           "+&View",
                           "+&Delete",
                           "+S&ave",
                           "+&Restore Window Size"};
    EXPECT_EQ(enabledItems(form->PopupMenu1), idle);
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_FALSE(form->stop->isEnabled());

    form->StartMonitoring1->trigger();
    QStringList monitoring = idle;
    // Only the Start and Stop entries swap; every other entry stays enabled in both states.
    monitoring[0] = "-&Start Monitoring";
    monitoring[1] = "+S&top Monitoring";
    EXPECT_EQ(enabledItems(form->PopupMenu1), monitoring);
    // isTicking shows the timer is actually running, which Enabled alone does not, as the delay
    // test below shows.
    EXPECT_TRUE(form->Timer1->isTicking());
    EXPECT_FALSE(form->start->isEnabled());
    EXPECT_TRUE(form->stop->isEnabled());

    // A real mouse click on Stop must undo everything the menu action set up.
    QTest::mouseClick(form->stop, Qt::LeftButton);
    EXPECT_EQ(enabledItems(form->PopupMenu1), idle);
    EXPECT_FALSE(form->Timer1->isTicking());
    EXPECT_TRUE(form->start->isEnabled());
}

TEST_F(WindowTest, RightClickOnAPageOpensTheMenu) {
    form->show();
    QWidget* target = form->Label5;
    form->PageControl1->setCurrentIndex(1);
    // The context-menu event is sent straight to a label on the current page and opens PopupMenu1.
    // The same event sent to Edit2 must leave that menu closed.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2),
                            target->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(target, &click);
    EXPECT_TRUE(form->PopupMenu1->isVisible());
    form->PopupMenu1->hide();

    QContextMenuEvent inEdit(QContextMenuEvent::Mouse, QPoint(2, 2),
                             form->Edit2->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(form->Edit2, &inEdit);
    EXPECT_FALSE(form->PopupMenu1->isVisible()); // the edit field keeps its own menu
    // Closes every open QMenu, Edit2's own included, so no popup is left behind.
    for (QWidget* popup : QApplication::topLevelWidgets())
        if (qobject_cast<QMenu*>(popup) != nullptr)
            popup->close();
}

TEST_F(WindowTest, RestoreWindowSizeKeepsThePosition) {
    form->show();
    form->move(321, 123);
    const QPoint before = form->frameGeometry().topLeft();
    form->RestoreWindowSize1->trigger();
    // Restore sets the frame to 570x349 and leaves its top-left corner where it was.
    EXPECT_EQ(form->frameGeometry().size(), QSize(570, 349));
    EXPECT_EQ(form->frameGeometry().topLeft(), before);
}

TEST_F(WindowTest, PollIntervalFollowsTheDelayFieldAndZeroMeansNoTicks) {
    form->startClick();
    form->NumEdit1->setFocus();
    form->NumEdit1->clear();
    // An empty delay field gives an interval of 0. The timer stays enabled but does not tick until
    // a positive value is typed.
    EXPECT_EQ(form->Timer1->Interval(), 0);
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_FALSE(form->Timer1->isTicking());
    QTest::keyClicks(form->NumEdit1, "250");
    EXPECT_EQ(form->Timer1->Interval(), 250);
    EXPECT_TRUE(form->Timer1->isTicking());
    // setText alone leaves the text uncorrected; only ValidateNumber raises 5 to the bound of 100,
    // and the interval follows it.
    form->NumEdit1->setText("5");
    form->NumEdit1->ValidateNumber(); // leaving the field corrects it to the bound
    EXPECT_EQ(form->NumEdit1->text(), "100");
    EXPECT_EQ(form->Timer1->Interval(), 100);
}

TEST_F(WindowTest, GrabListShowsThePicturesOfTheFolder) {
    // A grab prefix may start with "."; the writer's half-written files never match.
    for (const char* name : {"b.jpg", "a.bmp", "C.JPG", "notes.txt", "d.png", "e.tif", ".g000.bmp",
                             "..g001.bmp.x8Yq2Z", ".grab_002.jpg.Ab12Cd"}) {
        QFile file(storagePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    form->FileBox->Update();
    QStringList listed;
    for (int i = 0; i < form->FileBox->count(); ++i)
        listed << form->FileBox->item(i)->text();
    EXPECT_EQ(listed, QStringList({".g000.bmp", "a.bmp", "b.jpg", "C.JPG", "d.png"}));
    // With no row selected FileName is empty. Selecting row 2 gives the full path in the storage
    // folder.
    EXPECT_EQ(form->FileBox->FileName(), "");
    form->FileBox->setCurrentRow(2);
    EXPECT_EQ(form->FileBox->FileName(), storagePath("b.jpg"));
}

TEST_F(WindowTest, FolderBrowserRefusesAMissingFolderAndStaysPut) {
    const QString before = form->DirBox->Directory();
    // A missing folder throws AppError and leaves both DirBox and FileBox on the previous folder.
    EXPECT_THROW(form->DirBox->setDirectory(storagePath("gone")), AppError);
    EXPECT_EQ(form->DirBox->Directory(), before);
    EXPECT_EQ(form->FileBox->Directory(), before);
}

TEST_F(WindowTest, SelectingAGrabShowsItInTheThumbnail) {
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(storagePath("grab_000.bmp")));
    form->FileBox->Update();
    form->FileBox->setCurrentRow(0);
    EXPECT_EQ(form->Thumbnail1->FileName(), storagePath("grab_000.bmp"));
    ASSERT_TRUE(form->Thumbnail1->hasPicture());
    // The 400x300 picture is shown at 240x180, keeping its 4:3 shape.
    EXPECT_EQ(form->Thumbnail1->displayBitmap().size(), QSize(240, 180));
    form->FileBox->clearSelection(); // nothing selected: the thumbnail empties
    EXPECT_EQ(form->Thumbnail1->FileName(), "");
    EXPECT_FALSE(form->Thumbnail1->hasPicture());
}

// --start where this desktop lets nothing watch the clipboard: the window opens and says why,
// as a click on Start does, instead of the program ending.
TEST(StartUpWhereNothingCanWatch, StartOpensTheWindowWithTheRefusal) {
    removeSettingsFile();
    // The backend carries the refusal text and its detail, which the message box later shows as
    // text and informative text.
    TForm1 form(std::make_unique<PictureClipboard>(std::make_unique<QtClipboardBackend>(
        "This desktop lets no program watch the clipboard in the background", "no data-control")));
    MessageBoxAnswerer answerer(QMessageBox::Ok);
    StartOptions options;
    options.startMonitoring = true;
    startMainWindow(form, options);
    // qWaitFor keeps running the event loop until the box has been seen or 5 s have passed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answerer.seen().isEmpty(); }, 5000));
    EXPECT_EQ(answerer.seen()[0].text,
              "This desktop lets no program watch the clipboard in the background");
    EXPECT_EQ(answerer.seen()[0].informativeText, "no data-control");
    // The window stays open with monitoring off and Start enabled, so the user can try again.
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.monitor().isMonitoring());
    EXPECT_TRUE(form.start->isEnabled());
}
