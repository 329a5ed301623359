/*
 * A picture widget that shows one file as a thumbnail fitted into a square of m_bitmapSize pixels.
 * LoadThumbnail first resets the state through beginLoad, which also names the cache file. It then
 * takes the picture from that cache file, or converts the file through a quorpix library loaded
 * for that call alone, and adoptPlace marks where the picture sits. m_hasPicture gates the drawing
 * of m_display, so a failed load shows only the frame and label. RenderToFile, SaveThumbnail and
 * DeleteCacheFile use m_cacheName and m_fileName as the last load left them.
 */
#include "components/thumb.h"
#include "components/bitmapfile.h"
#include "components/componentaccessibility.h"
#include "components/keyboardbutton.h"
#include "components/thumbrules.h"
#include "imagelib/quorpix.h"
#include "imagelib/quorpixlibrary.h"
#include "imagelib/quorpixpath.h"
#include "platform/classlib/apperror.h"
#include "platform/classlib/bevelframe.h"
#include "platform/classlib/pathparts.h"
#include "platform/classlib/shortlabel.h"
#include "platform/process/tempfolder.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>
#include <QScopeGuard>

namespace {
// Throws instead of returning an empty image, so LoadThumbnail and RenderToFile can throw too.
// When a reduction is given, the reader asks it for a whole shrink factor from the file's full
// size.
QImage readBitmap(const QString& fileName, const BitmapReduction& reduction = {}) {
    const QImage bitmap = readBitmapFile(fileName, reduction);
    if (bitmap.isNull())
        throw AppError(QStringLiteral("Bitmap image is not valid"), fileName);
    return bitmap;
}

// A resized copy; a requested side of 0 keeps the picture's own side.
QImage resizedCopy(const QImage& picture, int width, int height) {
    // The aspect is not kept: 120x90 asked for as 80 by 0 gives 80x90.
    return picture.scaled(width > 0 ? width : picture.width(),
                          height > 0 ? height : picture.height(), Qt::IgnoreAspectRatio,
                          Qt::SmoothTransformation);
}

// Without commit, QSaveFile drops what it wrote, so a failed open or save leaves any earlier file
// whole and reports nothing.
void saveBitmap(const QImage& bitmap, const QString& fileName) {
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly) && bitmap.save(&file, "BMP"))
        file.commit();
}

} // namespace

TThumbnail::TThumbnail(QWidget* parent) : QWidget(parent) {
    // Placed off-screen at the default size: 80 + 8 = 88 wide, and 80 + 20 = 100 high with the
    // label.
    setGeometry(-120, -120, 88, 100);
    registerComponentAccessibility();
    // Reached by Tab, so a screen reader user hears which picture is shown.
    setFocusPolicy(Qt::TabFocus);
    // The description for an empty name is "No picture", until a file loads.
    setAccessibleName(pictureDescription(QString(), {}, 0));
}

TThumbnail::~TThumbnail() = default;

void TThumbnail::setFileName(const QString& fileName) {
    // Assigning the same name again does not reload it; use LoadThumbnail or RebuildCache for
    // that.
    if (fileName == m_fileName)
        return;
    m_fileName = fileName;
    LoadThumbnail(fileName);
    repaint();
}

void TThumbnail::setDown(bool down) {
    m_down = down;
    // From the first assignment on, the colour is fixed, and controlColour stops following the
    // parent.
    m_colour = down ? ColorDown : ColorUp;
    repaint();
}

void TThumbnail::setUseCache(bool useCache) {
    m_readCache = useCache;
    m_writeCache = useCache;
}

void TThumbnail::setBitmapSize(int size) {
    if (size == m_bitmapSize)
        return;
    m_bitmapSize = size;
    // A picture already shown is redone at the new size. With cache reading on, RebuildCache keeps
    // the cache file of the old size from being read back.
    applySize();
    if (!m_hasPicture)
        return;
    if (m_readCache)
        RebuildCache();
    else
        LoadThumbnail(m_fileName);
}

void TThumbnail::setShowLabel(bool show) {
    if (show == m_showLabel)
        return;
    m_showLabel = show;
    applySize();
    repaint();
}

