// The About window as it shows itself: version label, library list, descriptions, links.
#include "about/aboutbox.h"
#include "about/librarytable.h"
#include "components/mbutton.h"
#include "tests/about/linkcatcher.h"
#include "tests/support/printers.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

namespace {

// What CMake's project version makes of "P.00.L"; this test carries the same record.
const QString kVersion = QStringLiteral("%1.00.%2")
                             .arg(CLIPSTASH_VERSION_MAJOR)
                             .arg(CLIPSTASH_VERSION_PATCH * 65536u + CLIPSTASH_BUILD_NUMBER);

// The About window over a stand-in for the main window.
class AboutFormTest : public testing::Test {
protected:
    // The opener is placed and shown first, and the About window is made its child, so destroying
    // the opener at the end of each test destroys the window too.
    void SetUp() override {
        opener.setGeometry(120, 90, 300, 200);
        opener.show();
        about = new TAboutForm(&opener);
    }

    // Waits until the window is exposed, because its version label and library list are filled
    // when it is shown.
    void showAbout() {
        about->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
    }

    QWidget opener;
    TAboutForm* about = nullptr; // owned by the opener
};

// Equal minimum and maximum sizes make the window fixed; Close and the logo sit on the window
// itself rather than on a page.
TEST_F(AboutFormTest, FixedWindowWithFourPages) {
    EXPECT_EQ(about->windowTitle(), "About Clipstash");
    EXPECT_EQ(about->size(), QSize(458, 308));
    EXPECT_EQ(about->minimumSize(), about->maximumSize());
    ASSERT_EQ(about->PageControl1->count(), 4);
    const char* captions[] = {"Program", "Velmor Graphics", "DLLs", "Copyrights"};
    for (int page = 0; page < 4; ++page)
        EXPECT_EQ(about->PageControl1->tabText(page), captions[page]);
    EXPECT_EQ(about->PageControl1->currentIndex(), 0);
    EXPECT_EQ(about->Button2->text(), "&Close");
    EXPECT_EQ(about->Button2->parentWidget(), about);
    EXPECT_EQ(about->MButton4->parentWidget(), about);
    EXPECT_TRUE(about->Memo1->isReadOnly());
}

TEST_F(AboutFormTest, PicturesComeFromTheResources) {
    const struct {
        TMButton* button;
        QSize picture;
        const char* hint;
    } cases[] = {
        {about->MButton1, {40, 32}, "Visit the Velmor Graphics Website"},
        {about->MButton2, {40, 32}, "Contact"},
        {about->MButton3, {40, 32}, "Visit the Velmor Graphics Website"},
        {about->MButton4, {134, 137}, ""},
    };
    // Every picture button must be borderless and unstretched; the expected picture sizes show
    // that the resource images were loaded.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hint);
        EXPECT_EQ(c.button->Bitmap().size(), c.picture);
        EXPECT_FALSE(c.button->Border());
        EXPECT_FALSE(c.button->Stretch());
        EXPECT_EQ(c.button->toolTip(), c.hint);
    }
}

// A magenta icon lets the pixel at (16,16) prove that Image1 shows the application's window icon;
// the icon is cleared afterwards.
TEST_F(AboutFormTest, ShowsOurVersionDescriptionAndIcon) {
    QImage icon(32, 32, QImage::Format_RGB32);
    icon.fill(Qt::magenta);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    about->Description = QStringLiteral("What it does\n\nHow to use it");
    showAbout();
    EXPECT_EQ(about->Label2->text(), "Version " + kVersion);
    EXPECT_EQ(about->Label1->text(), about->Description);
    EXPECT_EQ(about->Image1->size(), QSize(32, 32));
    EXPECT_EQ(about->Image1->pixmap().toImage().pixel(16, 16), QColor(Qt::magenta).rgb());
    QApplication::setWindowIcon(QIcon());
}

TEST_F(AboutFormTest, EachShowingStartsAtTheOpenersCorner) {
    // Two different corners are used, so a position kept from the first showing would fail the
    // second.
    for (const QPoint corner : {QPoint(120, 90), QPoint(310, 240)}) {
        opener.move(corner);
        showAbout();
        EXPECT_EQ(about->pos(), opener.pos());
        about->hide();
    }
}

