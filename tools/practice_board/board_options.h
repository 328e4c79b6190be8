#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "display_profiles.h"
#include "page_drawing.h"

// What the practice board is asked to do on its command line:
//   TilvornBoard.exe --at X,Y --seed N [--scale S] [--log PATH] [--lag MS] [--profile NAME]
// --at places the page's top-left corner at screen point (X, Y); --seed deals the bricks; --scale
// draws the page at S screen pixels per page pixel, as a browser at that display scale and zoom
// does (from 0.25 to 8); --log names the one file the board writes; --lag shows each click MS
// milliseconds after it was taken; --profile draws every colour as a colour-managed browser on a
// display with that colour profile shows it (game/display_profiles.h).
//
// A page that moves or is covered mid-game: [--move-after K --move DX,DY] [--cover-after K
// --cover-ms T]. The first pair moves the page by (DX, DY) screen pixels right after the K-th click
// the board takes, as a page pushed down by a banner, scrolled or dragged; the second lays another
// window over the grid's middle third right after the K-th click, for T ms. Each pair comes whole
// or not at all.
//
// A game that stops answering: [--freeze-after K]. After the K-th click it takes no click any more,
// as a game whose time ran out, a page that hangs or one under a dialog of the browser: the board
// stays as it is, and each further click is only logged ("frozen ...").
struct BoardOptions {
    game::Point pageAt;
    uint32_t seed = 1;
    double scale = 1.0;
    std::wstring logPath;  // empty: no log
    uint32_t lagMs = 0;    // 0: each click shown at once
    uint32_t moveAfter = 0;  // 0: the page stays put
    game::Point moveBy;
    uint32_t coverAfter = 0;  // 0: nothing covers the page
    uint32_t coverMs = 0;
    uint32_t freezeAfter = 0;  // 0: the board takes every click
    const game::DisplayProfile* profile = nullptr;  // none: the page's exact colours
};

// Nothing when the arguments are malformed, unknown or incomplete.
std::optional<BoardOptions> ParseBoardOptions(const std::vector<std::wstring>& arguments);

// What the board says of arguments that ParseBoardOptions refused: how it is called, the names of
// the display profiles, and the name asked for when no profile has it.
std::wstring BoardUsage(const std::vector<std::wstring>& arguments);
