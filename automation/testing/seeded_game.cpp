#include "seeded_game.h"

#include "board_model.h"
#include "run_control.h"

namespace {

constexpr int32_t STOP_IDENTIFIER = HOTKEY_FIRST_ID + 1;

}  // namespace

SeededGame::SeededGame(uint32_t seed, std::u16string intervalText)
    : screen(SCREEN_WIDTH, SCREEN_HEIGHT, game::PAGE_WHITE), board(screen, ORIGIN, game::Board::Deal(seed)) {
    screen.intervalText = std::move(intervalText);
    screen.pointer = board.MarkedPoint();
    run.stopped = 1;
}

void SeededGame::Play() {
    int64_t pumps = 0;
    int64_t pumpAtLastClick = 0;
    size_t clicksSeen = 0;
    screen.EveryPump([&] {
        ++pumps;
        if (board.Clicks().size() != clicksSeen) {
            clicksSeen = board.Clicks().size();
            pumpAtLastClick = pumps;
        }
        if (run.stopped == 0 && pumps - pumpAtLastClick > 2 * MOST_PUMPS_PER_PASS) {
            counterAtStop = run.eliminatedCount;
            HandleHotkey(run, slots, screen, STOP_IDENTIFIER);
        }
    });
    HandleHotkey(run, slots, screen, HOTKEY_FIRST_ID);
    screen.EveryPump(nullptr);
}

int SeededGame::Passes() const {
    // A pass begins by reading cell (1, 1)'s centre, straight after the window move or after the
    // pumps that close the previous pass (at least the cell's, the column's and the pass's own).
    // Probes read that centre too, but never after two pumps in a row.
    const ScreenPoint first = CellCentre({ORIGIN.x, ORIGIN.y}, 1, 1);
    int passes = 0;
    int pumpsInARow = 0;
    bool afterMove = false;
    for (const ScreenEvent& event : screen.Events()) {
        if (event.kind == ScreenEvent::Kind::Read && event.x == first.x && event.y == first.y &&
            (afterMove || pumpsInARow >= 2)) {
            ++passes;
        }
        pumpsInARow = event.kind == ScreenEvent::Kind::Pump ? pumpsInARow + 1 : 0;
        afterMove = event.kind == ScreenEvent::Kind::MoveWindow;
    }
    return passes;
}
