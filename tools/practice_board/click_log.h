#pragma once

#include <cstdio>
#include <string>

#include "game_rules.h"

// The board's record of play, one line per event, flushed as it is written so that a script can
// follow it while the board runs:
//   board <page x> <page y> origin <x> <y> marked <x> <y> seed <n>
//   click <ms since start> <column> <row> removed <n>      (column and row 0 off the grid)
//   moved <page x> <page y> origin <x> <y> marked <x> <y>  (after a move, where the page is now)
//   cover-shown, cover-click and cover-gone lines           (see cover_window.h)
//   summary left <n> removed <n> misses <n>
class ClickLog {
public:
    ClickLog() = default;
    ClickLog(const ClickLog&) = delete;
    ClickLog& operator=(const ClickLog&) = delete;
    ~ClickLog();

    // False when the file cannot be created; the board then refuses to start.
    bool Open(const std::wstring& path);

    void Line(const char* format, ...);

private:
    std::FILE* file_ = nullptr;
};
