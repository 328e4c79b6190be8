// A command-line tool with which the end-to-end test scripts act on the Wine desktop as a user or
// another program would: find, measure and close windows, move the pointer, hold or probe the
// program's key combinations, watch the mouse buttons, and read and answer a message box.
//   tilvorn_desk_tool wait-window <title> <seconds>     prints "<window> <X window>" once it is visible
//   tilvorn_desk_tool rect <title>                      prints "<left> <top> <right> <bottom>"
//   tilvorn_desk_tool close <title>                     posts WM_CLOSE, as a user's close does
//   tilvorn_desk_tool post-hotkey <title> <identifier>  posts WM_HOTKEY as the system does for a press
//   tilvorn_desk_tool set-edit-text <title> <text>      sets the text of the window's edit box
//   tilvorn_desk_tool pointer <x> <y>                   moves the pointer
//   tilvorn_desk_tool repaint <title> <seconds> <ms>    invalidates the window and its controls every
//                                                       <ms> for <seconds>; prints how many times
//   tilvorn_desk_tool hotkeys                           prints "Ctrl+Z held|free" and "Ctrl+X held|free"
//   tilvorn_desk_tool hold-ctrl-z                       holds Ctrl+Z until its window is closed
//   tilvorn_desk_tool watch-input                       prints every mouse button and key event until closed
//   tilvorn_desk_tool describe-box <title> <seconds>    waits for a message box and prints its parts
//   tilvorn_desk_tool press-ok <title>                  presses a message box's OK button
//   tilvorn_desk_tool follow-window <class> <seconds>   prints "watching", waits for a visible window of
//                                                       that class and prints "shown", its text as
//                                                       "line <text>" per line, "rect <left> <top>
//                                                       <right> <bottom>" and "visible 1", then "gone
//                                                       after <ms>" once it is hidden or destroyed;
//                                                       exits 1 ("none" or "still shown") when either
//                                                       takes longer than <seconds>
// Exits 1 when the window asked for does not exist, 2 on a wrong command line.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

constexpr wchar_t HOLDER_TITLE[] = L"Tilvorn test: Ctrl+Z holder";
constexpr wchar_t WATCHER_TITLE[] = L"Tilvorn test: input watcher";
constexpr wchar_t DIALOG_CLASS[] = L"#32770";

std::string Utf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string result(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size, nullptr,
                        nullptr);
    return result;
}

