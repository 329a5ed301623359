#include "quorpix/orientation.h"

#include <cstring>

namespace quorpix {

namespace {

// Where a shown pixel comes from: with swap the shown x runs along the stored rows' y, and
// each flip counts a stored axis from its far end.
struct Mapping {
    bool swap, flipX, flipY;
};

// Indexed by EXIF orientation 1..8.
constexpr Mapping kMappings[] = {
    {false, false, false}, {false, false, false}, {false, true, false},
    {false, true, true},   {false, false, true},  {true, false, false},
    {true, false, true},   {true, true, true},    {true, true, false},
};

} // namespace

bool turnsPicture(int orientation) {
    return orientation >= 2 && orientation <= 8;
}

TurnedRows::TurnedRows(int storedWidth, int storedHeight, int orientation, Picture& shown)
    : width_(storedWidth), height_(storedHeight), shown_(shown) {
    const Mapping mapping = kMappings[turnsPicture(orientation) ? orientation : 1];
    swap_ = mapping.swap;
    flipX_ = mapping.flipX;
    flipY_ = mapping.flipY;
    shown.width = swap_ ? storedHeight : storedWidth;
    shown.height = swap_ ? storedWidth : storedHeight;
    shown.bottomUp = false;
    shown.allocateBgr();
}

void TurnedRows::place(const std::uint8_t* row, int y) {
    const int unflippedY = flipY_ ? height_ - 1 - y : y;
    for (int x = 0; x < width_; ++x) {
        const int unflippedX = flipX_ ? width_ - 1 - x : x;
        const int shownX = swap_ ? unflippedY : unflippedX;
        const int shownY = swap_ ? unflippedX : unflippedY;
        std::memcpy(shown_.row(shownY) + 3 * shownX, row + 3 * x, 3);
    }
}

} // namespace quorpix
