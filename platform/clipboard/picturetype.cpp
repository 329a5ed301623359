#include "platform/clipboard/picturetype.h"

#include <QImageReader>

QByteArray choosePictureType(const QList<QByteArray>& offered, const QList<QByteArray>& readable) {
    const QByteArray png = QByteArrayLiteral("image/png");
    if (offered.contains(png) && readable.contains(png))
        return png;
    for (const QByteArray& type : offered)
        if (readable.contains(type))
            return type;
    return {};
}

QList<QByteArray> readablePictureTypes() {
    return QImageReader::supportedMimeTypes();
}
