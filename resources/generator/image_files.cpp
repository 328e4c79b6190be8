#include "image_files.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr size_t FILE_HEADER_BYTES = 14;      // BITMAPFILEHEADER
constexpr size_t INFO_HEADER_BYTES = 40;      // BITMAPINFOHEADER
constexpr size_t ICON_DIR_BYTES = 6;          // ICONDIR
constexpr size_t ICON_ENTRY_BYTES = 16;       // ICONDIRENTRY
constexpr size_t STORED_BLOCK_BYTES = 65535;  // the largest block deflate stores uncompressed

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

// The CRC-32 of ISO 3309 that PNG's chunks end with, a bit at a time: the icons are small.
uint32_t Crc32(const uint8_t* bytes, size_t count) {
    uint32_t crc = 0xFFFFFFFF;
    for (size_t i = 0; i < count; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
    }
    return ~crc;
}

uint32_t Adler32(const std::vector<uint8_t>& bytes) {
    uint32_t low = 1, high = 0;
    for (uint8_t byte : bytes) {
        low = (low + byte) % 65521;
        high = (high + low) % 65521;
    }
    return (high << 16) | low;
}

void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], const std::vector<uint8_t>& data) {
    Put32BigEndian(out, static_cast<uint32_t>(data.size()));
    const size_t typeStart = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Put32BigEndian(out, Crc32(out.data() + typeStart, out.size() - typeStart));
}

// A zlib stream that holds `raw` in stored blocks.
std::vector<uint8_t> StoredZlibStream(const std::vector<uint8_t>& raw) {
    std::vector<uint8_t> out = {0x78, 0x01};  // deflate with a 32 KiB window, no dictionary
    size_t offset = 0;
    do {
        const size_t count = std::min(STORED_BLOCK_BYTES, raw.size() - offset);
        const bool last = offset + count == raw.size();
        out.push_back(last ? 1 : 0);  // BFINAL, and BTYPE 00: stored
        Put16(out, static_cast<uint32_t>(count));
        Put16(out, static_cast<uint32_t>(~count & 0xFFFF));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(offset),
                   raw.begin() + static_cast<std::ptrdiff_t>(offset + count));
        offset += count;
    } while (offset < raw.size());
    Put32BigEndian(out, Adler32(raw));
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
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits a channel, RGBA, deflate, no filter, no interlace
    PutChunk(out, "IHDR", header);

    // Each row starts with its filter type, 0: the bytes as they are.
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(image.size) * (image.size * 4 + 1));
    for (int y = 0; y < image.size; ++y) {
        raw.push_back(0);
        for (int x = 0; x < image.size; ++x) {
            const RgbaPixel& p = image.At(x, y);
            raw.insert(raw.end(), {p.red, p.green, p.blue, p.alpha});
        }
    }
    PutChunk(out, "IDAT", StoredZlibStream(raw));
    PutChunk(out, "IEND", {});
    return out;
}
