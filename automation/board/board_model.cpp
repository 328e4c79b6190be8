#include "board_model.h"

#include <array>
#include <charconv>
#include <cmath>

int32_t ToIntTowardZero(double value) {
    const double whole = std::trunc(value);
    // -2^63 fits in 64 bits and 2^63 does not; a NaN fails both comparisons.
    if (!(whole >= -0x1p63 && whole < 0x1p63)) {
        return 0;
    }
    // Narrowing to 32 bits keeps the low bits, so values beyond the 32-bit range wrap.
    return static_cast<int32_t>(static_cast<int64_t>(whole));
}

int32_t CellCentreCoordinate(int32_t originCoordinate, int32_t index) {
    const double fromOrigin = (static_cast<double>(index) - 1.0) * CELL_PITCH + originCoordinate;
    return ToIntTowardZero(fromOrigin + CELL_CENTRE_OFFSET);
}

ScreenPoint CellCentre(ScreenPoint origin, int32_t column, int32_t row) {
    return {CellCentreCoordinate(origin.x, column), CellCentreCoordinate(origin.y, row)};
}

int32_t SamplePointCoordinate(int32_t originCoordinate, int32_t index, double scale) {
    // The centre's offset is exact for whole page pixels; floor takes the pixel that holds it,
    // which at scale 1 is the offset's whole part, 12 for the first cell.
    const double centre = (static_cast<double>(index) - 0.5) * CELL_PITCH * scale;
    return ToIntTowardZero(std::floor(static_cast<double>(originCoordinate) + centre));
}

ScreenPoint SamplePoint(ScreenPoint origin, int32_t column, int32_t row, double scale) {
    return {SamplePointCoordinate(origin.x, column, scale), SamplePointCoordinate(origin.y, row, scale)};
}

ScreenRect BoardRegion(ScreenPoint origin, double scale) {
    return {origin.x, origin.y, ToIntTowardZero(std::ceil(BOARD_COLUMNS * CELL_PITCH * scale)),
            ToIntTowardZero(std::ceil(BOARD_ROWS * CELL_PITCH * scale))};
}

bool IsEmptyCellColour(Colour colour) {
    return colour == BACKGROUND_LIGHT || colour == BACKGROUND_DARK;
}

bool IsBrickColour(Colour colour) {
    // "=" + the signed decimal text + "=": at most 13 characters, "-2147483648" with its two
    // delimiters, written afresh into this call's own buffer and gone when it returns. The key
    // holds no "=" inside, so it can only match one whole entry.
    std::array<char, 13> key;
    key[0] = '=';
    char* const digitsEnd = std::to_chars(key.data() + 1, key.data() + key.size() - 1, colour).ptr;
    *digitsEnd = '=';
    const size_t length = static_cast<size_t>(digitsEnd + 1 - key.data());
    // The text searched from its first character, byte by byte, rather than by string_view::find,
    // whose memcmp at each candidate the fuzz build's interception of memcmp makes cost several
    // times the search.
    for (size_t at = 0; at + length <= PALETTE_TEXT.size(); ++at) {
        size_t matched = 0;
        while (matched < length && PALETTE_TEXT[at + matched] == key[matched]) ++matched;
        if (matched == length) return true;
    }
    return false;
}
