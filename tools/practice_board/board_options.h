#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "page_drawing.h"

// What the practice board is asked to do on its command line:
//   TilvornBoard.exe --at X,Y --seed N [--scale S] [--log PATH] [--lag MS]
// --at places the page's top-left corner at screen point (X, Y); --seed deals the bricks; --scale
// draws the page at S screen pixels per page pixel, as a browser at that display scale and zoom
// does (from 0.25 to 8); --log names the one file the board writes; --lag shows each click MS
// milliseconds after it was taken.
struct BoardOptions {
    game::Point pageAt;
    uint32_t seed = 1;
    double scale = 1.0;
    std::wstring logPath;  // empty: no log
    uint32_t lagMs = 0;    // 0: each click shown at once
};

// Nothing when the arguments are malformed, unknown or incomplete.
std::optional<BoardOptions> ParseBoardOptions(const std::vector<std::wstring>& arguments);
