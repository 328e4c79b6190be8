#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "board_options.h"
#include "click_log.h"
#include "cover_window.h"
#include "game_rules.h"
#include "page_drawing.h"
#include "pending_repaints.h"

// The practice board's window: the game's page at the asked place and scale, dealt by the asked
// seed, in the colours of the asked display profile. A left click on an empty cell removes what the game's rule removes and repaints at once;
// every click is logged. With a lag, the click is taken and logged at once and shown that much
// later. Asked to, it moves its window right after the K-th click it takes and logs where the page
// is then (moved <page x> <page y> origin <x> <y> marked <x> <y>), and lays a CoverWindow over the
// grid's middle third right after the K-th click. Runs on the thread that creates it.
class BoardWindow {
public:
    BoardWindow(const BoardOptions& options, ClickLog& log);
    BoardWindow(const BoardWindow&) = delete;
    BoardWindow& operator=(const BoardWindow&) = delete;

    // Creates and shows the window so that its client area's top-left corner is at the page's place.
    bool Create(HINSTANCE instance);
    HWND Handle() const { return window_; }

    // Screen points of the board origin and of the red dot.
    game::Point Origin() const;
    game::Point MarkedPoint() const;

    const game::Board& Board() const { return board_; }
    int Removed() const { return removed_; }
    int Misses() const { return misses_; }
    // The covering window while it shows, else null.
    HWND Cover() const { return cover_.Handle(); }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnLeftButtonDown(game::Point client);
    void ShowEmptied(const std::vector<game::Cell>& cells);
    void OnPaint();
    void CopyCanvasToDib();
    void MoveOrCoverAfterClick();
    void MovePage();

    BoardOptions options_;
    ClickLog& log_;
    game::Board board_;
    game::Point clientOrigin_;  // the board origin in client coordinates
    game::Canvas canvas_;
    std::vector<uint32_t> dib_;  // the canvas as 32-bit DIB pixels, 0x00RRGGBB
    PendingRepaints repaints_;
    ULONGLONG startTicks_ = 0;
    int removed_ = 0;
    int misses_ = 0;
    HWND window_ = nullptr;
    uint32_t clicksTaken_ = 0;
    CoverWindow cover_{log_};
};
