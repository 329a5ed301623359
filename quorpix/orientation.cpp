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
    : m_width(storedWidth), m_height(storedHeight), m_shown(shown) {
    const Mapping mapping = kMappings[turnsPicture(orientation) ? orientation : 1];
    m_swap = mapping.swap;
    m_flipX = mapping.flipX;
    m_flipY = mapping.flipY;
    shown.width = m_swap ? storedHeight : storedWidth;
    shown.height = m_swap ? storedWidth : storedHeight;
    shown.bottomUp = false;
    shown.allocateBgr();
}

void TurnedRows::place(const std::uint8_t* row, int y) {
    const int unflippedY = m_flipY ? m_height - 1 - y : y;
    for (int x = 0; x < m_width; ++x) {
        const int unflippedX = m_flipX ? m_width - 1 - x : x;
        const int shownX = m_swap ? unflippedY : unflippedX;
        const int shownY = m_swap ? unflippedX : unflippedY;
        std::memcpy(m_shown.row(shownY) + 3 * shownX, row + 3 * x, 3);
    }
}

} // namespace quorpix
