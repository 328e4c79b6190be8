// The brick and empty-cell tests against a plain lookup, and the colours learned from a board on a
// wide-gamut display. Each record of the input is a kind byte and four value bytes. Kinds below
// WIDE_DISPLAY give a value: the value itself, or a brick or a shade moved by a small signed amount
// or by one flipped bit, so that the neighbourhoods of the twelve colours are visited far more often
// than a uniform sample of 2^32 values would visit them. The first record of a kind from
// WIDE_DISPLAY gives a dealt board shown on a display whose primaries lie between sRGB's and those
// of Wide Gamut RGB or ProPhoto RGB, as Chromium shows the page there: every such display keeps the
// game's colours apart, so the colours are learned, each under its own name.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "board_colours.h"
#include "board_model.h"
#include "game_rules.h"
#include "page_drawing.h"
#include "reference_colours.h"
#include "wide_display.h"

namespace {

constexpr size_t RECORD = 5;
constexpr uint8_t WIDE_DISPLAY = 250;

// A fresh deal of the record's seed seen at its cells' centres through the display: every colour
// is learned, each the one the display shows for its game colour.
void CheckWideDisplay(const uint8_t* record) {
    const game::DisplayProfile display = WideDisplay(record[1], record[2], record[3], (record[4] & 1) != 0);
    const game::Board board = game::Board::Deal(record[4]);
    BoardView samples{};
    for (int32_t index = 0; index < BOARD_CELLS; ++index) {
        const game::Cell cell = {ColumnOfIndex(index), RowOfIndex(index)};
        const int colour = board.ColourAt(cell);
        const game::Rgb page = colour == 0 ? game::ShadeOf(cell) : game::BRICK_COLOURS[static_cast<size_t>(colour - 1)];
        samples[static_cast<size_t>(index)] = static_cast<Colour>(display.Show(page));
    }
    const LearnedColours learned = LearnBoardColours(samples);
    if (learned.result != Learning::Learned || learned.model.LearnedColours().size() != 12) {
        std::fprintf(stderr, "primaries %u %u %u toward %s, deal %u: %zu colours learned, verdict %d\n", record[1],
                     record[2], record[3], (record[4] & 1) != 0 ? "ProPhoto" : "Wide Gamut", record[4],
                     learned.model.LearnedColours().size(), static_cast<int>(learned.result));
        std::abort();
    }
    for (const ColourModel::Shown& shown : learned.model.LearnedColours()) {
        const auto expected = static_cast<Colour>(display.Show(static_cast<game::Rgb>(shown.game)));
        if (shown.screen != expected) {
            std::fprintf(stderr, "primaries %u %u %u, deal %u: %06X learned for %06X, shown as %06X\n", record[1],
                         record[2], record[3], record[4], static_cast<uint32_t>(shown.screen),
                         static_cast<uint32_t>(shown.game), static_cast<uint32_t>(expected));
            std::abort();
        }
    }
}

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
    bool boardShown = false;
    for (size_t at = 0; at + RECORD <= size; at += RECORD) {
        if (data[at] >= WIDE_DISPLAY) {
            // One board an input, so that an input costs at most one learning of a board's colours.
            if (!boardShown) CheckWideDisplay(data + at);
            boardShown = true;
            continue;
        }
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
