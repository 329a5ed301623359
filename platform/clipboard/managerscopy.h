// Telling a clipboard manager's copy of the grab just written from a new picture.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// The grab Clipstash wrote last, by its pixels' fingerprint, and the clipboard content that
// holds it now: the one it came from, or the latest copy of it that followed with nothing else
// in between. A grab of an earlier run counts as the content before the first of this one.
struct LastGrab {
    quint64 content = 0;
    quint64 fingerprint = 0;
};

// Desktops' clipboard managers put the last picture back when the clipboard goes empty
// (KDE's at once, GNOME's when the copying program quits, others when the emptying program
// quits), and a person may copy the same screen twice. A picture is such a copy when it is the
// very next content after the grab (or after an earlier copy of it) and has the grab's pixels,
// however long after; after other content the same picture is a new grab.
bool isCopyOfLastGrab(const LastGrab& grab, quint64 content, const QImage& picture);

// A 64-bit fingerprint of the picture's size and colours, whatever its format: equal for the
// same pixels, different (but for a chance of one in 2^64) for any other picture.
quint64 pictureFingerprint(const QImage& picture);

// KDE's clipboard manager marks the content it puts back on an emptied clipboard with this
// type: such content is its own copy, never a new picture.
inline const QByteArray kManagersCopyMarker =
    QByteArrayLiteral("application/x-kde-onlyReplaceEmpty");

// Whether an owner's offered types mark the content as a clipboard manager's copy.
bool isMarkedAsManagersCopy(const QList<QByteArray>& offered);
