// The grab worker's job for one fetched picture, timed: the program's own examination and grab
// writer, nothing repeated here.
#pragma once

#include "capture/grabnames.h"
#include "platform/clipboard/fetchedpicture.h"

#include <QImage>
#include <QString>

// The bytes an owner offers for `picture` as `type` ("image/png": Qt's PNG at its default
// compression, as Qt programs offer it).
FetchedPicture offeredPicture(const QImage& picture);

// Seconds the job took, writing grab_000 in `folder`; stops the benchmark if it failed.
double timedGrabJob(const FetchedPicture& fetched, const QString& folder, GrabFormat format,
                    int quality);
