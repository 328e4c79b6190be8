#pragma once

#include <cstdint>

#include "screen_types.h"

// How an X visual packs red, green and blue into a pixel value, and the conversion to the
// automation's COLORREF layout 0x00BBGGRR. Channels of other widths than 8 bits are rescaled so
// that their lowest and highest values map to 0 and 255.
class PixelFormat {
public:
    PixelFormat(unsigned long redMask, unsigned long greenMask, unsigned long blueMask);

    Colour ToColour(unsigned long pixel) const;

private:
    struct Channel {
        unsigned long mask = 0;
        int shift = 0;
        unsigned long highest = 0;  // the channel's largest value, after the shift

        explicit Channel(unsigned long channelMask);
        uint32_t ToByte(unsigned long pixel) const;
    };

    Channel red_;
    Channel green_;
    Channel blue_;
};
