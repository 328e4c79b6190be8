#include "click_confirmation.h"

#include <algorithm>

namespace {

bool AnyStillShown(ScreenServices& screen, std::span<const ExpectedRemoval> bricks) {
    return std::any_of(bricks.begin(), bricks.end(), [&](const ExpectedRemoval& brick) {
        return screen.CheckPixel(brick.at.x, brick.at.y) == brick.colour;
    });
}

}  // namespace

void AwaitRemovals(ScreenServices& screen, ScreenRect region, std::span<const ExpectedRemoval> bricks) {
    LookUntil(screen, region, [&] { return !AnyStillShown(screen, bricks); });
}
