// Reading BMP files into images; the 24-bit files quorpix writes take a fast path, since Qt's
// own reader converts them pixel by pixel. The fast path judges headers with quorpix's own BMP
// reader, so it takes a 24-bit file exactly when quorpix would; Qt's reader gets the rest.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>

// A whole factor to shrink a picture of the given size by while it is read; 1 keeps it whole.
using BitmapReduction = std::function<int(QSize)>;

// A null image unless `bytes` hold an uncompressed 24-bit BMP within quorpix's caps. Shrunk by
// the factor `reduction` gives: each factor x factor block of pixels averaged into one (the
// last blocks of a row or column average what is left).
QImage plainBmp24(const QByteArray& bytes, const BitmapReduction& reduction = {});

// The picture of a BMP file; a null image when it is not one. A plain 24-bit file is shrunk as
// plainBmp24 does, straight from the file, which spares copying a large picture whole only to
// scale it down; one Qt's reader takes is read whole.
QImage readBitmapFile(const QString& fileName, const BitmapReduction& reduction = {});
