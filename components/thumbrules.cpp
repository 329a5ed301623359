/*
 * Stateless rules for the thumbnail widget: cache names, the JPEG scale code, fitting and centring
 * a picture in the square, the whole shrink factor taken before smooth scaling, frame colours and
 * the spoken description. Each depends only on its arguments, so the widget's sizes can be checked
 * without loading a picture.
 */
#include "components/thumbrules.h"
#include "imagelib/quorpix.h"
#include "platform/classlib/pathparts.h"

#include <QLocale>
#include <algorithm>

QString thumbnailCacheName(const QString& fileName, const QString& cacheDirectory) {
    const QString base =
        fileName.left(fileName.size() - extensionPart(fileName).size()) + QStringLiteral("._tm");
    if (cacheDirectory.isEmpty())
        return base;
    QString folder = folderPart(fileName);
    // The trailing slash is dropped so fileNamePart returns the folder's own name. For "/pics/"
    // that is "pics", joined to the cache folder text with no separator.
    if (folder.endsWith(u'/'))
        folder.chop(1);
    return cacheDirectory + fileNamePart(folder) + fileNamePart(base);
}

int thumbnailJpegScale(int bitmapSize, bool renderMode, bool fullSize) {
    if (fullSize)
        return QUORPIX_JPEG_SCALE_FULL;
    if (renderMode)
        return QUORPIX_JPEG_SCALE_QUARTER;
    if (bitmapSize > 100)
        return QUORPIX_JPEG_SCALE_HALF;
    return bitmapSize >= 80 ? QUORPIX_JPEG_SCALE_QUARTER : QUORPIX_JPEG_SCALE_EIGHTH;
}

ThumbnailFit fitThumbnail(QSize picture, int side) {
    const double wide = static_cast<double>(picture.width()) / picture.height();
    const double tall = static_cast<double>(picture.height()) / picture.width();
    // The products are taken in extended precision, which 200 x 600 at 240 shows: 79, not 80.
    long long width = static_cast<long long>(static_cast<long double>(side) * wide);
    long long height = side;
    // 600x400 at side 80: the width would be 120, so it is capped at 80 and the height becomes 53.
    // A 400x600 picture gives 53x80 instead.
    if (width > side) {
        width = side;
        height = static_cast<long long>(static_cast<long double>(side) * tall);
    }
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    return {QSize(w, h), thumbnailPlace(QSize(w, h), side)};
}

int wholeReduction(QSize picture, QSize shown) {
    if (shown.width() < 1 || shown.height() < 1)
        return 1; // nothing to keep twice as large
    // Each way keeps at least twice the shown size: 3000x2000 to 80x53 gives 3000/160 = 18 and
    // 2000/106 = 18, so 18.
    const int across = picture.width() / (2 * shown.width());
    const int down = picture.height() / (2 * shown.height());
    return std::max(1, std::min(across, down));
}

QPoint thumbnailPlace(QSize picture, int side) {
    // 80x53 in side 80 sits at (0/2 + 4, 27/2 + 4) = (4, 17).
    return QPoint((side - picture.width()) / 2 + 4, (side - picture.height()) / 2 + 4);
}

FrameColours thumbnailFrameColours(bool border, bool down) {
    if (border)
        return down ? FrameColours{cl3DDkShadow, cl3DLight} : FrameColours{cl3DLight, cl3DDkShadow};
    // Without a border, only the down state draws dark edges; up gives nullopt on both edges.
    return down ? FrameColours{cl3DDkShadow, cl3DDkShadow} : FrameColours{};
}

QString pictureDescription(const QString& fileName, QSize pixels, qint64 bytes) {
    if (fileName.isEmpty())
        return QStringLiteral("No picture");
    QString description = fileNamePart(fileName);
    if (pixels.isValid())
        description += QStringLiteral(", %1 by %2 pixels").arg(pixels.width()).arg(pixels.height());
    // Spoken as kilobytes and megabytes, where the binary prefixes would be spelt out.
    return description + QStringLiteral(", ") +
           QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}
