#include "main_window.h"

#include "window_position.h"

namespace {

constexpr wchar_t MAIN_WINDOW_CLASS[] = L"TilvornMainWindow";
constexpr wchar_t MAIN_WINDOW_TITLE[] = L"Tilvorn";
constexpr int MAIN_WINDOW_WIDTH = 371;
constexpr int MAIN_WINDOW_HEIGHT = 242;
constexpr DWORD MAIN_WINDOW_STYLE = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

// The one main window of the process and what it keeps while it exists.
struct MainWindowRecord {
    HWND window = nullptr;
    HFONT font = nullptr;
    MainWindowEvents events;
};

MainWindowRecord mainWindow;

void OnDestroy() {
    if (mainWindow.events.destroying) mainWindow.events.destroying();
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETFONT:
            mainWindow.font = reinterpret_cast<HFONT>(wParam);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(mainWindow.font);
        case WM_DESTROY:
            OnDestroy();
            return 0;
        case WM_NCDESTROY:
            mainWindow = {};
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

bool RegisterMainWindowClass(HINSTANCE instance) {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof(existing);
    if (GetClassInfoExW(instance, MAIN_WINDOW_CLASS, &existing)) return true;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = MainWindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = MAIN_WINDOW_CLASS;
    return RegisterClassExW(&windowClass) != 0;
}

// Creates the window hidden at its centred place and gives it its font and topmost placement.
HWND CreateMainWindow(HINSTANCE instance) {
    const WindowPlace place = CentredWindowPlace(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                                                 MAIN_WINDOW_WIDTH, MAIN_WINDOW_HEIGHT);
    HWND window = CreateWindowExW(0, MAIN_WINDOW_CLASS, MAIN_WINDOW_TITLE, MAIN_WINDOW_STYLE, place.x, place.y,
                                  MAIN_WINDOW_WIDTH, MAIN_WINDOW_HEIGHT, nullptr, nullptr, instance, nullptr);
    if (!window) return nullptr;

    // The system may adjust a new window's size (to fit its title bar, say); the size is fixed.
    RECT outer;
    GetWindowRect(window, &outer);
    if (outer.right - outer.left != MAIN_WINDOW_WIDTH || outer.bottom - outer.top != MAIN_WINDOW_HEIGHT) {
        MoveWindow(window, place.x, place.y, MAIN_WINDOW_WIDTH, MAIN_WINDOW_HEIGHT, FALSE);
    }
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return window;
}

}  // namespace

bool LoadMainWindow(HINSTANCE instance, const MainWindowEvents& events) {
    if (mainWindow.window || !RegisterMainWindowClass(instance)) return false;
    mainWindow.events = events;
    mainWindow.window = CreateMainWindow(instance);
    if (!mainWindow.window) {
        mainWindow = {};
        return false;
    }
    if (mainWindow.events.created) mainWindow.events.created();
    // The created handler may have closed the window.
    if (mainWindow.window) ShowWindow(mainWindow.window, SW_SHOW);
    return true;
}

HWND MainWindowHandle() { return mainWindow.window; }
