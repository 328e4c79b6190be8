#include "pixel_format.h"

#include <bit>

PixelFormat::Channel::Channel(unsigned long channelMask)
    : mask(channelMask),
      shift(channelMask == 0 ? 0 : std::countr_zero(channelMask)),
      highest(channelMask >> shift) {}

uint32_t PixelFormat::Channel::ToByte(unsigned long pixel) const {
    if (highest == 0) return 0;
    const unsigned long value = (pixel & mask) >> shift;
    if (highest == 255) return static_cast<uint32_t>(value);
    return static_cast<uint32_t>((value * 255 + highest / 2) / highest);
}

PixelFormat::PixelFormat(unsigned long redMask, unsigned long greenMask, unsigned long blueMask)
    : red_(redMask), green_(greenMask), blue_(blueMask) {}

Colour PixelFormat::ToColour(unsigned long pixel) const {
    return static_cast<Colour>(red_.ToByte(pixel) | green_.ToByte(pixel) << 8 | blue_.ToByte(pixel) << 16);
}
