// Turning a picture upright by its EXIF orientation, row by row as it is decoded.
#pragma once

#include "quorpix/picture.h"

namespace quorpix {

// Whether an orientation asks for any turn: 2..8 do, 1 and unknown values do not.
bool turnsPicture(int orientation);

// Places decoded rows of a storedWidth x storedHeight picture where orientation 2..8 puts
// them, into a B,G,R picture this object sizes and allocates; no other copy is made.
class TurnedRows {
public:
    TurnedRows(int storedWidth, int storedHeight, int orientation, Picture& shown);
    // Places stored row y, B,G,R pixels.
    void place(const std::uint8_t* row, int y);

private:
    int m_width, m_height;
    bool m_swap, m_flipX, m_flipY;
    Picture& m_shown;
};

} // namespace quorpix
