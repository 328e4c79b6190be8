#include "board_window.h"

#include <windowsx.h>

#include <string>

#include "page_cover.h"

namespace {

constexpr wchar_t BOARD_CLASS[] = L"TilvornPracticeBoard";
constexpr wchar_t BOARD_TITLE[] = L"Tilvorn practice board";
constexpr DWORD BOARD_STYLE = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

// The page of a board at (0, 0) starts up and left of it; the client area starts at the page.
game::Point ClientOrigin(double scale) {
    const game::Rect page = game::PageBounds({0, 0}, scale);
    return {-page.left, -page.top};
}

game::Rect PageSize(double scale) {
    return game::PageBounds({0, 0}, scale);
}

}  // namespace

BoardWindow::BoardWindow(const BoardOptions& options, ClickLog& log)
    : options_(options),
      log_(log),
      board_(game::Board::Deal(options.seed)),
      clientOrigin_(ClientOrigin(options.scale)),
      canvas_(PageSize(options.scale).width, PageSize(options.scale).height, game::PAGE_WHITE, options.profile) {
    game::DrawPage(canvas_, clientOrigin_, board_, options_.scale);
    CopyCanvasToDib();
}

game::Point BoardWindow::Origin() const {
    return {options_.pageAt.x + clientOrigin_.x, options_.pageAt.y + clientOrigin_.y};
}

game::Point BoardWindow::MarkedPoint() const {
    return game::MarkedPoint(Origin(), options_.scale);
}

bool BoardWindow::Create(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = BOARD_CLASS;
    if (!GetClassInfoExW(instance, BOARD_CLASS, &windowClass) && !RegisterClassExW(&windowClass))
        return false;

    RECT outer{options_.pageAt.x, options_.pageAt.y, options_.pageAt.x + canvas_.width,
               options_.pageAt.y + canvas_.height};
    AdjustWindowRectEx(&outer, BOARD_STYLE, FALSE, 0);
    window_ =
        CreateWindowExW(0, BOARD_CLASS, BOARD_TITLE, BOARD_STYLE, outer.left, outer.top,
                        outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, instance, this);
    if (!window_) return false;

    const game::Point origin = Origin();
    const game::Point marked = MarkedPoint();
    const std::string profile = options_.profile ? " profile " + std::string(options_.profile->name) : "";
    log_.Line("board %d %d origin %d %d marked %d %d seed %u%s", options_.pageAt.x, options_.pageAt.y, origin.x,
              origin.y, marked.x, marked.y, options_.seed, profile.c_str());
    startTicks_ = GetTickCount64();
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    UpdateWindow(window_);
    return true;
}

LRESULT CALLBACK BoardWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<BoardWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    self->window_ = window;
    return self->HandleMessage(message, wParam, lParam);
}

LRESULT BoardWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDOWN:
            OnLeftButtonDown({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            return 0;
        case WM_PAINT:
            OnPaint();
            return 0;
        case WM_TIMER:
            ShowEmptied(repaints_.TakeDue(window_, wParam));
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the page covers the whole client area
        case WM_DESTROY:
            log_.Line("summary left %d removed %d misses %d", board_.BricksLeft(), removed_, misses_);
            PostQuitMessage(0);
            return 0;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void BoardWindow::OnLeftButtonDown(game::Point client) {
    const game::Cell cell = game::CellAt(clientOrigin_, client, options_.scale);
    // A frozen game changes nothing and counts nothing; the log says that the click came.
    if (options_.freezeAfter > 0 && clicksTaken_ >= options_.freezeAfter) {
        log_.Line("frozen %llu %d %d", GetTickCount64() - startTicks_, cell.column, cell.row);
        return;
    }
    const std::vector<game::Cell> emptied = board_.Click(cell);
    if (emptied.empty()) ++misses_;
    removed_ += static_cast<int>(emptied.size());

    // The game has taken the click; a page that shows it late still logs it now.
    if (options_.lagMs == 0 || emptied.empty() || !repaints_.Schedule(window_, emptied, options_.lagMs)) {
        ShowEmptied(emptied);
    }
    log_.Line("click %llu %d %d removed %zu", GetTickCount64() - startTicks_, cell.column, cell.row,
              emptied.size());
    ++clicksTaken_;
    MoveOrCoverAfterClick();
}

// A move comes before a cover of the same click, so that the cover lies over the board's new place.
void BoardWindow::MoveOrCoverAfterClick() {
    if (clicksTaken_ == options_.moveAfter) MovePage();
    if (clicksTaken_ == options_.coverAfter) {
        cover_.Show(window_, game::CoverBounds(Origin(), options_.scale), options_.coverMs, startTicks_);
    }
}

// The whole window moves, as a dragged browser window does; a page scrolled or pushed down inside
// its window looks the same on the screen.
void BoardWindow::MovePage() {
    RECT outer{};
    GetWindowRect(window_, &outer);
    SetWindowPos(window_, nullptr, outer.left + options_.moveBy.x, outer.top + options_.moveBy.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    options_.pageAt = {options_.pageAt.x + options_.moveBy.x, options_.pageAt.y + options_.moveBy.y};
    UpdateWindow(window_);
    const game::Point origin = Origin();
    const game::Point marked = MarkedPoint();
    log_.Line("moved %d %d origin %d %d marked %d %d", options_.pageAt.x, options_.pageAt.y, origin.x,
              origin.y, marked.x, marked.y);
}

// The tool reads the screen again soon after its click, so the board repaints before anything else.
void BoardWindow::ShowEmptied(const std::vector<game::Cell>& cells) {
    for (const game::Cell& brick : cells) {
        game::DrawCell(canvas_, clientOrigin_, board_, brick, options_.scale);
    }
    if (!cells.empty()) {
        CopyCanvasToDib();
        InvalidateRect(window_, nullptr, FALSE);
        UpdateWindow(window_);
    }
}

void BoardWindow::OnPaint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window_, &paint);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = canvas_.width;
    info.bmiHeader.biHeight = -canvas_.height;  // top-down rows, as the canvas keeps them
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, 0, 0, canvas_.width, canvas_.height, 0, 0, 0, canvas_.height, dib_.data(), &info,
                      DIB_RGB_COLORS);
    EndPaint(window_, &paint);
}

void BoardWindow::CopyCanvasToDib() {
    // Canvas colours are COLORREFs (red in the low byte); DIB pixels hold blue in the low byte.
    dib_.resize(canvas_.pixels.size());
    for (size_t i = 0; i < dib_.size(); ++i) {
        const uint32_t colour = canvas_.pixels[i];
        dib_[i] = ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
    }
}
