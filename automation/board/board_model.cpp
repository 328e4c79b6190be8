#include "board_model.h"

#include <algorithm>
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

namespace {

// Whether each entry of the palette's text is a number's decimal text as std::to_string writes it:
// digits only, and no leading zero.
constexpr bool EntriesAreWrittenAsNumbers() {
    bool entryBegins = true;
    for (size_t at = 1; at < PALETTE_TEXT.size(); ++at) {
        const char c = PALETTE_TEXT[at];
        if (c == '=') {
            if (entryBegins) return false;  // an empty entry
            entryBegins = true;
            continue;
        }
        if (c < '0' || c > '9' || (entryBegins && c == '0')) return false;
        entryBegins = false;
    }
    return PALETTE_TEXT.front() == '=' && PALETTE_TEXT.back() == '=';
}

}  // namespace

bool IsBrickColour(Colour colour) {
    // The colour is a brick where "=" + std::to_string(colour) + "=" occurs in the palette's text.
    // That key holds no "=" inside, so it can only match one whole entry; and as every entry is
    // written as std::to_string writes its number, it matches exactly where the colour is one of
    // PALETTE, read from the same text. Looked up as a number, which the sweep and the rules do at
    // every read.
    static_assert(EntriesAreWrittenAsNumbers());
    return std::find(PALETTE.begin(), PALETTE.end(), colour) != PALETTE.end();
}
