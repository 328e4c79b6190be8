#include "stream_geometry.h"

namespace {

double Ratio(int32_t numerator, int32_t denominator) {
    return numerator > 0 && denominator > 0 ? static_cast<double>(numerator) / denominator : 1.0;
}

}  // namespace

StreamGeometry::LogicalPoint StreamGeometry::ToLogical(ScreenPoint framePixel) const {
    return {framePixel.x * Ratio(logicalWidth, frameWidth), framePixel.y * Ratio(logicalHeight, frameHeight)};
}

ScreenPoint StreamGeometry::CursorInFrame(int32_t metadataX, int32_t metadataY) const {
    return {metadataX, metadataY};
}

double StreamGeometry::DisplayScale() const {
    return Ratio(frameWidth, logicalWidth);
}
