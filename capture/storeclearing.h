// Clearing a grab store: every name the grab writer can produce for its folder and prefix.
#pragma once

#include "capture/grabnames.h"

// Deletes <folder>/<prefix>000 to 998 with every grab extension, whatever the maximum is now;
// files that are missing or cannot be deleted are skipped.
void deleteGrabs(const GrabStore& store);