TEST_F(AboutFormTest, NineLibrariesOurModuleFirstAtEveryShowing) {
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        showAbout();
        ASSERT_EQ(about->ListBox1->count(), 9);
        EXPECT_EQ(about->ListBox2->count(), 9);
        // The module's name is 10 characters followed by three spaces before the dash. A
        // 10-character library name gets the same spacing, two spaces from padding to 12 plus the
        // leading space of " -".
        EXPECT_EQ(about->ListBox1->item(0)->text(), "quorpix.so   -   " + kVersion);
        for (int row = 1; row < 9; ++row) {
            const QString name = libraryTable()[row].fileName;
            EXPECT_LE(name.size(), 12);
            EXPECT_EQ(about->ListBox1->item(row)->text(),
                      name.leftJustified(12) + " -   Not found");
        }
        about->hide();
    }
}

// The rows are chosen after a second showing, so selection must still update Label3 once the list
// has been rebuilt. Each description ends with a space, and Down from row 2 selects row 3.
TEST_F(AboutFormTest, ChosenLineShowsItsDescriptionAlsoAfterReopening) {
    showAbout();
    about->hide();
    showAbout();
    for (int row = 0; row < 9; ++row) {
        about->ListBox1->setCurrentRow(row);
        EXPECT_EQ(about->Label3->text(), libraryTable()[row].description + " ");
    }
    about->ListBox1->setCurrentRow(2);
    QTest::keyClick(about->ListBox1, Qt::Key_Down);
    EXPECT_EQ(about->Label3->text(), libraryTable()[3].description + " ");
}

// Clearing the selection never changes Label3: at first it keeps the explanation, and later the
// description of the last chosen row.
TEST_F(AboutFormTest, NoChosenLineLeavesTheDescription) {
    showAbout();
    const QString explanation = about->Label3->text();
    EXPECT_TRUE(explanation.startsWith("This displays the versions of the various DLLs"));
    about->ListBox1->clearSelection();
    EXPECT_EQ(about->Label3->text(), explanation);
    about->ListBox1->setCurrentRow(4);
    about->ListBox1->clearSelection();
    EXPECT_EQ(about->Label3->text(), libraryTable()[4].description + " ");
    // A new showing rebuilds the list but keeps the description last shown.
    about->hide();
    showAbout();
    EXPECT_EQ(about->Label3->text(), libraryTable()[4].description + " ");
}

TEST_F(AboutFormTest, LinkButtonsHandTheirAddressToTheDesktopAndClose) {
    using ButtonOfForm = TMButton* TAboutForm::*;
    const struct {
        ButtonOfForm button;
        int page;
        const char* link;
    } cases[] = {
        {&TAboutForm::MButton3, 1, "https://velmor-graphics.example.com/"},
        {&TAboutForm::MButton1, 2, "https://velmor-graphics.example.com/"},
        {&TAboutForm::MButton2, 1, "mailto:contact@velmor-graphics.example.com"},
    };
    // Each button is clicked at (20,20) inside its picture; it must hand over exactly its own
    // address and close the window. MButton1 and MButton3 give the same address from different
    // pages.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        LinkCatcher links;
        showAbout();
        about->PageControl1->setCurrentIndex(c.page);
        QTest::mouseClick(about->*c.button, Qt::LeftButton, {}, QPoint(20, 20));
        EXPECT_EQ(links.opened, QList<QUrl>{QUrl(QString::fromLatin1(c.link))});
        EXPECT_FALSE(about->isVisible());
    }
}

// Close hides the window without opening any link.
TEST_F(AboutFormTest, CloseButtonClosesOnly) {
    LinkCatcher links;
    showAbout();
    QTest::mouseClick(about->Button2, Qt::LeftButton);
    EXPECT_FALSE(about->isVisible());
    EXPECT_TRUE(links.opened.isEmpty());
}

} // namespace
