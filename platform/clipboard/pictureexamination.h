// Judging the first picture in line: decoding it and telling a copy of the last grab from a
// new picture. The costly part of a grab before its writing, free of the clipboard's state so
// it runs off the window's thread.
#pragma once

#include "platform/clipboard/fetchedpicture.h"
#include "platform/clipboard/managerscopy.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

// The first picture in line, with the grab it may be a copy of.
struct PictureInLine {
    FetchedPicture fetched;
    std::optional<LastGrab> lastGrab;
};

struct ExaminedPicture {
    // NoLibrary: the image library is missing or incomplete; the picture waits on the
    // clipboard for a library put back.
    enum class Verdict { NewPicture, CopyOfLastGrab, Unreadable, TooLarge, NoLibrary };
    Verdict verdict = Verdict::Unreadable;
    QImage picture; // set for NewPicture
    // The picture's size, also for TooLarge when its header says it (invalid otherwise).
    QSize size;
    // Kept with a new picture's grab, so a copy of it is known also after a restart: set by the
    // grab job beside the writing (runGrabJob).
    quint64 fingerprint = 0;
    QString reason; // set for NoLibrary
};

ExaminedPicture examinePicture(const PictureInLine& inLine);
