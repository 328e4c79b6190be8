#include "origin_location.h"

#include "board_model.h"

namespace {

// Moves `coordinate` one pixel at a time until `readAt(coordinate)` is the light shade.
// `readAt` reads the run state afresh, since a nested run may have moved it during a pump.
template <typename ReadAt>
bool ScanToLightShade(int32_t& coordinate, ScreenServices& screen, ReadAt readAt) {
    Colour colour = readAt();
    while (colour != BACKGROUND_LIGHT) {
        if (colour == COLOUR_INVALID) {
            return false;
        }
        coordinate = ToIntTowardZero(static_cast<double>(coordinate) + 1.0);
        colour = readAt();
        screen.PumpPendingMessages();
    }
    return true;
}

}  // namespace

bool LocateBoardOrigin(RunState& run, ScreenServices& screen) {
    const bool rowFound =
        ScanToLightShade(run.origin.x, screen, [&] { return screen.ReadPixel(run.origin.x, run.anchor.y); });
    // The column scan runs at the anchor's x, not at the x the row scan found.
    return rowFound && ScanToLightShade(run.origin.y, screen,
                                        [&] { return screen.ReadPixel(run.anchor.x, run.origin.y); });
}
