// The brick and empty-cell tests against a plain lookup. Each record of the input is a kind byte
// and four value bytes: the value itself, or a brick or a shade moved by a small signed amount or
// by one flipped bit, so that the neighbourhoods of the twelve colours are visited far more often
// than a uniform sample of 2^32 values would visit them.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "board_model.h"
#include "reference_colours.h"

namespace {

constexpr size_t RECORD = 5;

int32_t ValueOf(const uint8_t* record) {
    uint32_t bits;
    std::memcpy(&bits, record + 1, sizeof bits);
    const uint32_t brick = static_cast<uint32_t>(reference::BRICKS[bits % reference::BRICKS.size()]);
    const uint32_t shade = static_cast<uint32_t>((bits & 1) ? reference::LIGHT : reference::DARK);
    const uint32_t offset = static_cast<uint32_t>(static_cast<int8_t>(bits >> 8));
    const uint32_t flip = 1u << ((bits >> 8) % 32);
    switch (record[0] % 5) {
        case 0:
            return static_cast<int32_t>(brick + offset);
        case 1:
            return static_cast<int32_t>(shade + offset);
        case 2:
            return static_cast<int32_t>(brick ^ flip);
        case 3:
            return static_cast<int32_t>(shade ^ flip);
        default:
            return static_cast<int32_t>(bits);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (size_t at = 0; at + RECORD <= size; at += RECORD) {
        const int32_t value = ValueOf(data + at);
        const bool brick = IsBrickColour(value);
        const bool empty = IsEmptyCellColour(value);
        if (brick != reference::IsBrick(value) || empty != reference::IsShade(value)) {
            std::fprintf(stderr, "colour %d (0x%08X): brick %d, empty %d\n", value,
                         static_cast<uint32_t>(value), brick, empty);
            std::abort();
        }
    }
    return 0;
}
