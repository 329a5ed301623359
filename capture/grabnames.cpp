/*
 * Builds grab file names from folder, prefix, number and extension, chooses the grab format from
 * two options, and keeps the counter and numeric options in range.
 */
#include "capture/grabnames.h"

#include <algorithm>
#include <cmath>
#include <limits>

QString grabFolderText(const QString& storageFolder) {
    return storageFolder == QLatin1String("/") ? QString() : storageFolder;
}

QString composeGrabName(const QString& folderText, const QString& prefix, int number,
                        const QString& extension) {
    // The number is padded to three digits but never cut: folder "", prefix "grab", 7 and ".bmp"
    // give "/grab007.bmp", and 1234 stays "1234".
    return QStringLiteral("%1/%2%3%4")
        .arg(folderText, prefix, QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0')),
             extension);
}

GrabFormat grabFormat(bool jpegOption, bool pngOption) {
    if (jpegOption)
        return GrabFormat::Jpeg;
    return pngOption ? GrabFormat::Png : GrabFormat::Bmp;
}

QString grabExtension(GrabFormat format) {
    switch (format) {
    case GrabFormat::Jpeg:
        return QStringLiteral(".jpg");
    case GrabFormat::Png:
        return QStringLiteral(".png");
    case GrabFormat::Bmp:
        break;
    }
    return QStringLiteral(".bmp");
}

QStringList grabExtensions() {
    return {QStringLiteral(".bmp"), QStringLiteral(".jpg"), QStringLiteral(".png")};
}

int wrapGrabCounter(int counter, int maximum) {
    return counter >= maximum ? 0 : counter;
}

int truncatedOption(double value) {
    if (std::isnan(value))
        return 0;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // Clamped before the cast, since converting an out-of-range double to int is undefined: 3.9
    // gives 3, -3.9 gives -3, 1e12 gives 2147483647.
    return static_cast<int>(std::trunc(std::clamp(value, lowest, highest)));
}
