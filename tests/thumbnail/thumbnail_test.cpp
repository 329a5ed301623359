// The thumbnail control with the real module: loading, cache, rendering and what it draws.
#include "components/thumb.h"
#include "platform/classlib/apperror.h"
#include "platform/classlib/tcolor.h"
#include "tests/thumbnail/removalwatch.h"
#include "tests/thumbnail/testfolder.h"

#include <QDir>
#include <QFile>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
// Drawn pixels may differ from the palette's colour by rounding in the backing store.
testing::AssertionResult looksLike(QRgb drawn, const QColor& expected) {
    // Each channel may be off by up to 2. For example, a drawn 0x0000fd still passes for pure blue
    // 0x0000ff.
    const QColor seen(drawn);
    const bool close = std::abs(seen.red() - expected.red()) <= 2 &&
                       std::abs(seen.green() - expected.green()) <= 2 &&
                       std::abs(seen.blue() - expected.blue()) <= 2;
    if (close)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "drawn " << seen.name().toStdString() << ", expected "
                                       << expected.name().toStdString();
}

// The members are built in declaration order, so TEMP is already redirected when thumb is
// constructed. They are destroyed in reverse, so thumb goes first and TEMP is restored last.
class ThumbnailTest : public testing::Test {
protected:
    QString picture(const QString& name, const QImage& image) {
        return savePicture(pictures, name, image);
    }

    TempFolderScope temp;
    QTemporaryDir pictures;
    TThumbnail thumb;
};
} // namespace

TEST_F(ThumbnailTest, SizesFollowBitmapSizeAndLabel) {
    // The default bitmap side is 80. It gets a 4-pixel border on each side, which makes the width
    // 88, plus 12 more rows for the label, which makes the height 100. With the label off and a
    // side of 240, both dimensions are 240 + 8 = 248.
    EXPECT_EQ(thumb.geometry(), QRect(-120, -120, 88, 100));
    EXPECT_EQ(thumb.BitmapSize(), 80);
    EXPECT_TRUE(thumb.ShowLabel());
    EXPECT_TRUE(thumb.Border());
    thumb.setShowLabel(false);
    thumb.setBitmapSize(240);
    EXPECT_EQ(thumb.size(), QSize(248, 248));
}

TEST_F(ThumbnailTest, PictureIsFittedAndPlaced) {
    thumb.setBitmapSize(240);
    thumb.setFileName(picture("wide.bmp", solidPicture(400, 300, qRgb(200, 10, 10))));
    ASSERT_TRUE(thumb.hasPicture());
    // A 400x300 picture has its larger side fitted to 240, which gives 240x180. It is centred
    // vertically: 4 for the border + (240 - 180) / 2 = 34.
    EXPECT_EQ(thumb.displayBitmap().size(), QSize(240, 180));
    EXPECT_EQ(thumb.picturePosition(), QPoint(4, 34));
    // Any non-image input is decoded through a temporary bitmap in TEMP. An empty listing shows it
    // was removed after loading.
    EXPECT_TRUE(temp.entries().isEmpty()) << "the temporary bitmap must be gone";

    thumb.setFileName(picture("tall.jpg", solidPicture(300, 400, qRgb(10, 200, 10))));
    EXPECT_EQ(thumb.displayBitmap().size(), QSize(180, 240));
    EXPECT_EQ(thumb.picturePosition(), QPoint(34, 4));
}

TEST_F(ThumbnailTest, UnreadableFileLeavesItEmptyWithoutMessage) {
    const QString text = pictures.filePath("notes.bmp");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    thumb.setFileName(text);
    EXPECT_FALSE(thumb.hasPicture());
    EXPECT_TRUE(temp.entries().isEmpty());
    thumb.setFileName(QString());
    EXPECT_FALSE(thumb.hasPicture());
}

// The file sits in TEMP itself under a name the control could pick for its own decoded copy. Equal
// bytes and a one-entry listing show the load neither overwrote nor deleted it.
TEST_F(ThumbnailTest, PictureInTheTempFolderIsNeverItsOwnTemporaryFile) {
    // Named exactly as a fixed temporary name would be: it must survive the load intact.
    const QString inTemp = QDir(temp.path()).filePath("grab_001.bmp");
    solidPicture(30, 20, qRgb(1, 2, 3)).save(inTemp);
    const QByteArray before = [&] {
        QFile f(inTemp);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    thumb.setFileName(inTemp);
    EXPECT_TRUE(thumb.hasPicture());
    QFile after(inTemp);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);
    EXPECT_EQ(temp.entries(), QStringList{"grab_001.bmp"});
}

// A grab may show anything: its decoded copy is for this account's eyes only, however
// permissive the umask.
TEST_F(ThumbnailTest, TemporaryBitmapIsOwnerOnlyWhileItExists) {
    const QString grab = picture("grab.png", solidPicture(64, 48, qRgb(9, 99, 199)));
    const RemovalWatch watch(temp.path());
    // With the umask at 0, nothing masks the permission bits. Whatever mode the removal watch
    // records therefore comes from the control alone, and allOwnerOnly demands 0600.
    const mode_t previous = umask(0);
    thumb.setFileName(grab);
    umask(previous);
    EXPECT_TRUE(thumb.hasPicture());
    EXPECT_TRUE(allOwnerOnly(watch.removed()));
}

