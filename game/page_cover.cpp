#include "page_cover.h"

namespace game {

Rect CoverBounds(Point origin, double scale) {
    // The cells' edges, snapped as the page snaps them.
    const int left = Snap((COVER_FIRST_COLUMN - 1) * PITCH, scale);
    const int top = Snap((COVER_FIRST_ROW - 1) * PITCH, scale);
    const int right = Snap(COVER_LAST_COLUMN * PITCH, scale);
    const int bottom = Snap(COVER_LAST_ROW * PITCH, scale);
    return {origin.x + left, origin.y + top, right - left, bottom - top};
}

bool Covered(Cell cell) {
    return cell.column >= COVER_FIRST_COLUMN && cell.column <= COVER_LAST_COLUMN &&
           cell.row >= COVER_FIRST_ROW && cell.row <= COVER_LAST_ROW;
}

}  // namespace game
