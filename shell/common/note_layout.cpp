#include "note_layout.h"

#include <cmath>

namespace {

int32_t Scaled(int32_t length, double scale) {
    return static_cast<int32_t>(std::lround(length * scale));
}

// One axis: before the pointer where there is room, else past it, then inside [low, high).
int32_t Place(int32_t pointer, int32_t size, int32_t low, int32_t high, int32_t gapBefore, int32_t gapPast) {
    int64_t start = int64_t{pointer} - gapBefore - size;
    if (start < low) start = int64_t{pointer} + gapPast;
    if (start + size > high) start = int64_t{high} - size;
    if (start < low) start = low;
    return static_cast<int32_t>(start);
}

}  // namespace

ScreenRect NoteRect(ScreenPoint pointer, int32_t width, int32_t height, ScreenRect workArea, double scale) {
    const int32_t gap = Scaled(NOTE_GAP, scale);
    const int32_t pastArrow = Scaled(NOTE_GAP_PAST_ARROW, scale);
    const int64_t right = int64_t{workArea.left} + workArea.width;
    const int64_t bottom = int64_t{workArea.top} + workArea.height;
    const int32_t left = Place(pointer.x, width, workArea.left, static_cast<int32_t>(right), gap, pastArrow);
    const int32_t top = Place(pointer.y, height, workArea.top, static_cast<int32_t>(bottom), gap, pastArrow);
    return {left, top, width, height};
}