std::wstring TextOf(HWND window) {
    wchar_t text[1024] = {};
    GetWindowTextW(window, text, 1024);
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// The program's own top-level window with this title; message boxes are looked for by FindBox.
HWND FindProgramWindow(const wchar_t* title) {
    for (HWND window = FindWindowExW(nullptr, nullptr, nullptr, title); window;
         window = FindWindowExW(nullptr, window, nullptr, title)) {
        if (ClassOf(window) != DIALOG_CLASS) return window;
    }
    return nullptr;
}

HWND FindBox(const wchar_t* title) {
    return FindWindowW(DIALOG_CLASS, title);
}

template <typename Find>
HWND WaitFor(Find find, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        HWND window = find();
        if (window && IsWindowVisible(window)) return window;
        if (std::chrono::steady_clock::now() >= end) return nullptr;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

int WaitWindow(const wchar_t* title, double seconds) {
    HWND window = WaitFor([&] { return FindProgramWindow(title); }, seconds);
    if (!window) return 1;
    // Wine keeps the X window that shows a top-level window in this property.
    const auto xWindow = reinterpret_cast<UINT_PTR>(GetPropW(window, L"__wine_x11_whole_window"));
    Say(std::to_string(reinterpret_cast<UINT_PTR>(window)) + " " + std::to_string(xWindow));
    return 0;
}

int Rect(const wchar_t* title) {
    HWND window = FindProgramWindow(title);
    if (!window) return 1;
    RECT rect{};
    GetWindowRect(window, &rect);
    Say(std::to_string(rect.left) + " " + std::to_string(rect.top) + " " + std::to_string(rect.right) + " " +
        std::to_string(rect.bottom));
    return 0;
}

int Post(const wchar_t* title, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND window = FindProgramWindow(title);
    if (!window) return 1;
    return PostMessageW(window, message, wParam, lParam) ? 0 : 1;
}

int Repaint(const wchar_t* title, double seconds, int everyMs) {
    HWND window = FindProgramWindow(title);
    if (!window) return 1;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int times = 0;
    while (std::chrono::steady_clock::now() < end && IsWindow(window)) {
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        ++times;
        std::this_thread::sleep_for(std::chrono::milliseconds(everyMs));
    }
    Say("repainted " + std::to_string(times));
    return 0;
}

int SetEditText(const wchar_t* title, const wchar_t* text) {
    HWND window = FindProgramWindow(title);
    HWND edit = window ? FindWindowExW(window, nullptr, L"Edit", nullptr) : nullptr;
    if (!edit) return 1;
    SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    return 0;
}

int Hotkeys() {
    const struct {
        const char* name;
        UINT key;
    } combinations[] = {{"Ctrl+Z", 'Z'}, {"Ctrl+X", 'X'}};
    for (const auto& combination : combinations) {
        const bool free = RegisterHotKey(nullptr, 1, MOD_CONTROL, combination.key);
        if (free) UnregisterHotKey(nullptr, 1);
        Say(std::string(combination.name) + (free ? " free" : " held"));
    }
    return 0;
}

// A hidden window that the scripts close with `close <title>` to end a long-running command.
HWND CreateCommandWindow(const wchar_t* title) {
    return CreateWindowExW(0, L"STATIC", title, WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

void RunUntilClosed(HWND window) {
    MSG message;
    while (IsWindow(window) && GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.hwnd == window && message.message == WM_CLOSE) break;
        DispatchMessageW(&message);
    }
}

int HoldCtrlZ() {
    HWND window = CreateCommandWindow(HOLDER_TITLE);
    if (!RegisterHotKey(window, 1, MOD_CONTROL, 'Z')) {
        Say("refused");
        return 1;
    }
    Say("holding");
    RunUntilClosed(window);
    UnregisterHotKey(window, 1);
    return 0;
}

LRESULT CALLBACK ButtonWatch(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION) {
        const auto* event = reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam);
        const char* what = nullptr;
        switch (wParam) {
            case WM_LBUTTONDOWN:
                what = "left down";
                break;
            case WM_LBUTTONUP:
                what = "left up";
                break;
            case WM_RBUTTONDOWN:
                what = "right down";
                break;
            case WM_RBUTTONUP:
                what = "right up";
                break;
        }
        if (what)
            Say(std::string(what) + " " + std::to_string(event->pt.x) + " " + std::to_string(event->pt.y));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Key presses show that a key reached the system's input, a hotkey's included.
LRESULT CALLBACK KeyWatch(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && (wParam == WM_KEYDOWN || wParam == WM_SYSKEYDOWN)) {
        Say("key down " + std::to_string(reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam)->vkCode));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

int WatchInput() {
    HWND window = CreateCommandWindow(WATCHER_TITLE);
    HHOOK buttons = SetWindowsHookExW(WH_MOUSE_LL, ButtonWatch, GetModuleHandleW(nullptr), 0);
    HHOOK keys = SetWindowsHookExW(WH_KEYBOARD_LL, KeyWatch, GetModuleHandleW(nullptr), 0);
    if (!buttons || !keys) return 1;
    Say("watching");
    RunUntilClosed(window);
    UnhookWindowsHookEx(keys);
    UnhookWindowsHookEx(buttons);
    return 0;
}

// How many pixels of the box's icon are clearly red, as in the error icon and in no other, and how
// many clearly blue, as in the information icon.
struct IconColours {
    int red = 0;
    int blue = 0;
};

IconColours ColoursOf(HWND icon) {
    RECT rect{};
    GetWindowRect(icon, &rect);
    HDC screen = GetDC(nullptr);
    IconColours colours;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            const COLORREF pixel = GetPixel(screen, x, y);
            if (pixel == CLR_INVALID) continue;
            const int r = GetRValue(pixel), g = GetGValue(pixel), b = GetBValue(pixel);
            if (r > 160 && g < 100 && b < 100) ++colours.red;
            if (b > 160 && r < 100) ++colours.blue;
        }
    }
    ReleaseDC(nullptr, screen);
    return colours;
}

int DescribeBox(const wchar_t* title, double seconds) {
    HWND box = WaitFor([&] { return FindBox(title); }, seconds);
    if (!box) return 1;
    HWND owner = GetWindow(box, GW_OWNER);
    Say(std::string("owner ") + (owner ? "present" : "none"));
    std::string buttons = "buttons";
    HWND icon = nullptr;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const std::wstring kind = ClassOf(child);
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE));
        if (_wcsicmp(kind.c_str(), L"Button") == 0 && (style & WS_VISIBLE)) {
            buttons += " " + std::to_string(GetDlgCtrlID(child)) + ":" + Utf8(TextOf(child));
        } else if (_wcsicmp(kind.c_str(), L"Static") == 0 && (style & SS_TYPEMASK) == SS_ICON) {
            icon = child;
        } else if (_wcsicmp(kind.c_str(), L"Static") == 0 && !TextOf(child).empty()) {
            Say("text " + Utf8(TextOf(child)));
        }
    }
    Say(buttons);
    // The box paints its icon shortly after it shows.
    IconColours colours;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (icon && (colours = ColoursOf(icon)).red < 20 && colours.blue < 20 &&
           std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    Say("icon red pixels " + std::to_string(colours.red));
    Say("icon blue pixels " + std::to_string(colours.blue));
    return 0;
}