void TThumbnail::setBorder(bool border) {
    if (border == m_border)
        return;
    m_border = border;
    repaint();
}

void TThumbnail::applySize() {
    // Side plus an 8-pixel margin across; plus 20 with the label or 8 without, down. Side 80 with
    // the label gives 88x100.
    if (width() != m_bitmapSize + 8 || height() != controlHeight())
        resize(m_bitmapSize + 8, controlHeight());
}

void TThumbnail::LoadThumbnail(const QString& fileName) {
    beginLoad(fileName);
    // A cache hit skips the conversion and its repaint.
    if (m_readCache && readCache())
        return;
    QuorpixLibrary library; // held for this one load only
    if (!library.load())
        return;
    const std::optional<FittedPicture> fitted = convertAndFit(library, fileName, 0);
    if (fitted) {
        adoptPlace(fitted->place);
        m_display = fitted->picture;
        // Only a fresh conversion is written to the cache.
        if (m_writeCache)
            saveBitmap(m_display, m_cacheName);
    }
    repaint();
}

void TThumbnail::beginLoad(const QString& fileName) {
    // The old picture stays hidden from here until adoptPlace succeeds.
    m_wasCached = false;
    m_hasPicture = false;
    m_fileName = fileName;
    m_label = fileNamePart(fileName);
    // The file's own size, read from its header: the shown picture is a reduced copy.
    setAccessibleName(
        pictureDescription(fileName, QImageReader(fileName).size(), QFileInfo(fileName).size()));
    m_cacheName = thumbnailCacheName(fileName, CacheDirectory);
}

void TThumbnail::adoptPlace(QPoint place) {
    m_position = place;
    m_hasPicture = true;
}

bool TThumbnail::readCache() {
    // Opening tests whether the cache file exists. A file that opens but is no bitmap makes
    // readBitmap throw.
    if (!QFile(m_cacheName).open(QIODevice::ReadOnly))
        return false;
    m_display = readBitmap(m_cacheName);
    // The place is recomputed from the cached picture's own size.
    adoptPlace(thumbnailPlace(m_display.size(), m_bitmapSize));
    m_wasCached = true;
    return true;
}

std::optional<TThumbnail::FittedPicture>
TThumbnail::convertAndFit(QuorpixLibrary& library, const QString& fileName, int renderSize) {
    const auto convert = library.entry<AnyToBmpFn>(Greyscale ? "_anytogrey" : "_anytobmps");
    const auto valid = library.entry<PicValidFn>("_Pic_Valid");
    if (convert == nullptr || valid == nullptr)
        return std::nullopt;
    // A fresh owner-only file: never the picture itself, never a name another user can plant.
    const QString temporary = makeTemporaryFile(QStringLiteral(".bmp"));
    if (temporary.isEmpty())
        return std::nullopt;
    const auto removeTemporary = qScopeGuard([&temporary] { QFile::remove(temporary); });
    const bool render = renderSize != 0;
    const int photoCdSize = render ? QUORPIX_PHOTO_CD_768X512 : QUORPIX_PHOTO_CD_384X256;
    // Validity is checked before converting. Both results are read by their low byte.
    if (!quorpixLowByteSucceeded(valid(QuorpixPath(fileName))) ||
        !quorpixLowByteSucceeded(convert(QuorpixPath(fileName), QuorpixPath(temporary), m_workBlock,
                                         photoCdSize,
                                         thumbnailJpegScale(m_bitmapSize, render, FullSize))))
        return std::nullopt;
    // The fit is always worked out at m_bitmapSize and then scaled to size. A 600x400 picture at
    // 80 fits as 80x53; rendered at 240 it becomes 240x159 while keeping the display's place.
    const int size = render ? renderSize : m_bitmapSize;
    std::optional<ThumbnailFit> fit;
    QSize shown;
    const auto fitTo = [&](QSize picture) {
        fit = fitThumbnail(picture, m_bitmapSize);
        shown = QSize(fit->size.width() * size / m_bitmapSize,
                      fit->size.height() * size / m_bitmapSize);
    };
    // Fitted by the picture's own size, then read already shrunk towards it.
    const QImage picture = readBitmap(temporary, [&](QSize full) {
        fitTo(full);
        return wholeReduction(full, shown);
    });
    // The reader never called back, so the fit comes from the picture as it was read.
    if (!fit)
        fitTo(picture.size()); // read whole by Qt's reader
    return FittedPicture{resizedCopy(picture, shown.width(), shown.height()), fit->place};
}

