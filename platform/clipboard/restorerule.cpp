/*
 * Decides whether a picture is a manager's restore, by content number, time since the emptying,
 * and pixels compared across formats.
 */
#include "platform/clipboard/restorerule.h"

bool isClipboardManagersRestore(const EmptiedGrab& grab, quint64 content, qint64 arrivedAtMs,
                                const QImage& picture) {
    // An arrival before the emptying gives a negative gap and fails. With the emptying at 1000 ms,
    // an arrival at 6000 passes and one at 6001 does not.
    const qint64 sinceEmptied = arrivedAtMs - grab.emptiedAtMs;
    // Cheap tests first: comparing pixels of two large pictures costs time.
    return content == grab.content + 1 && sinceEmptied >= 0 && sinceEmptied <= kRestoreWindowMs &&
           samePixels(grab.picture, picture);
}

bool samePixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull())
        return false;
    if (a.format() == b.format())
        return a == b;
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}