// With caching on, the cache file is written beside the picture as grab_007._tm. It holds the
// 400x300 picture fitted to the default side of 80, so 80x60.
TEST_F(ThumbnailTest, CacheIsWrittenThenHitAndRebuiltAtANewSize) {
    thumb.setUseCache(true);
    const QString file = picture("grab_007.jpg", solidPicture(400, 300, qRgb(0, 0, 250)));
    thumb.setFileName(file);
    EXPECT_FALSE(thumb.WasCached());
    const QString cache = pictures.filePath("grab_007._tm");
    ASSERT_TRUE(QFile::exists(cache));
    EXPECT_EQ(QImage(cache, "BMP").size(), QSize(80, 60));

    // Clearing the file name first makes the second setFileName a fresh load. That load is then
    // served from the cache file.
    thumb.setFileName(QString());
    thumb.setFileName(file);
    EXPECT_TRUE(thumb.WasCached());
    EXPECT_EQ(thumb.displayBitmap().size(), QSize(80, 60));

    // Changing the bitmap side rewrites the cache at the new fit: 400x300 at 120 gives 120x90.
    thumb.setBitmapSize(120);
    EXPECT_EQ(QImage(cache, "BMP").size(), QSize(120, 90));
    thumb.DeleteCacheFile();
    EXPECT_FALSE(QFile::exists(cache));
}

TEST_F(ThumbnailTest, CacheFileThatIsNoBitmapIsAnError) {
    thumb.setUseCache(true);
    const QString file = picture("grab_008.bmp", solidPicture(10, 10, qRgb(9, 9, 9)));
    QFile cache(pictures.filePath("grab_008._tm"));
    ASSERT_TRUE(cache.open(QIODevice::WriteOnly));
    cache.write("garbage");
    cache.close();
    // A cache file that exists but cannot be read as a bitmap raises AppError rather than being
    // rebuilt.
    EXPECT_THROW(thumb.setFileName(file), AppError);
}

TEST_F(ThumbnailTest, RenderToFileWritesTheRequestedSizeAndKeepsTheDisplay) {
    thumb.setBitmapSize(240);
    thumb.setFileName(picture("grab.bmp", solidPicture(400, 300, qRgb(50, 60, 70))));
    const QString rendered = pictures.filePath("render.bmp");
    // The render uses its own side, 120, so 400x300 gives 120x90. The displayed bitmap stays at
    // the 240x180 fit.
    thumb.RenderToFile(rendered, 120);
    EXPECT_EQ(QImage(rendered).size(), QSize(120, 90));
    EXPECT_EQ(thumb.displayBitmap().size(), QSize(240, 180));
}

TEST_F(ThumbnailTest, SaveThumbnailWritesTheShownPictureToAGivenFileOrTheCache) {
    thumb.setUseCache(true);
    thumb.setFileName(picture("grab_009.bmp", solidPicture(400, 300, qRgb(30, 140, 200))));
    const QString saved = pictures.filePath("saved.bmp");
    thumb.SaveThumbnail(saved);
    const QImage written(saved, "BMP");
    EXPECT_EQ(written.size(), QSize(80, 60));
    // The pixel at (40, 30) is the centre of the 80x60 thumbnail. For a solid picture it must keep
    // the exact source colour.
    EXPECT_EQ(written.pixel(40, 30), qRgb(30, 140, 200));

    const QString cache = pictures.filePath("grab_009._tm");
    thumb.DeleteCacheFile();
    // With an empty file name, SaveThumbnail writes to the cache name instead. Deleting the cache
    // first shows that this call recreates it.
    thumb.SaveThumbnail(QString());
    EXPECT_EQ(QImage(cache, "BMP").size(), QSize(80, 60));
}

TEST_F(ThumbnailTest, GreyscaleGivesGreyPixels) {
    // Greyscale is set before loading so the displayed bitmap is built grey. A pure red source
    // must come out with equal channels.
    thumb.Greyscale = true;
    thumb.setFileName(picture("red.bmp", solidPicture(40, 40, qRgb(255, 0, 0))));
    const QRgb pixel = thumb.displayBitmap().pixel(10, 10);
    EXPECT_EQ(qRed(pixel), qGreen(pixel));
    EXPECT_EQ(qGreen(pixel), qBlue(pixel));
}

TEST_F(ThumbnailTest, DrawsFrameAndPicture) {
    QWidget parent;
    TThumbnail shown(&parent);
    // An 80x40 picture in an 80-pixel square is placed at y = 4 + (80 - 40) / 2 = 24. So (40, 40)
    // lies inside it and (40, 10) lies above it.
    shown.setGeometry(0, 0, 88, 100);
    shown.setFileName(picture("blue.bmp", solidPicture(80, 40, qRgb(0, 0, 255))));
    const QImage drawn = shown.grab().toImage();
    const QColor light = resolveColor(cl3DLight, shown.palette());
    const QColor dark = resolveColor(cl3DDkShadow, shown.palette());
    // Raised, the left and top edges are light and the right and bottom edges are dark. The
    // bottom-left corner counts as light and the top-right corner as dark.
    EXPECT_TRUE(looksLike(drawn.pixel(0, 0), light));
    EXPECT_TRUE(looksLike(drawn.pixel(0, 99), light));
    EXPECT_TRUE(looksLike(drawn.pixel(87, 99), dark));
    EXPECT_TRUE(looksLike(drawn.pixel(87, 0), dark));
    EXPECT_EQ(shown.picturePosition(), QPoint(4, 24));
    EXPECT_TRUE(looksLike(drawn.pixel(40, 40), QColor(0, 0, 255)));
    EXPECT_FALSE(looksLike(drawn.pixel(40, 10), QColor(0, 0, 255))); // above the picture

    // Pressing swaps the two colours, so the top-left corner turns dark and the bottom-right
    // corner light.
    shown.setDown(true);
    const QImage pressed = shown.grab().toImage();
    EXPECT_TRUE(looksLike(pressed.pixel(0, 0), dark));
    EXPECT_TRUE(looksLike(pressed.pixel(87, 99), light));
}
