#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "page_drawing.h"

// What the practice board is asked to do on its command line:
//   TilvornBoard.exe --at X,Y --seed N [--log PATH]
// --at places the page's top-left corner at screen point (X, Y); --seed deals the bricks; --log
// names the one file the board writes.
struct BoardOptions {
    game::Point pageAt;
    uint32_t seed = 1;
    std::wstring logPath;  // empty: no log
};

// Nothing when the arguments are malformed, unknown or incomplete.
std::optional<BoardOptions> ParseBoardOptions(const std::vector<std::wstring>& arguments);