int PressOk(const wchar_t* title) {
    HWND box = FindBox(title);
    HWND ok = box ? GetDlgItem(box, IDOK) : nullptr;
    if (!ok) return 1;
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(ok));
    return 0;
}

int FollowWindow(const wchar_t* windowClass, double seconds) {
    const auto limit = std::chrono::duration<double>(seconds);
    Say("watching");
    HWND window = WaitFor([&] { return FindWindowW(windowClass, nullptr); }, seconds);
    if (!window) {
        Say("none");
        return 1;
    }
    const auto shown = std::chrono::steady_clock::now();
    Say("shown");
    const std::wstring text = TextOf(window);
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(L"\r\n", start), text.size());
        Say("line " + Utf8(text.substr(start, end - start)));
        start = end + 2;
    }
    RECT rect{};
    GetWindowRect(window, &rect);
    Say("rect " + std::to_string(rect.left) + " " + std::to_string(rect.top) + " " +
        std::to_string(rect.right) + " " + std::to_string(rect.bottom));
    Say(std::string("visible ") + (IsWindowVisible(window) ? "1" : "0"));
    while (IsWindow(window) && IsWindowVisible(window)) {
        if (std::chrono::steady_clock::now() - shown > limit) {
            Say("still shown");
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const auto lasted =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - shown);
    Say("gone after " + std::to_string(lasted.count()));
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command == L"wait-window" && argc == 4) return WaitWindow(argv[2], _wtof(argv[3]));
    if (command == L"rect" && argc == 3) return Rect(argv[2]);
    if (command == L"close" && argc == 3) return Post(argv[2], WM_CLOSE, 0, 0);
    if (command == L"post-hotkey" && argc == 4) {
        return Post(argv[2], WM_HOTKEY, static_cast<WPARAM>(_wtoi(argv[3])), MAKELPARAM(MOD_CONTROL, 'Z'));
    }
    if (command == L"repaint" && argc == 5) return Repaint(argv[2], _wtof(argv[3]), _wtoi(argv[4]));
    if (command == L"set-edit-text" && argc == 4) return SetEditText(argv[2], argv[3]);
    if (command == L"pointer" && argc == 4) return SetCursorPos(_wtoi(argv[2]), _wtoi(argv[3])) ? 0 : 1;
    if (command == L"hotkeys" && argc == 2) return Hotkeys();
    if (command == L"hold-ctrl-z" && argc == 2) return HoldCtrlZ();
    if (command == L"watch-input" && argc == 2) return WatchInput();
    if (command == L"describe-box" && argc == 4) return DescribeBox(argv[2], _wtof(argv[3]));
    if (command == L"press-ok" && argc == 3) return PressOk(argv[2]);
    if (command == L"follow-window" && argc == 4) return FollowWindow(argv[2], _wtof(argv[3]));
    std::fprintf(stderr, "unknown command; see the comment at the top of desk_tool.cpp\n");
    return 2;
}
