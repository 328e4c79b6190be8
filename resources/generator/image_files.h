#pragma once

#include <cstdint>
#include <vector>

#include "brick_icon.h"
#include "page_drawing.h"

// The file formats that the resource compiler embeds, and the PNG icons of the Linux desktop.

// An .ico file holding one 32-bit image per entry, in the order given.
std::vector<uint8_t> EncodeIconFile(const std::vector<IconImage>& images);

// A 24-bit uncompressed .bmp file.
std::vector<uint8_t> EncodeBitmapFile(const game::Canvas& canvas);

// A .png file of the image in 8-bit RGBA, its rows filtered and compressed by zlib at its best
// level: the desktop's icons for Linux.
std::vector<uint8_t> EncodePngFile(const IconImage& image);
