// File-dialog filters: "Description|*.a;*.b|..." pairs as Qt's "Description (*.a *.b)" entries.
#pragma once

#include <QStringList>

QStringList qtNameFilters(const QString& pairs);

// The extension (without its dot) that a name saved under entry `index` (1-based) of the
// pairs gets when typed without one: that entry's first pattern's, so "shot" saved as JPEG
// becomes shot.jpg; `fallback` for an entry with no plain extension ("*.*") or none at all.
QString filterSuffix(const QString& pairs, int index, const QString& fallback);
