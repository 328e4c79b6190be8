#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <vector>

#include "game_rules.h"

// What a board that shows its clicks late still owes the screen: for each click, the cells it
// emptied, shown when the click's own timer fires. Several may be pending at once. Runs on the
// board window's thread.
class PendingRepaints {
public:
    // Starts a one-off timer of `lagMs` on `window` for `cells`. False when the system has no timer
    // to give; the cells are then owed at once.
    bool Schedule(HWND window, std::vector<game::Cell> cells, uint32_t lagMs);

    // WM_TIMER `timer`: stops it and gives the cells due; none when the timer is not one of these.
    std::vector<game::Cell> TakeDue(HWND window, UINT_PTR timer);

private:
    std::map<UINT_PTR, std::vector<game::Cell>> pending_;
    UINT_PTR nextTimer_ = 1;
};
