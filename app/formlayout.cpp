// The window's controls at their designed positions, sizes and captions.
#include "app/Unit1.h"
#include "app/helptext.h"
#include "app/programicon.h"
#include "components/ExeButtn.h"
#include "components/NumEdit.h"
#include "components/gfxdlg.h"
#include "components/thumb.h"
#include "platform/classlib/designedlayout.h"
#include "platform/classlib/directorylistbox.h"
#include "platform/classlib/drivecombobox.h"
#include "platform/classlib/filelistbox.h"
#include "platform/classlib/fitlabel.h"
#include "platform/classlib/focusframestyle.h"
#include "platform/classlib/readablepalette.h"
#include "platform/classlib/tfiledialog.h"
#include "platform/classlib/timage.h"
#include "platform/classlib/tradiogroup.h"
#include "platform/classlib/ttimer.h"
#include "platform/classlib/updown.h"
#include "platform/classlib/windowkeys.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {
// Every button is 25 pixels high; only its place and width vary. The ampersand in the caption
// marks its Alt letter.
QPushButton* button(QWidget* page, const char* caption, int left, int top, int width) {
    return placed(new QPushButton(QString::fromLatin1(caption), page), left, top, width, 25);
}

// Labels size themselves to their text, as the designer's labels did for their font. Each
// names its field for screen readers, and its underlined letter with Alt moves there.
QLabel* label(QWidget* page, const char* caption, int left, int top, QWidget* field) {
    auto* text = new QLabel(QString::fromLatin1(caption), page);
    text->move(left, top);
    text->setBuddy(field);
    // Fitted after the caption is set, so the size follows that text.
    fitLabel(text);
    return text;
}

// Every number field stands at x 24, 41 by 21 pixels, and its arrows stand beside it at x 65.
TNumEdit* numEdit(QWidget* page, int top, double number, double min, double max) {
    auto* edit = placed(new TNumEdit(page), 24, top, 41, 21);
    // Bounds before the number, so the number is not clamped to the initial bounds.
    edit->setMax(max);
    edit->setMin(min);
    edit->setNumber(number);
    return edit;
}

// The arrows take their range and step from the arguments and their starting position from the
// field's current number, so they start where the field shows.
TUpDown* upDown(QWidget* page, TNumEdit* associate, int top, int min, int max, int increment) {
    auto* arrows = placed(new TUpDown(page), 65, top, 15, 21);
    arrows->setMin(min);
    arrows->setMax(max);
    arrows->setIncrement(increment);
    arrows->setAssociate(associate);
    // The cast cuts toward zero: a number of 85.9 would start the arrows at 85.
    arrows->setPosition(static_cast<int>(associate->Number()));
    return arrows;
}
} // namespace

void TForm1::buildForm() {
    setWindowTitle(QStringLiteral("Clipstash"));
    setWindowIcon(programIcon());
    setFont(designerFont());
    // Fixed to the designed size; the page control below is one pixel smaller in each direction.
    setFixedSize(530, 290);
    move(190, 360);

    // Never shown; showNewGrab gives it the picture of each new grab.
    Image1 = placed(new TImage(this), 344, 56, 57, 41);
    Image1->setVisible(false);
    PageControl1 = placed(new QTabWidget(this), 0, 0, 529, 289);
    GfxDialog1 = new TGfxDialog(this);
    GfxDialog1->setAutoFlush(true);
    GfxDialog1->setLoadFilterIndex(1);
    SaveDialog1 = new TSaveDialog(this);
    Timer1 = new TTimer(this);
    Timer1->setEnabled(false);
    // Off until monitoring starts; 500 equals NumEdit1's starting number, and NumEdit1Change
    // copies that field into the interval on each change.
    Timer1->setInterval(500);
    editor = new TOpenDialog(this);
    // Caption and pattern in pipe-separated pairs: every file, or launchers only.
    editor->Filter = QStringLiteral("Programs|*|Launchers|*.desktop");

    buildCStashPage();
    buildSetupPage();
    buildInfoPage();
    buildPopupMenu();
    // Pages were added in the order CStash, Setup, Info, so index 0 opens the window on CStash.
    PageControl1->setCurrentIndex(0);
    addPageKeys(PageControl1);
    frameFocusedTab(PageControl1);
    keepDisabledTextReadable(this);
}

void TForm1::buildCStashPage() {
    TabSheet1 = new QWidget;
    PageControl1->addTab(TabSheet1, QStringLiteral("CStash"));
    DriveComboBox1 = placed(new TDriveComboBox(TabSheet1), 8, 8, 129, 19);
    DriveComboBox1->setAccessibleName(QStringLiteral("Drive"));
    DirBox = placed(new TDirectoryListBox(TabSheet1), 8, 32, 129, 161);
    DirBox->setItemHeight(16);
    DirBox->setAccessibleName(QStringLiteral("Folders"));
    stop = button(TabSheet1, "S&top Monitoring", 8, 200, 129);
    // Disabled at first, as the Stop item of the menu is; showMonitoring swaps the two buttons
    // whenever monitoring changes.
    stop->setEnabled(false);
    start = button(TabSheet1, "&Start Monitoring", 8, 228, 129);
    clear = button(TabSheet1, "&Clear Grabs", 144, 228, 121);
    FileBox = placed(new TFileListBox(TabSheet1), 144, 8, 121, 217);
    FileBox->setItemHeight(13);
    FileBox->setAccessibleName(QStringLiteral("Grabs"));
    // Semicolon-separated patterns: grabs saved as BMP, JPEG or PNG.
    FileBox->setMask(QStringLiteral("*.bmp;*.jpg;*.png"));
    DriveComboBox1->setDirList(DirBox);
    DirBox->setFileList(FileBox);
    // The picture is 240 pixels, eight less than the control's 248.
    Thumbnail1 = placed(new TThumbnail(TabSheet1), 272, 0, 248, 248);
    Thumbnail1->setShowLabel(false);
    Thumbnail1->setBitmapSize(240);
    Thumbnail1->setBorder(false);
    doedit = button(TabSheet1, "&Edit", 296, 228, 49);
    crop = button(TabSheet1, "&View", 352, 228, 49);
    del = button(TabSheet1, "&Delete", 408, 228, 49);
    save = button(TabSheet1, "S&ave", 464, 228, 49);
    // Down each column: the folder, the grabs, then the picture and what acts on it.
    setTabChain(
        {DriveComboBox1, DirBox, stop, start, FileBox, clear, Thumbnail1, doedit, crop, del, save});
}

