#include "platform/clipboard/managerscopy.h"

bool isCopyOfLastGrab(const LastGrab& grab, quint64 content, const QImage& picture) {
    // The cheap test first: comparing pixels of two large pictures costs time.
    return content == grab.content + 1 && samePixels(grab.picture, picture);
}

bool isMarkedAsManagersCopy(const QList<QByteArray>& offered) {
    return offered.contains(kManagersCopyMarker);
}

bool samePixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull())
        return false;
    if (a.format() == b.format())
        return a == b;
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}
