#include "image_files.h"

#include <zlib.h>

#include <cstddef>
#include <new>

namespace {

constexpr size_t FILE_HEADER_BYTES = 14;  // BITMAPFILEHEADER
constexpr size_t INFO_HEADER_BYTES = 40;  // BITMAPINFOHEADER
constexpr size_t ICON_DIR_BYTES = 6;      // ICONDIR
constexpr size_t ICON_ENTRY_BYTES = 16;   // ICONDIRENTRY
constexpr uint8_t PNG_FILTER_UP = 2;      // a row's bytes less the row above's

void Put16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

void PutInfoHeader(std::vector<uint8_t>& out, int width, int height, int bitCount, uint32_t imageBytes) {
    Put32(out, INFO_HEADER_BYTES);
    Put32(out, static_cast<uint32_t>(width));
    Put32(out, static_cast<uint32_t>(height));
    Put16(out, 1);  // planes
    Put16(out, static_cast<uint32_t>(bitCount));
    Put32(out, 0);  // BI_RGB
    Put32(out, imageBytes);
    Put32(out, 0);  // pixels per metre, x and y: unspecified
    Put32(out, 0);
    Put32(out, 0);  // colours used and important: all
    Put32(out, 0);
}

size_t MaskRowBytes(int size) {
    return static_cast<size_t>((size + 31) / 32) * 4;
}

// An icon image as the .ico format stores it: a header whose height counts the colour rows and
// the mask rows, the colour rows bottom-up in BGRA, then the AND mask bottom-up (set = transparent).
std::vector<uint8_t> EncodeIconImage(const IconImage& image) {
    const int size = image.size;
    const size_t colourBytes = static_cast<size_t>(size) * size * 4;
    const size_t maskBytes = MaskRowBytes(size) * size;
    std::vector<uint8_t> out;
    PutInfoHeader(out, size, 2 * size, 32, static_cast<uint32_t>(colourBytes + maskBytes));
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            const RgbaPixel& p = image.At(x, y);
            out.insert(out.end(), {p.blue, p.green, p.red, p.alpha});
        }
    }
    for (int y = size - 1; y >= 0; --y) {
        std::vector<uint8_t> row(MaskRowBytes(size), 0);
        for (int x = 0; x < size; ++x) {
            if (image.At(x, y).alpha == 0) row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

void Put32BigEndian(std::vector<uint8_t>& out, uint32_t value) {
    out.insert(out.end(), {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
                           static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)});
}

void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], const std::vector<uint8_t>& data) {
    Put32BigEndian(out, static_cast<uint32_t>(data.size()));
    const size_t typeStart = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Put32BigEndian(out, static_cast<uint32_t>(
                            crc32(0, out.data() + typeStart, static_cast<uInt>(out.size() - typeStart))));
}

// A byte less the byte above it, modulo 256 as PNG's filters count.
uint8_t Less(uint8_t byte, uint8_t above) {
    return static_cast<uint8_t>(byte - above);
}

// The image's rows as PNG filters them, each its filter type and then its bytes. Every row takes
// filter 2 (Up), each byte less the one above it: the bricks' gradients run top to bottom, so of
// the five filters it leaves the 128- and 256-px icons the smallest, a third smaller than none.
std::vector<uint8_t> FilteredRows(const IconImage& image) {
    std::vector<uint8_t> out;
    out.reserve(static_cast<size_t>(image.size) * (image.size * 4 + 1));
    for (int y = 0; y < image.size; ++y) {
        out.push_back(PNG_FILTER_UP);
        for (int x = 0; x < image.size; ++x) {
            const RgbaPixel& p = image.At(x, y);
            const RgbaPixel above = y > 0 ? image.At(x, y - 1) : RgbaPixel{};  // zero above the top
            out.insert(out.end(), {Less(p.red, above.red), Less(p.green, above.green),
                                   Less(p.blue, above.blue), Less(p.alpha, above.alpha)});
        }
    }
    return out;
}

std::vector<uint8_t> ZlibStream(const std::vector<uint8_t>& raw) {
    uLongf length = compressBound(raw.size());
    std::vector<uint8_t> out(length);
    // With a buffer of compressBound's size, running out of memory is the only way to fail.
    if (compress2(out.data(), &length, raw.data(), raw.size(), Z_BEST_COMPRESSION) != Z_OK) {
        throw std::bad_alloc();
    }
    out.resize(length);
    return out;
}

}  // namespace

std::vector<uint8_t> EncodeIconFile(const std::vector<IconImage>& images) {
    std::vector<std::vector<uint8_t>> encoded;
    for (const IconImage& image : images) encoded.push_back(EncodeIconImage(image));

    std::vector<uint8_t> out;
    Put16(out, 0);  // reserved
    Put16(out, 1);  // an icon, not a cursor
    Put16(out, static_cast<uint32_t>(images.size()));
    size_t offset = ICON_DIR_BYTES + ICON_ENTRY_BYTES * images.size();
    for (size_t i = 0; i < images.size(); ++i) {
        const auto side = static_cast<uint8_t>(images[i].size);  // 256 would be stored as 0
        out.insert(out.end(), {side, side, 0, 0});               // no palette, reserved
        Put16(out, 1);                                           // planes
        Put16(out, 32);                                          // bits per pixel
        Put32(out, static_cast<uint32_t>(encoded[i].size()));
        Put32(out, static_cast<uint32_t>(offset));
        offset += encoded[i].size();
    }
    for (const auto& image : encoded) out.insert(out.end(), image.begin(), image.end());
    return out;
}

std::vector<uint8_t> EncodeBitmapFile(const game::Canvas& canvas) {
    const size_t rowBytes = (static_cast<size_t>(canvas.width) * 3 + 3) / 4 * 4;
    const size_t pixelBytes = rowBytes * canvas.height;
    std::vector<uint8_t> out;
    out.insert(out.end(), {'B', 'M'});
    Put32(out, static_cast<uint32_t>(FILE_HEADER_BYTES + INFO_HEADER_BYTES + pixelBytes));
    Put32(out, 0);  // reserved
    Put32(out, FILE_HEADER_BYTES + INFO_HEADER_BYTES);
    PutInfoHeader(out, canvas.width, canvas.height, 24, static_cast<uint32_t>(pixelBytes));
    for (int y = canvas.height - 1; y >= 0; --y) {
        const size_t rowStart = out.size();
        for (int x = 0; x < canvas.width; ++x) {
            const game::Rgb colour = canvas.At({x, y});  // 0x00BBGGRR
            out.insert(out.end(), {static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 8),
                                   static_cast<uint8_t>(colour)});
        }
        out.resize(rowStart + rowBytes, 0);
    }
    return out;
}

std::vector<uint8_t> EncodePngFile(const IconImage& image) {
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

    std::vector<uint8_t> header;
    Put32BigEndian(header, static_cast<uint32_t>(image.size));
    Put32BigEndian(header, static_cast<uint32_t>(image.size));
    header.insert(header.end(),
                  {8, 6, 0, 0, 0});  // 8 bits a channel, RGBA, deflate, row filters, no interlace
    PutChunk(out, "IHDR", header);

    PutChunk(out, "IDAT", ZlibStream(FilteredRows(image)));
    PutChunk(out, "IEND", {});
    return out;
}
