// Small pictures with known pixels for grab tests.
#pragma once

#include <QImage>
#include <QString>

// An opaque picture whose every pixel depends on its position and `seed`.
QImage patternPicture(int width, int height, int seed = 0);

// The expected colour of patternPicture at (x, y).
QRgb patternColour(int x, int y, int seed);

// The pattern (seed 9) with grain in its low bits, which no compressor removes, so the PNG of
// a large picture is large too.
QImage grainyPicture(int width, int height);

// An 8K grainy picture saved as PNG (about 24 MB) in `folder`: its grab keeps the grab worker
// busy for a while. Returns the file's path.
QString savedLargePicture(const QString& folder);
