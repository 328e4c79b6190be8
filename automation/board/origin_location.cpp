#include "origin_location.h"

#include "board_model.h"

namespace {

// Moves `coordinate` one pixel at a time until `readAt(coordinate)` is the light shade. A run begun
// in a pump ends the scan there: the coordinate is then that run's.
template <typename ReadAt>
bool ScanToLightShade(int32_t& coordinate, const RunState& run, ScreenServices& screen, ReadAt readAt) {
    const uint32_t begunAs = run.runsBegun;
    Colour colour = readAt();
    while (colour != BACKGROUND_LIGHT) {
        if (colour == COLOUR_INVALID) {
            return false;
        }
        coordinate = ToIntTowardZero(static_cast<double>(coordinate) + 1.0);
        colour = readAt();
        screen.PumpPendingMessages();
        if (LeftByNestedRun(run, begunAs)) return false;
    }
    return true;
}

}  // namespace

bool LocateBoardOrigin(RunState& run, ScreenServices& screen) {
    const bool rowFound =
        ScanToLightShade(run.origin.x, run, screen, [&] { return screen.ReadPixel(run.origin.x, run.anchor.y); });
    // The column scan runs at the anchor's x, not at the x the row scan found.
    return rowFound && ScanToLightShade(run.origin.y, run, screen,
                                        [&] { return screen.ReadPixel(run.anchor.x, run.origin.y); });
}
