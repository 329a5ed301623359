// The work of one grab once the picture is in memory, through the program's own grab writer.
#pragma once

#include <QImage>
#include <QString>

// Seconds it took, writing grab_000 in `folder`.
double writeJpegGrab(const QImage& picture, const QString& folder, int quality);
double writePngGrab(const QImage& picture, const QString& folder);
