#include "pointer_input.h"

namespace {

DWORD NormalisedAlong(int32_t coordinate, int32_t origin, int32_t length) {
    if (length <= 0) return 0;
    const int64_t offset = static_cast<int64_t>(coordinate) - origin;
    const int64_t scaled = (offset * 65536 + length - 1) / length;
    if (scaled < 0) return 0;
    return static_cast<DWORD>(scaled > 65535 ? 65535 : scaled);
}

}  // namespace

AbsolutePoint Normalised(int32_t x, int32_t y, ScreenRect screen) {
    return {NormalisedAlong(x, screen.left, screen.width), NormalisedAlong(y, screen.top, screen.height)};
}
