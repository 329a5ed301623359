// Telling a clipboard manager's restore of the grab just written from a new picture.
#pragma once

#include <QImage>

// The grab Clipstash wrote last, and when it emptied the clipboard of it.
struct EmptiedGrab {
    quint64 content = 0; // the clipboard content the grab came from
    qint64 emptiedAtMs = 0;
    QImage picture;
};

// How long after the emptying a manager's restore is expected.
inline constexpr qint64 kRestoreWindowMs = 5000;

// Desktops' clipboard managers put the last content back when the clipboard goes empty. A
// picture is such a restore when it is the very next content after the grab, appeared within
// the window after the emptying, and has the grab's pixels; after other content, or later,
// the same picture is a new grab.
bool isClipboardManagersRestore(const EmptiedGrab& grab, quint64 content, qint64 arrivedAtMs,
                                const QImage& picture);

// Same size and the same colour at every pixel, whatever the two pictures' formats.
bool samePixels(const QImage& a, const QImage& b);
