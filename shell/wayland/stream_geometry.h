#pragma once

#include <cstdint>

#include "screen_types.h"

// How the screen cast's frames lie over the monitor they show and where the portal's pointer can
// reach. The automation works in frame pixels (the frame's top-left pixel is (0, 0)). Under a
// desktop scale the frame holds the monitor's own pixels, and the portal's Start answer gives the
// stream's `size` as the logical extent, the frame's divided by the scale.
//
// Measured on mutter 43 (with xdg-desktop-portal 1.16): NotifyPointerMotionAbsolute takes frame
// pixels at every scale, fractional ones included, and the cursor metadata (SPA_META_Cursor) comes
// in frame pixels too, so both map as they are. But the portal refuses any point at or beyond the
// logical extent ("Invalid position"), so at a fractional scale only the frame's top-left part,
// logical width by logical height pixels, can be clicked.
struct StreamGeometry {
    int32_t frameWidth = 0;
    int32_t frameHeight = 0;
    int32_t logicalWidth = 0;
    int32_t logicalHeight = 0;

    struct MotionPoint {
        double x = 0;
        double y = 0;

        bool operator==(const MotionPoint&) const = default;
    };

    // The coordinates of a pointer's motion that lands on a frame pixel.
    MotionPoint ToMotion(ScreenPoint framePixel) const;
    // Whether the portal takes a motion onto that frame pixel: inside the frame and, where the
    // logical extent is known, inside it; a size not known yet limits nothing.
    bool Reachable(ScreenPoint framePixel) const;
    // The frame pixel under a position that the cursor metadata gives.
    ScreenPoint CursorInFrame(int32_t metadataX, int32_t metadataY) const;
    // The display scale the frames show: frame pixels per logical pixel, 1.0 while unknown.
    double DisplayScale() const;
};
