#pragma once

#include <cstdint>

#include "screen_types.h"

// How the screen cast's frames lie over the monitor they show. The automation works in frame
// pixels (the frame's top-left pixel is (0, 0)); the portal's pointer motion takes the stream's
// logical coordinates, whose extent the portal's Start answer gives as the stream's `size`. With a
// scale of 100 % both are alike; under a desktop scale the frame holds the monitor's own pixels and
// the logical extent is that divided by the scale.
//
// The cursor metadata (SPA_META_Cursor) already comes in frame pixels: mutter 43 scales the
// pointer's logical position by the monitor's scale before it puts it into a frame's metadata.
struct StreamGeometry {
    int32_t frameWidth = 0;
    int32_t frameHeight = 0;
    int32_t logicalWidth = 0;
    int32_t logicalHeight = 0;

    struct LogicalPoint {
        double x = 0;
        double y = 0;

        bool operator==(const LogicalPoint&) const = default;
    };

    // Where a frame pixel's top-left corner lies in the stream's logical coordinates, so that the
    // pointer lands on that very pixel; the identity while either size is unknown.
    LogicalPoint ToLogical(ScreenPoint framePixel) const;
    // The frame pixel under a position that the cursor metadata gives.
    ScreenPoint CursorInFrame(int32_t metadataX, int32_t metadataY) const;
    // The display scale the frames show: frame pixels per logical pixel, 1.0 while unknown.
    double DisplayScale() const;
};
