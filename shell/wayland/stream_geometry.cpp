#include "stream_geometry.h"

namespace {

double Ratio(int32_t numerator, int32_t denominator) {
    return numerator > 0 && denominator > 0 ? static_cast<double>(numerator) / denominator : 1.0;
}

// Whether `value` lies in [0, extent), an extent of 0 or less (not known) bounding nothing.
bool Within(int32_t value, int32_t extent) {
    return value >= 0 && (extent <= 0 || value < extent);
}

}  // namespace

StreamGeometry::MotionPoint StreamGeometry::ToMotion(ScreenPoint framePixel) const {
    return {static_cast<double>(framePixel.x), static_cast<double>(framePixel.y)};
}

bool StreamGeometry::Reachable(ScreenPoint framePixel) const {
    return Within(framePixel.x, frameWidth) && Within(framePixel.y, frameHeight) &&
           Within(framePixel.x, logicalWidth) && Within(framePixel.y, logicalHeight);
}

ScreenPoint StreamGeometry::CursorInFrame(int32_t metadataX, int32_t metadataY) const {
    return {metadataX, metadataY};
}

double StreamGeometry::DisplayScale() const {
    return Ratio(frameWidth, logicalWidth);
}
