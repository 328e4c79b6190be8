#include "seeded_game.h"

#include <algorithm>

#include "board_model.h"
#include "run_control.h"
#include "window_design.h"

namespace {

// The calls of the column sweep and the run control, as RecordingScreen::SweepEvents keeps them.
bool IsSweepCall(ScreenEvent::Kind kind) {
    using Kind = ScreenEvent::Kind;
    return kind == Kind::Read || kind == Kind::Click || kind == Kind::Pause || kind == Kind::Pump ||
           kind == Kind::MoveWindow;
}

}  // namespace

SeededGame::SeededGame(uint32_t seed, std::u16string intervalText, const GameSetup& setup)
    : SeededGame(game::Board::Deal(seed), std::move(intervalText), setup) {}

SeededGame::SeededGame(const game::Board& dealt, std::u16string intervalText, const GameSetup& setup)
    : screen(static_cast<int32_t>(SCREEN_WIDTH * std::max(1.0, setup.scale)),
             static_cast<int32_t>(SCREEN_HEIGHT * std::max(1.0, setup.scale)), game::PAGE_WHITE),
      board(screen, setup.origin.value_or(ORIGIN), dealt, setup.scale, setup.lagMs, setup.profile) {
    screen.intervalText = std::move(intervalText);
    screen.pointer = board.MarkedPoint();
    screen.plannedMode = setup.planned;
    screen.displayScale = setup.displayScale;
    screen.readsLive = setup.readsLive;
    // As if the automation did not wait for a click to show: its bricks look gone to the checks at
    // once, however late the page shows it, while every other check sees the page as it shows.
    if (setup.removalsUnseen) {
        screen.checkSees = [this](ScreenPoint at, Colour shown) { return board.ShownOnceRepainted(at, shown); };
    }
    // Where a run at 100 % would have left it: beside a board of 25-pixel cells, which is over the
    // board's right part once the page is drawn larger.
    const game::Point origin = setup.origin.value_or(ORIGIN);
    screen.window = {origin.x + WINDOW_SHIFT, origin.y, MAIN_WINDOW_WIDTH, MAIN_WINDOW_HEIGHT};
    screen.windowDrawn = setup.windowOverBoard;
    screen.exposeLagMs = setup.exposeLagMs;
    if (setup.moveAfterClicks > 0) board.MoveAfter(setup.moveAfterClicks, setup.moveBy);
    if (setup.coverAfterClicks > 0) {
        if (setup.coverTakesClick) {
            board.CoverBeforeClick(setup.coverAfterClicks, setup.coverMs);
        } else {
            board.CoverAfter(setup.coverAfterClicks, setup.coverMs);
        }
    }
    for (const GameSetup::Freeze& freeze : setup.freezes) board.FreezeAfter(freeze.afterClicks, freeze.forClicks);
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
            HandleHotkey(run, slots, screen, STOP_HOTKEY_ID);
        }
    });
    HandleHotkey(run, slots, screen, HOTKEY_FIRST_ID);
    if (counterAtStop < 0) counterAtStop = run.eliminatedCount;  // the run ended by itself
    screen.EveryPump(nullptr);
}

int SeededGame::Passes() const {
    // A pass begins by reading cell (1, 1)'s sample point, straight after the window move or after
    // the pumps that close the previous pass (at least the cell's, the column's and the pass's own).
    // Probes read that point too, but never after two pumps in a row. The point lies where the run
    // last looked at its board: a pass looks first, and a followed board is looked at where it went.
    const ScreenRect region = BoardRegion({0, 0}, run.scale);
    std::optional<ScreenPoint> first;
    int passes = 0;
    int pumpsInARow = 0;
    bool afterMove = false;
    for (const ScreenEvent& event : screen.Events()) {
        if (event.kind == ScreenEvent::Kind::Look && event.width == region.width && event.height == region.height) {
            first = SamplePoint({event.x, event.y}, 1, 1, run.scale);
        }
        if (!IsSweepCall(event.kind)) continue;
        if (event.kind == ScreenEvent::Kind::Read && first && event.x == first->x && event.y == first->y &&
            (afterMove || pumpsInARow >= 2)) {
            ++passes;
        }
        pumpsInARow = event.kind == ScreenEvent::Kind::Pump ? pumpsInARow + 1 : 0;
        afterMove = event.kind == ScreenEvent::Kind::MoveWindow;
    }
    return passes;
}
