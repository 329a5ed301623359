// The work of one grab once the picture is in memory: the BMP written, converted to JPEG or
// PNG through the module, and removed, as the grab writer does it.
#pragma once

#include <QImage>
#include <QString>

// Seconds it took, writing grab_000 in `folder`.
double writeJpegGrab(const QImage& picture, const QString& folder, int quality);
double writePngGrab(const QImage& picture, const QString& folder);
