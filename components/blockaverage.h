// Shrinking a picture by a whole factor, each block of pixels averaged into one: the cheap
// first step of scaling a large picture down to a thumbnail.
#pragma once

#include <QImage>
#include <cstddef>
#include <cstdint>

// Rows of B,G,R pixels, from the top row, `downPitch` bytes from one to the next shown below it.
struct BgrRows {
    const std::uint8_t* topRow;
    std::ptrdiff_t downPitch;
    int width;
    int height;
};

// Each factor x factor block averaged, rounded, into one opaque pixel; the last blocks of a row
// or a column average what is left.
QImage averagedBlocks(const BgrRows& rows, int factor);
