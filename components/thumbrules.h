// The thumbnail's pure rules: cache names, the JPEG scale asked for, the fit, label shortening.
#pragma once

#include "platform/classlib/tcolor.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <optional>

// "<file without extension>._tm" beside the picture, or, with a cache folder, that folder's
// text followed directly by the picture's folder name and that file name.
QString thumbnailCacheName(const QString& fileName, const QString& cacheDirectory);

// JPEG scale code for the library: half above 100 pixels, a quarter from 80 to 100, an eighth
// below; a quarter when rendering; full whenever full size is asked for.
int thumbnailJpegScale(int bitmapSize, bool renderMode, bool fullSize);

struct ThumbnailFit {
    QSize size;   // of the resized copy; a 0 side keeps the picture's own side
    QPoint place; // top-left of the picture in the control
};

// Where a picture of this size sits in the square of side `side`: centred, inside the
// control's 4-pixel margin.
QPoint thumbnailPlace(QSize picture, int side);

// Fits a picture into the square of side `side`: the larger side becomes `side`, the aspect
// is kept; placed by thumbnailPlace.
ThumbnailFit fitThumbnail(QSize picture, int side);

// The largest whole factor a picture can be shrunk by, by averaging blocks of pixels, before it
// is smoothly scaled to `shown`, keeping it at least twice as large as shown each way so the
// scaling keeps its quality; 1 when it cannot be shrunk so.
int wholeReduction(QSize picture, QSize shown);

// What assistive technology says of the shown picture: its file name, its size in pixels when
// known (a valid size) and in bytes, as "grab_000.jpg, 640 by 400 pixels, 52.1 kB";
// "No picture" when no file is shown.
QString pictureDescription(const QString& fileName, QSize pixels, qint64 bytes);

// Frame colours by Border and Down; nullopt stands for the control's own colour.
struct FrameColours {
    std::optional<TColor> topLeft;
    std::optional<TColor> bottomRight;
};
FrameColours thumbnailFrameColours(bool border, bool down);
