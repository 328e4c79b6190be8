#include "uncovered_screen.h"

namespace {

// Every fourth pixel each way is plenty to tell a window's picture from another's.
constexpr int32_t STEP = 4;

bool StillShowsTheOldPicture(const ScreenFrame& before, const ScreenFrame& now, ScreenRect place,
                             ScreenRect stillCovered) {
    int64_t compared = 0;
    int64_t stale = 0;
    for (int32_t y = place.top; y < place.top + place.height; y += STEP) {
        for (int32_t x = place.left; x < place.left + place.width; x += STEP) {
            if (stillCovered.Contains({x, y}) || before.At(x, y) == COLOUR_INVALID) continue;
            ++compared;
            stale += now.At(x, y) == before.At(x, y) ? 1 : 0;
        }
    }
    return static_cast<double>(stale) > MOST_STALE_SHARE * static_cast<double>(compared);
}

}  // namespace

int64_t WaitUntilUncovered(HDC screen, const ScreenFrame& before, ScreenRect place, ScreenRect stillCovered,
                           ScreenFrame& now) {
    const ULONGLONG deadline = GetTickCount64() + UNCOVERING_BOUND_MS;
    int64_t captures = 0;
    for (;;) {
        ++captures;
        if (!now.Capture(screen, place, VirtualScreen())) return captures;
        if (!StillShowsTheOldPicture(before, now, place, stillCovered) || GetTickCount64() >= deadline) {
            return captures;
        }
        Sleep(1);
    }
}
