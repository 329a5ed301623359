/*
 * Renders TMButton and checks its pixels: which of the light, dark and face colours each half of
 * the bevel takes for border, rocker and press states, where a picture sits, that setters repaint
 * at once, and how hovering and dragging show and hide a borderless bevel. The fixture puts a 50 ×
 * 41 button in a shown window with distinct light, dark and face colours, so tonesOf can reduce a
 * rendering to eight letters. rendered() paints the button afresh with grab(), while onScreen()
 * reads the window as last painted, so only onScreen() tells whether a repaint has already
 * happened.
 */
#include "components/mbutton.h"
#include "tests/support/testpictures.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr TColor kLight = 0x0000ff00; // green
constexpr TColor kDark = 0x00ff0000;  // blue
const QColor kFace(255, 0, 0);

// One character per half-edge, clockwise from the bottom-left: L light, D dark, F face.
std::string tonesOf(const QImage& image) {
    const int w = image.width();
    const int h = image.height();
    // The points run along the left edge lower then upper, the top left then right, the right edge
    // upper then lower, and the bottom right then left, so "LLLLDDDD" means light left and top,
    // dark right and bottom.
    const QPoint middles[] = {{0, 3 * h / 4},     {0, h / 4},     {w / 4, 0},
                              {3 * w / 4, 0},     {w - 1, h / 4}, {w - 1, 3 * h / 4},
                              {3 * w / 4, h - 1}, {w / 4, h - 1}};
    std::string tones;
    for (const QPoint at : middles) {
        const QRgb pixel = image.pixel(at);
        // Light and dark go through resolveColor, the same conversion the button is expected to
        // apply to a TColor; any other pixel shows as '?'.
        tones += pixel == resolveColor(kLight, {}).rgb()  ? 'L'
                 : pixel == resolveColor(kDark, {}).rgb() ? 'D'
                 : pixel == kFace.rgb()                   ? 'F'
                                                          : '?';
    }
    return tones;
}

