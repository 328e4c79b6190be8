#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "page_drawing.h"

// What the practice board is asked to do on its command line:
//   TilvornBoard.exe --at X,Y --seed N [--log PATH] [--lag MS]
// --at places the page's top-left corner at screen point (X, Y); --seed deals the bricks; --log
// names the one file the board writes; --lag shows each click MS milliseconds after it was taken.
struct BoardOptions {
    game::Point pageAt;
    uint32_t seed = 1;
    std::wstring logPath;  // empty: no log
    uint32_t lagMs = 0;    // 0: each click shown at once
};

// Nothing when the arguments are malformed, unknown or incomplete.
std::optional<BoardOptions> ParseBoardOptions(const std::vector<std::wstring>& arguments);
