// A game board for the end-to-end tests: a window showing the game's page for one dealt board, which
// plays by the game's rule when it is clicked and reports every click on its standard output.
//   tilvorn_test_board <seed> <origin x> <origin y> [<title> <clicks>]
// Prints "marked <x> <y>" (where the user rests the pointer) once shown, then
// "click <count> <column> <row> <removed>" per left button press. With a title and a count, it posts
// WM_CLOSE to the window of that title at that click, as a user closing it then would. Closing the
// board itself ends it.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game_rules.h"
#include "page_drawing.h"

namespace {

constexpr wchar_t BOARD_CLASS[] = L"TilvornTestBoard";
constexpr wchar_t BOARD_TITLE[] = L"Tilvorn test board";

struct TestBoard {
    game::Board board;
    game::Point origin;  // on the screen
    game::Rect page;     // on the screen
    game::Canvas canvas{1, 1, 0};
    int clicks = 0;
    std::wstring closeTitle;
    int closeAtClick = 0;
};

TestBoard test;

game::Point OnCanvas(game::Point screenPoint) {
    return {screenPoint.x - test.page.left, screenPoint.y - test.page.top};
}

void Paint(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    // The canvas holds COLORREF values (red in the low byte); a 32-bit DIB wants blue there.
    std::vector<uint32_t> bits(test.canvas.pixels.size());
    for (size_t i = 0; i < bits.size(); ++i) {
        const uint32_t c = test.canvas.pixels[i];
        bits[i] = ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = test.canvas.width;
    info.bmiHeader.biHeight = -test.canvas.height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, 0, 0, test.canvas.width, test.canvas.height, 0, 0, 0, test.canvas.height,
                      bits.data(), &info, DIB_RGB_COLORS);
    EndPaint(window, &paint);
}

void OnLeftButton(HWND window, LPARAM lParam) {
    POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    ClientToScreen(window, &at);
    const game::Cell cell = game::CellAt(test.origin, {at.x, at.y});
    const std::vector<game::Cell> removed = test.board.Click(cell);
    const game::Point canvasOrigin = OnCanvas(test.origin);
    for (const game::Cell& gone : removed) game::DrawCell(test.canvas, canvasOrigin, test.board, gone);
    InvalidateRect(window, nullptr, FALSE);

    test.clicks += 1;
    std::printf("click %d %d %d %zu\n", test.clicks, cell.column, cell.row, removed.size());
    std::fflush(stdout);
    if (test.clicks == test.closeAtClick)
        PostMessageW(FindWindowW(nullptr, test.closeTitle.c_str()), WM_CLOSE, 0, 0);
}

LRESULT CALLBACK BoardProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            Paint(window);
            return 0;
        case WM_LBUTTONDOWN:
            OnLeftButton(window, lParam);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 4 && argc != 6) {
        std::fprintf(stderr, "usage: tilvorn_test_board <seed> <origin x> <origin y> [<title> <clicks>]\n");
        return 2;
    }
    test.board = game::Board::Deal(static_cast<uint32_t>(std::wcstoul(argv[1], nullptr, 10)));
    test.origin = {_wtoi(argv[2]), _wtoi(argv[3])};
    if (argc == 6) {
        test.closeTitle = argv[4];
        test.closeAtClick = _wtoi(argv[5]);
    }
    test.page = game::PageBounds(test.origin);
    test.canvas = game::Canvas(test.page.width, test.page.height, game::PAGE_WHITE);
    const game::Point canvasOrigin = OnCanvas(test.origin);
    game::DrawPage(test.canvas, canvasOrigin, test.board);

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = BoardProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = BOARD_CLASS;
    RegisterClassExW(&windowClass);
    HWND window = CreateWindowExW(0, BOARD_CLASS, BOARD_TITLE, WS_POPUP | WS_VISIBLE, test.page.left,
                                  test.page.top, test.page.width, test.page.height, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    if (!window) return 1;
    UpdateWindow(window);
    const game::Point marked = game::MarkedPoint(test.origin);
    std::printf("marked %d %d\n", marked.x, marked.y);
    std::fflush(stdout);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
