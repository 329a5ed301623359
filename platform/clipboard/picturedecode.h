// Turns fetched picture bytes into pixels, within the same caps the image library keeps.
#pragma once

#include "platform/clipboard/fetchedpicture.h"

#include <QImage>
#include <QSize>

struct DecodedPicture {
    enum class Outcome { Picture, Unreadable, TooLarge };
    Outcome outcome = Outcome::Unreadable;
    QImage image; // set for Picture
    // The picture's size, also for TooLarge when its header says it (invalid otherwise).
    QSize size;
};

// Whether a grab of this size fits the image library's caps: it writes and reads every grab.
bool withinGrabCaps(const QSize& size);

// Qt's reader refuses pictures above its own allocation limit (128 MB by default), far below
// what the caps allow: this raises it, process-wide and once, so the caps alone decide. Done
// by decodePicture, and early on the window's thread, before pictures are decoded off it.
void allowPicturesWithinCaps();

// Decodes the picture; one past the caps is TooLarge and is never decoded.
DecodedPicture decodePicture(const FetchedPicture& picture);
