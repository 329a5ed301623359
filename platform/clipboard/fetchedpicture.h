// One picture as a clipboard back-end took it off the clipboard, before it is decoded.
#pragma once

#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <chrono>

struct FetchedPicture {
    // Which clipboard content it came from: back-ends number contents as they appear, so two
    // numbers one apart mean nothing else was on the clipboard between them.
    quint64 content = 0;
    // The content is a clipboard manager's own copy, marked so by its offered types: it is
    // never fetched, and carries no picture.
    bool markedAsManagersCopy = false;
    QByteArray type; // the offered type the bytes are in
    QByteArray bytes;
    QImage image; // an in-process clipboard hands over the picture itself instead of bytes
    // The bytes stop at the byte budget: the picture is larger still, and `bytes` holds only
    // its beginning, enough to read the size from its header.
    bool overBudget = false;
};

// Limits of one fetch: an owner that sends nothing more for stallMs costs its picture (the next
// one comes as usual); one that sends more than maxBytes is cut there, its beginning still
// telling the picture's size.
struct FetchLimits {
    qint64 maxBytes;
    int stallMs;
};

// Room for a picture that arrives in chunks. A block this large gets a mapping of its own
// whatever glibc's heap thresholds, so it grows by remapping its pages instead of copying them:
// an 8K picture's buffer doubling from 16 MB held the window for 10 ms. Untouched pages cost
// nothing.
inline void reserveGrowingRoom(QByteArray& bytes, qint64 atLeast) {
    constexpr qint64 kMappedBlock = qint64{32} << 20;
    bytes.reserve(std::max(atLeast, kMappedBlock));
}

// The clock transfers measure their progress with: milliseconds that never jump with the wall
// clock.
inline qint64 clipboardClockMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
