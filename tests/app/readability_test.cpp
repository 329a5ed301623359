// The window in any theme: disabled captions keep a readable contrast, also after the desktop's
// palette changes, and list rows grow to the theme's icons and fonts instead of cutting them.
#include "platform/classlib/directorylistbox.h"
#include "platform/classlib/filelistbox.h"
#include "platform/classlib/readablepalette.h"
#include "tests/support/formfixture.h"

#include <QDir>
#include <QPushButton>

namespace {

// The disabled button text and button face of the qt6ct "darker" scheme: grey on dark grey.
const QColor kDarkDisabledText(0x80, 0x80, 0x80);
const QColor kDarkButton(0x42, 0x42, 0x45);

TEST(ReadablePalette, ContrastAsTheGuidelinesMeasureIt) {
    const struct {
        QColor a;
        QColor b;
        double ratio;
    } cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0},
        {kDarkButton, kDarkButton, 1.0},
        {kDarkDisabledText, kDarkButton, 2.54},
        {QColor(0x76, 0x76, 0x76), Qt::white, 4.54},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.01)
            << c.a.name().toStdString() << " on " << c.b.name().toStdString();
}

TEST(ReadablePalette, DisabledTextIsRaisedJustEnoughToRead) {
    const struct {
        const char* name;
        QColor disabled;
        QColor enabled;
        QColor background;
        bool kept;
    } cases[] = {
        {"dark theme's grey on dark grey", kDarkDisabledText, Qt::white, kDarkButton, false},
        {"light grey on a light face", QColor(0xbe, 0xbe, 0xbe), Qt::black,
         QColor(0xef, 0xef, 0xef), false},
        {"already readable", QColor(0x70, 0x70, 0x70), Qt::black, Qt::white, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QColor shown = readableDisabledText(c.disabled, c.enabled, c.background);
        EXPECT_GE(contrastRatio(shown, c.background), kDisabledTextContrast);
        // Still told apart from enabled text.
        EXPECT_LT(contrastRatio(shown, c.background), contrastRatio(c.enabled, c.background));
        EXPECT_EQ(shown == c.disabled, c.kept);
    }
    // Where even enabled text falls short, disabled text reads as well as it.
    EXPECT_EQ(readableDisabledText(QColor(0x99, 0x99, 0x99), QColor(0x88, 0x88, 0x88),
                                   QColor(0x77, 0x77, 0x77)),
              QColor(0x88, 0x88, 0x88));
}

// A palette like the "darker" scheme's, whose disabled captions are hard to read.
QPalette darkPalette() {
    QPalette dark = QApplication::palette();
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Button, kDarkButton);
        dark.setColor(group, QPalette::Window, QColor(0x22, 0x20, 0x20));
        dark.setColor(group, QPalette::Base, QColor(0x3d, 0x3d, 0x3d));
        const QColor text = group == QPalette::Disabled ? kDarkDisabledText : QColor(Qt::white);
        for (const QPalette::ColorRole role :
             {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
            dark.setColor(group, role, text);
    }
    return dark;
}

// Made under the dark palette, as on a dark desktop.
TEST(ReadablePalette, StopMonitoringReadsWhileDisabledInADarkTheme) {
    const QPalette before = QApplication::palette();
    QApplication::setPalette(darkPalette());
    TForm1 form;
    QApplication::setPalette(before);
    ASSERT_FALSE(form.stop->isEnabled());
    const QPalette shown = form.stop->palette();
    EXPECT_GE(contrastRatio(shown.color(QPalette::Disabled, QPalette::ButtonText),
                            shown.color(QPalette::Disabled, QPalette::Button)),
              kDisabledTextContrast);
}

TEST(ReadablePalette, FollowsTheDesktopFromDarkToLight) {
    const QPalette before = QApplication::palette();
    QApplication::setPalette(darkPalette());
    QWidget window;
    keepDisabledTextReadable(&window);
    EXPECT_NE(window.palette().color(QPalette::Disabled, QPalette::ButtonText), kDarkDisabledText);
    // The desktop turns light: what was raised for the dark face would read poorly on it.
    QApplication::setPalette(before);
    QEvent change(QEvent::ApplicationPaletteChange);
    QApplication::sendEvent(&window, &change);
    EXPECT_EQ(window.palette().color(QPalette::Disabled, QPalette::ButtonText),
              withReadableDisabledText(before).color(QPalette::Disabled, QPalette::ButtonText));
}

using ListRowsTest = FormFixture;

TEST_F(ListRowsTest, RowsGrowToTheThemesIconsAndFonts) {
    ASSERT_TRUE(QDir(storage.path()).mkdir("sub"));
    QFile grab(storagePath("grab_000.bmp"));
    ASSERT_TRUE(grab.open(QIODevice::WriteOnly));
    form->show();
    form->DirBox->setIconSize(QSize(24, 24));
    form->DirBox->setDirectory(storage.path());
    for (int row = 0; row < form->DirBox->count(); ++row)
        EXPECT_GE(form->DirBox->visualItemRect(form->DirBox->item(row)).height(), 24) << row;
    QFont large = form->FileBox->font();
    large.setPixelSize(20);
    form->FileBox->setFont(large);
    form->FileBox->Update();
    ASSERT_EQ(form->FileBox->count(), 1);
    EXPECT_GE(form->FileBox->visualItemRect(form->FileBox->item(0)).height(),
              form->FileBox->fontMetrics().height());
    // The designed heights stay where nothing needs more.
    form->DirBox->setIconSize(QSize(12, 12));
    form->DirBox->setDirectory(storage.path());
    EXPECT_EQ(form->DirBox->visualItemRect(form->DirBox->item(0)).height(), 16);
}

} // namespace