void TForm1::buildSetupPage() {
    TabSheet3 = new QWidget;
    PageControl1->addTab(TabSheet3, QStringLiteral("Setup"));
    ExeButton1 = placed(new TExeButton(TabSheet3), 40, 16, 40, 40);
    ExeButton1->setAuto(true);
    ExeButton1->setShowLabel(false);
    Label2 = label(TabSheet3, "Select Image &Editing Program", 88, 32, ExeButton1);
    Edit2 = placed(new QLineEdit(QStringLiteral("Edit2"), TabSheet3), 392, 24, 73, 21);
    Label5 = label(TabSheet3, "Grab File &Prefix", 392, 52, Edit2);
    // The delay in milliseconds: 500 at first, from 100 to 10000, and the arrows step by 100.
    NumEdit1 = numEdit(TabSheet3, 64, 500, 100, 10000);
    UpDown1 = upDown(TabSheet3, NumEdit1, 64, 100, 10000, 100);
    Label3 = label(TabSheet3, "&Delay between Clipboard checks (1000=1 second)", 88, 66, NumEdit1);
    // The most grabs kept: 999 at first, from 10 to 999, and the arrows step by 1.
    NumEdit2 = numEdit(TabSheet3, 96, 999, 10, 999);
    UpDown2 = upDown(TabSheet3, NumEdit2, 96, 10, 999, 1);
    Label4 = label(TabSheet3,
                   "&Maximum Number of Clips to Store (grabbing will restart at grab_000 when "
                   "exceeded)",
                   88, 98, NumEdit2);
    CheckBox1 = placed(
        new QCheckBox(QStringLiteral("&Offer to clear all grabs on program exit"), TabSheet3), 64,
        128, 313, 17);
    CheckBox2 = placed(
        new QCheckBox(QStringLiteral("&Continue Grab count from previous Session"), TabSheet3), 64,
        152, 313, 17);
    CheckBox3 = placed(new QCheckBox(QStringLiteral("Use &Jpeg format for Grabs"), TabSheet3), 64,
                       176, 217, 25);
    RadioGroup1 =
        placed(new TRadioGroup(QStringLiteral("Dou&ble Click"),
                               {QStringLiteral("&View Image"), QStringLiteral("Edit &Image"),
                                QStringLiteral("&No Action")},
                               TabSheet3),
               336, 136, 137, 89);
    // DoubleClickView is item 0, "View Image"; the enum's values must follow the order of the
    // captions.
    RadioGroup1->setItemIndex(DoubleClickView);
    // The JPEG quality in percent: 85 at first, from 10 to 100.
    NumEdit3 = numEdit(TabSheet3, 208, 85, 10, 100);
    UpDown3 = upDown(TabSheet3, NumEdit3, 208, 10, 100, 1);
    Label1 = label(TabSheet3, "Jpeg &Quality setting (%)", 88, 212, NumEdit3);
    // Added below the designed controls, in the page's free space.
    CheckBox4 = placed(new QCheckBox(QStringLiteral("&Lossless PNG instead of BMP"), TabSheet3), 64,
                       240, 313, 17);
    // Row by row down the left, then the double-click choice beside them.
    setTabChain({ExeButton1, Edit2, NumEdit1, NumEdit2, CheckBox1, CheckBox2, CheckBox3, NumEdit3,
                 CheckBox4, RadioGroup1});
}

void TForm1::buildInfoPage() {
    TabSheet2 = new QWidget;
    PageControl1->addTab(TabSheet2, QStringLiteral("Info"));
    Memo1 = placed(new QPlainTextEdit(infoHelpText(), TabSheet2), 8, 8, 513, 209);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setAccessibleName(QStringLiteral("Help"));
    // Tab moves on, as from any other control; the text needs no tab characters.
    Memo1->setTabChangesFocus(true);
    about = button(TabSheet2, "&About", 392, 236, 113);
}

void TForm1::buildPopupMenu() {
    PopupMenu1 = new QMenu(this);
    // Each call appends, so the menu's order is the order of the calls below.
    const auto item = [this](const char* caption) {
        return PopupMenu1->addAction(QString::fromLatin1(caption));
    };
    StartMonitoring1 = item("&Start Monitoring");
    StopMonitoring1 = item("S&top Monitoring");
    // Disabled to match the stop button at the start; showMonitoring keeps the two in step.
    StopMonitoring1->setEnabled(false);
    ClearGrabs1 = item("&Clear Grabs");
    Edit1 = item("&Edit");
    View1 = item("&View");
    Delete1 = item("&Delete");
    Save1 = item("S&ave");
    RestoreWindowSize1 = item("&Restore Window Size");
    // Edit fields and the memo keep their own edit menu; everything else on the pages
    // passes the right-click up to the page control.
    PageControl1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The requested position is in the page control's own coordinates, so it is mapped to the
    // screen before the menu pops up.
    connect(PageControl1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(PageControl1->mapToGlobal(at)); });
    addContextMenuKeys(this);
    keepDisabledTextReadable(PopupMenu1);
}
