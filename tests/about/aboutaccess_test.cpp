// The About window for screen reader and keyboard users, and in a dark theme: every control
// has a role and a name, the link buttons are reached and pressed without a mouse, Tab leaves
// the maker's text, and the library list takes the palette's colours.
#include "about/aboutbox.h"
#include "components/mbutton.h"
#include "tests/about/linkcatcher.h"
#include "tests/support/accessibletree.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Shows the About window and waits until it is active before each test, so that focus and Tab
// moves reach it. The window icon set here is cleared in TearDown so that later tests do not
// inherit it.
class AboutAccessTest : public testing::Test {
protected:
    void SetUp() override {
        // The program's icon, which the Program page shows.
        QPixmap icon(32, 32);
        icon.fill(Qt::darkBlue);
        QApplication::setWindowIcon(icon);
        about.show();
        about.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
    }
    void TearDown() override { QApplication::setWindowIcon(QIcon()); }

    TAboutForm about;
};

TEST_F(AboutAccessTest, NoControlOnAnyPageLacksARoleOrAName) {
    // Each page is made current before the check, and a failure names that page's caption; an
    // empty joined list means no control was reported.
    for (int page = 0; page < about.PageControl1->count(); ++page) {
        about.PageControl1->setCurrentIndex(page);
        EXPECT_EQ(namelessOrRolelessControls(&about).join(u'\n').toStdString(), "")
            << "page " << about.PageControl1->tabText(page).toStdString();
    }
}

TEST_F(AboutAccessTest, ControlsSayWhatTheyAreAndWhatTheyDo) {
    using enum QAccessible::Role;
    const struct {
        QWidget* control;
        QAccessible::Role role;
        const char* name;
    } cases[] = {
        {&about, Dialog, "About Clipstash"},
        {about.Image1, Graphic, "Program icon"},
        {about.Button2, Button, "Close"},
        {about.Memo3, EditableText, "Velmor Graphics"},
        {about.MButton3, Button, "Website"},
        {about.MButton2, Button, "Email"},
        {about.ListBox1, List, "Library versions"},
        {about.MButton1, Button, "Visit the Website for the latest versions of the DLLs"},
        {about.Memo1, EditableText, "Copyrights"},
        {about.MButton4, Graphic, "Velmor Graphics logo"},
    };
    // Roles are compared by their names, so a failure prints readable roles; the accessible name
    // must match exactly.
    for (const auto& c : cases) {
        const AccessibleFace face = accessibleFace(c.control);
        EXPECT_EQ(roleName(face.role).toStdString(), roleName(c.role).toStdString()) << c.name;
        EXPECT_EQ(face.name.toStdString(), c.name);
    }
}

TEST_F(AboutAccessTest, LinkButtonsAreReachedAndPressedWithoutAMouse) {
    using ButtonOfForm = TMButton* TAboutForm::*;
    // Three ways of pressing: Space and Return from the keyboard, and the press action a screen
    // reader sends through the accessible action interface.
    const struct {
        const char* how;
        int page;
        ButtonOfForm button;
        std::function<void(TMButton*)> press;
        const char* link;
    } cases[] = {
        {"Space", 1, &TAboutForm::MButton3,
         [](TMButton* button) { QTest::keyClick(button, Qt::Key_Space); },
         "https://velmor-graphics.example.com/"},
        {"Return", 1, &TAboutForm::MButton2,
         [](TMButton* button) { QTest::keyClick(button, Qt::Key_Return); },
         "mailto:contact@velmor-graphics.example.com"},
        {"the screen reader's press", 2, &TAboutForm::MButton1,
         [](TMButton* button) {
             QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
                 QAccessibleActionInterface::pressAction());
         },
         "https://velmor-graphics.example.com/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        LinkCatcher links;
        // The window is shown again each round because the previous press closed it.
        about.show();
        about.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
        about.PageControl1->setCurrentIndex(c.page);
        TMButton* button = about.*c.button;
        // Reached by Tab from the tabs, through the page's controls.
        about.PageControl1->tabBar()->setFocus();
        // Focus starts on the tab bar and moves by at most three Tabs; the loop stops as soon as
        // the button has focus, so a button further along fails the assertion below.
        for (int step = 0; step < 3 && QApplication::focusWidget() != button; ++step)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), button);
        c.press(button);
        // links.opened must hold exactly this one URL, which proves the press opened the link
        // once.
        EXPECT_EQ(links.opened, QList<QUrl>{QUrl(QString::fromLatin1(c.link))});
        EXPECT_FALSE(about.isVisible());
    }
}

TEST_F(AboutAccessTest, TabLeavesTheMakersTextForTheWebsiteButton) {
    // Tab inside the editable maker's text must move focus to the website button; the unchanged
    // text shows that no tab character was typed into it.
    about.PageControl1->setCurrentIndex(1);
    const QString text = about.Memo3->toPlainText();
    about.Memo3->setFocus();
    QTest::keyClick(about.Memo3, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), about.MButton3);
    EXPECT_EQ(about.Memo3->toPlainText(), text);
}

TEST_F(AboutAccessTest, CtrlPageDownAndUpTurnThePages) {
    about.Button2->setFocus();
    // Ctrl+PageDown from the Close button steps through 1, 2 and 3, then wraps to 0 after the last
    // page; Ctrl+PageUp from 0 wraps back to 3.
    for (const int expected : {1, 2, 3, 0}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
        EXPECT_EQ(about.PageControl1->currentIndex(), expected);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(about.PageControl1->currentIndex(), 3);
}

// Made under a dark palette, as it is on a dark desktop.
TEST(AboutInADarkTheme, LibraryListTakesTheDesktopsColours) {
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    dark.setColor(QPalette::Base, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    QApplication::setPalette(dark);
    TAboutForm about;
    const QPalette shown = about.ListBox1->palette();
    // The palette is restored right after the form is built, before any expectation, so that a
    // failing check still leaves the default palette for later tests.
    QApplication::setPalette(before);
    EXPECT_EQ(shown.color(QPalette::Base), dark.color(QPalette::Base));
    EXPECT_EQ(shown.color(QPalette::Text), dark.color(QPalette::Text));
}

} // namespace
