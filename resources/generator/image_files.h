#pragma once

#include <cstdint>
#include <vector>

#include "brick_icon.h"
#include "page_drawing.h"

// The file formats that the resource compiler embeds.

// An .ico file holding one 32-bit image per entry, in the order given.
std::vector<uint8_t> EncodeIconFile(const std::vector<IconImage>& images);

// A 24-bit uncompressed .bmp file.
std::vector<uint8_t> EncodeBitmapFile(const game::Canvas& canvas);
