#include "platform/clipboard/picturetype.h"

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
    // The image library's formats under the names programs offer them by; it tells a picture's
    // format from its bytes, so an alias names the same reader.
    return {"image/png",
            "image/bmp",
            "image/x-bmp",
            "image/x-MS-bmp",
            "image/x-win-bitmap",
            "image/jpeg",
            "image/pjpeg",
            "image/gif",
            "image/tiff",
            "image/webp",
            "image/x-portable-anymap",
            "image/x-portable-pixmap",
            "image/x-portable-graymap",
            "image/x-portable-bitmap",
            "image/x-tga",
            "image/x-targa"};
}