// A 50 × 41 button in plain colours on a shown window.
class MButtonPaintTest : public testing::Test {
protected:
    void SetUp() override {
        window.resize(200, 150);
        button = new TMButton(&window);
        button->setGeometry(10, 10, 50, 41);
        button->setColorLight(kLight);
        button->setColorDark(kDark);
        button->setColor(kFace);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The press goes straight to the button at y 10, so x alone picks the rocker half.
    void press(int x, Qt::MouseButton which = Qt::LeftButton) {
        const QPoint at(x, 10);
        QMouseEvent event(QEvent::MouseButtonPress, at, button->mapToGlobal(at), which, which,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(button, &event);
    }

    QImage rendered() const {
        // grab() paints the widget into a pixmap; RGB32 makes pixels compare as plain QRgb values.
        return button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // What the window shows now, without painting it again.
    QImage onScreen() const {
        // The area is the button's place within the window, so the shot covers exactly the button.
        const QPixmap shot = window.screen()->grabWindow(window.winId(), button->x(), button->y(),
                                                         button->width(), button->height());
        return shot.toImage().convertToFormat(QImage::Format_RGB32);
    }

    QWidget window;
    TMButton* button = nullptr;
};

TEST_F(MButtonPaintTest, BevelHalvesTakeTheirColours) {
    const struct {
        const char* name;
        bool border;
        bool rocker;
        int pressAt; // -1: not pressed
        const char* tones;
    } cases[] = {
        {"raised", true, false, -1, "LLLLDDDD"},
        {"sunken", true, false, 10, "DDDDLLLL"},
        {"rocker pressed left", true, true, 24, "DDDLDDDL"},
        {"rocker pressed right", true, true, 25, "LLLDLLLD"},
        {"borderless up", false, false, -1, "FFFFFFFF"},
        {"borderless down", false, false, 10, "DDDDLLLL"},
    };
    // The 50-wide rocker splits at 25: pressed at 24 the left half is sunken (dark left and top,
    // light bottom) and the right half raised, and pressed at 25 the halves swap; a borderless
    // button shows its bevel only while pressed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        button->setDown(false);
        button->setBorder(c.border);
        button->setRockerLR(c.rocker);
        if (c.pressAt >= 0)
            press(c.pressAt);
        EXPECT_EQ(tonesOf(rendered()), c.tones);
    }
}

TEST_F(MButtonPaintTest, CornersBelongToTheEdgeThatStartsThere) {
    const QImage image = rendered();
    const QRgb light = resolveColor(kLight, {}).rgb();
    const QRgb dark = resolveColor(kDark, {}).rgb();
    // At 50 × 41 the corners are (0,0), (0,40), (49,0) and (49,40); the face starts at (1,1),
    // inside a one-pixel bevel.
    EXPECT_EQ(image.pixel(0, 0), light);
    EXPECT_EQ(image.pixel(0, 40), light);
    EXPECT_EQ(image.pixel(49, 0), dark);
    EXPECT_EQ(image.pixel(49, 40), dark);
    EXPECT_EQ(image.pixel(1, 1), kFace.rgb());
}

TEST_F(MButtonPaintTest, UnstretchedPictureIsCentredAtItsOwnSize) {
    // Centring gives (49 − 40) / 2 = 4 and (41 − 32) / 2 = 4, so the picture covers (4,4) to
    // (43,35) and the face shows just outside it.
    button->resize(49, 41);
    button->setStretch(false);
    button->setBitmap(patternPicture(40, 32));
    const QImage image = rendered();
    EXPECT_EQ(image.pixel(4, 4), patternColour(0, 0, 0));
    EXPECT_EQ(image.pixel(43, 35), patternColour(39, 31, 0));
    EXPECT_EQ(image.pixel(3, 4), kFace.rgb());
    EXPECT_EQ(image.pixel(44, 35), kFace.rgb());
}

// A picture made for a screen scaled by 2 takes the room of its 1x size, each of its pixels a
// half pixel of the button, so it is drawn sharp there.
TEST_F(MButtonPaintTest, HighResolutionPictureTakesTheRoomOfItsOneTimesSize) {
    // At ratio 2 the 80 × 64 picture takes 40 × 32 logical pixels, so it is placed exactly as the
    // 40 × 32 picture above.
    button->resize(49, 41);
    button->setStretch(false);
    QImage sharp = patternPicture(80, 64);
    sharp.setDevicePixelRatio(2);
    button->setBitmap(sharp);
    const QImage image = rendered();
    EXPECT_EQ(image.pixel(3, 4), kFace.rgb());
    EXPECT_NE(image.pixel(4, 4), kFace.rgb());
    EXPECT_NE(image.pixel(43, 35), kFace.rgb());
    EXPECT_EQ(image.pixel(44, 35), kFace.rgb());
}

TEST_F(MButtonPaintTest, StretchedPictureFillsTheFaceInsideTheBevel) {
    // Stretched, the 4 × 4 picture covers (2,2) to (47,38), two pixels in from each side, while x
    // 1, x 48 and y 39 keep the face colour.
    QImage plain(4, 4, QImage::Format_RGB32);
    plain.fill(Qt::yellow);
    button->setBitmap(plain);
    const QImage image = rendered();
    for (const QPoint at : {QPoint(2, 2), QPoint(47, 2), QPoint(2, 38), QPoint(47, 38)})
        EXPECT_EQ(image.pixel(at), QColor(Qt::yellow).rgb()) << at.x() << "," << at.y();
    for (const QPoint at : {QPoint(1, 20), QPoint(48, 20), QPoint(25, 39)})
        EXPECT_EQ(image.pixel(at), kFace.rgb()) << at.x() << "," << at.y();
}

TEST_F(MButtonPaintTest, BitmapIsCopiedNotShared) {
    // Changing the caller's image after setBitmap must leave Bitmap() as it was set.
    QImage picture = patternPicture(8, 8);
    button->setBitmap(picture);
    picture.fill(Qt::black);
    EXPECT_EQ(button->Bitmap().pixel(0, 0), patternColour(0, 0, 0));
}

TEST_F(MButtonPaintTest, EverySetterRepaintsAtOnceEvenWithoutAChange) {
    // The 8 × 8 picture, unstretched, sits at (21,16) to (28,23), so (25,20) lies on it and a fill
    // of Bitmap() shows there only after a repaint.
    button->setStretch(false);
    button->setBitmap(patternPicture(8, 8));
    const struct {
        const char* name;
        std::function<void()> set;
        Qt::GlobalColor picture;
    } cases[] = {
        {"same Latch", [this] { button->setLatch(false); }, Qt::yellow},
        {"unused index", [this] { button->SetFlag(4, true); }, Qt::cyan},
        {"same Stretch", [this] { button->SetFlag(TMButton::StretchFlag, false); }, Qt::white},
        {"same light colour", [this] { button->setColorLight(kLight); }, Qt::black},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Changes to the owned picture are not watched: they show at the next repaint.
        button->Bitmap().fill(c.picture);
        EXPECT_NE(onScreen().pixel(25, 20), QColor(c.picture).rgb());
        // Each setter, even with an unchanged value or an unused index, must have the new picture
        // on screen by the time it returns.
        c.set();
        EXPECT_EQ(onScreen().pixel(25, 20), QColor(c.picture).rgb());
    }
}

TEST_F(MButtonPaintTest, BorderlessBevelAppearsOnArrivalAndGoesOnLeaving) {
    // Borderless and not hovered, every half-edge shows the face; moving onto the button brings
    // the raised bevel, and leaving hides it again.
    button->setBorder(false);
    EXPECT_EQ(tonesOf(onScreen()), "FFFFFFFF");
    QTest::mouseMove(button, QPoint(20, 20));
    EXPECT_EQ(tonesOf(onScreen()), "LLLLDDDD");
    QTest::mouseMove(&window, QPoint(150, 120));
    EXPECT_EQ(tonesOf(onScreen()), "FFFFFFFF");
}

TEST_F(MButtonPaintTest, WithoutHighlightHoveringDrawsNothing) {
    button->setBorder(false);
    button->setHighlight(false);
    QTest::mouseMove(button, QPoint(20, 20));
    EXPECT_EQ(tonesOf(onScreen()), "FFFFFFFF");
}

TEST_F(MButtonPaintTest, HeldButtonStaysSunkenWhenDraggedOff) {
    // Pressed while hovered and then dragged off, the button stays sunken; the release outside
    // brings it up and hides the bevel.
    button->setBorder(false);
    QTest::mouseMove(button, QPoint(20, 20));
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(&window, QPoint(150, 120));
    EXPECT_EQ(tonesOf(onScreen()), "DDDDLLLL");
    // The press keeps the pointer, so the release comes to the button at an outside point.
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(140, 110));
    EXPECT_FALSE(button->Down());
    EXPECT_EQ(tonesOf(onScreen()), "FFFFFFFF");
}

// A parent that paints its own background, as the pane of a tab page does.
class PaintedParent final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::yellow); }
};

TEST(MButtonColour, WithoutAColourOfItsOwnTheParentShowsThrough) {
    // The button has no colour set of its own, so its corner, middle and far corner, in the
    // parent's coordinates, show the parent's yellow.
    PaintedParent parent;
    parent.resize(100, 100);
    auto* button = new TMButton(&parent);
    button->setGeometry(10, 10, 49, 41);
    button->setBorder(false);
    parent.show();
    const QImage image = parent.grab().toImage();
    for (const QPoint at : {QPoint(10, 10), QPoint(35, 30), QPoint(58, 50)})
        EXPECT_EQ(image.pixel(at), QColor(Qt::yellow).rgb()) << at.x() << "," << at.y();
}

} // namespace