void TThumbnail::RebuildCache() {
    if (!m_readCache || m_fileName.isEmpty())
        return;
    // The scope guard sets reading back on even when LoadThumbnail throws.
    m_readCache = false; // a fresh conversion, written over the cache file
    const auto readCacheAgain = qScopeGuard([this] { m_readCache = true; });
    LoadThumbnail(m_fileName);
}

void TThumbnail::RenderToFile(const QString& fileName, int size) {
    // 0 would mean the display size to convertAndFit.
    if (size == 0)
        return;
    // This resets the label, names and accessible name, and hides the picture until the render
    // succeeds. After that, only the place changes; m_display keeps the earlier picture.
    beginLoad(m_fileName);
    QuorpixLibrary library;
    if (!library.load())
        return;
    const std::optional<FittedPicture> fitted = convertAndFit(library, m_fileName, size);
    if (fitted)
        adoptPlace(fitted->place);
    repaint();
    if (fitted)
        saveBitmap(fitted->picture, fileName);
}

void TThumbnail::SaveThumbnail(const QString& fileName) {
    saveBitmap(m_display, fileName.isEmpty() ? m_cacheName : fileName);
}

void TThumbnail::DeleteCacheFile() {
    // The name is set only by a load, so nothing is removed before one.
    if (!m_cacheName.isEmpty())
        QFile::remove(m_cacheName);
}

QColor TThumbnail::controlColour() const {
    // Before setDown, the colour is the parent's background role, or this widget's Window colour
    // when it has no parent.
    if (m_colour)
        return resolveColor(*m_colour, palette());
    const QWidget* parent = parentWidget();
    return parent != nullptr ? parent->palette().color(parent->backgroundRole())
                             : palette().color(QPalette::Window);
}

void TThumbnail::paintEvent(QPaintEvent*) {
    applySize();
    QPainter painter(this);
    painter.fillRect(rect(), controlColour());
    paintFrame(painter);
    paintLabel(painter);
    if (m_hasPicture)
        painter.drawImage(m_position, m_display);
    // The focus frame is drawn last so nothing paints over it.
    paintFocusFrame(painter, *this);
}

void TThumbnail::paintFrame(QPainter& painter) {
    const FrameColours colours = thumbnailFrameColours(m_border, m_down);
    const QColor own = controlColour();
    // A frame colour of nullopt uses the control's own colour, so no border and not down draws an
    // invisible frame.
    const QColor topLeft = colours.topLeft ? resolveColor(*colours.topLeft, palette()) : own;
    const QColor bottomRight =
        colours.bottomRight ? resolveColor(*colours.bottomRight, palette()) : own;
    drawBevelFrame(painter, size(), topLeft, bottomRight);
}

void TThumbnail::paintLabel(QPainter& painter) {
    if (m_label.isEmpty() || !m_showLabel)
        return;
    const QFontMetrics metrics(font());
    // The label is shortened to fit the square less 4 pixels.
    const QString text = shortenedLabel(
        m_label, m_bitmapSize - 4, [&](const QString& t) { return metrics.horizontalAdvance(t); });
    const int textWidth = metrics.horizontalAdvance(text);
    // Centred under the picture: side 80 and text 50 wide give x = 15 + 4 = 19. The box's bottom
    // is 2 pixels above the control's.
    const QRect box((m_bitmapSize - textWidth) / 2 + 4, controlHeight() - metrics.height() - 2,
                    textWidth, metrics.height());
    // The text's own box is cleared first.
    painter.fillRect(box, controlColour());
    painter.setPen(resolveColor(clWindowText, palette()));
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
}
