// Turns fetched picture bytes into pixels through the image library's in-memory reader, within
// the caps the library keeps for every grab it writes and reads.
#pragma once

#include "platform/clipboard/fetchedpicture.h"

#include <QImage>
#include <QSize>
#include <QString>

struct DecodedPicture {
    enum class Outcome { Picture, Unreadable, TooLarge, NoLibrary };
    Outcome outcome = Outcome::Unreadable;
    QImage image; // set for Picture
    // The picture's size, also for TooLarge when its header says it (invalid otherwise).
    QSize size;
    QString reason; // why not, for Unreadable and NoLibrary: the library's own words
};

// Whether a grab of this size fits the image library's caps: it writes and reads every grab.
bool withinGrabCaps(const QSize& size);

// A picture too large to grab, as messages name it: its size, or its bytes when its header
// does not tell the size.
QString tooLargePicture(const QSize& size);

// Decodes the picture; one past the caps is TooLarge and is never decoded.
DecodedPicture decodePicture(const FetchedPicture& picture);
