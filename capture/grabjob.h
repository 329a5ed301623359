// One grab's work off the window's thread: judging the first picture in line and, for a new
// picture, writing its grab file.
#pragma once

#include "capture/grabwriter.h"
#include "platform/clipboard/pictureexamination.h"

struct GrabJob {
    PictureInLine picture;
    GrabRequest request; // used for a new picture only
};

struct GrabResult {
    ExaminedPicture examined;
    GrabOutcome outcome; // set for a new picture, and for one the library is missing for
};

GrabResult runGrabJob(const GrabJob& job);
