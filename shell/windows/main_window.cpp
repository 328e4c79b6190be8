#include "main_window.h"

#include <array>

#include "control_layout.h"
#include "home_page_address.h"
#include "hyperlink_box.h"
#include "interval_box.h"
#include "label_control.h"
#include "picture_box.h"
#include "planned_mode_item.h"
#include "resource_ids.h"
#include "window_class_registration.h"
#include "window_position.h"
#include "window_text.h"

namespace {

constexpr wchar_t MAIN_WINDOW_CLASS[] = L"TilvornMainWindow";
constexpr int MAIN_WINDOW_WIDTH = 371;
constexpr int MAIN_WINDOW_HEIGHT = 242;
constexpr DWORD MAIN_WINDOW_STYLE = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

// The one main window of the process and what it keeps while it exists.
struct MainWindowRecord {
    HWND window = nullptr;
    HFONT font = nullptr;
    HWND focusAtDeactivation = nullptr;
    MainWindowEvents events;
};

MainWindowRecord mainWindow;

const wchar_t* ClassOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label:
            return LABEL_CLASS;
        case ControlKind::EditBox:
            return L"EDIT";
        case ControlKind::PictureBox:
            return PICTURE_BOX_CLASS;
        case ControlKind::HyperlinkBox:
            return HYPERLINK_BOX_CLASS;
    }
    return nullptr;
}

// The first visible, enabled tab stop in tab order.
HWND FirstTabStop(HWND window) {
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE));
        if ((style & (WS_TABSTOP | WS_VISIBLE | WS_DISABLED)) == (WS_TABSTOP | WS_VISIBLE)) return child;
    }
    return nullptr;
}

void OnActivate(HWND window, WPARAM state) {
    // Remember which control had the focus, to give it back when the window is activated again.
    if (LOWORD(state) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(window, focus)) mainWindow.focusAtDeactivation = focus;
    }
}

void OnSetFocus(HWND window) {
    HWND target = mainWindow.focusAtDeactivation;
    if (!target || !IsChild(window, target) || !IsWindowVisible(target) || !IsWindowEnabled(target)) {
        target = FirstTabStop(window);
    }
    if (target) SetFocus(target);
}

// The edit box draws black on white whatever the system's window colours are.
LRESULT OnEditColour(HDC dc) {
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, RGB(255, 255, 255));
    return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
}

void OnDestroy() {
    if (mainWindow.events.destroying) mainWindow.events.destroying();
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NCCREATE:
            // The handle is known from here on, while the window is still being created.
            mainWindow.window = window;
            break;
        case WM_ACTIVATE:
            OnActivate(window, wParam);
            break;  // DefWindowProc gives the window the focus, which OnSetFocus passes on
        case WM_SETFOCUS:
            OnSetFocus(window);
            return 0;
        case WM_CTLCOLOREDIT:
            return OnEditColour(reinterpret_cast<HDC>(wParam));
        case WM_SYSCOMMAND:
            if (OnPlannedModeCommand(window, wParam)) return 0;
            break;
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

bool RegisterWindowClasses(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.lpfnWndProc = MainWindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = MAIN_WINDOW_CLASS;
    return RegisterWindowClassOnce(windowClass) && RegisterLabelClass(instance) &&
           RegisterPictureBoxClass(instance) && RegisterHyperlinkBoxClass(instance);
}

void SetIcons(HWND window, HINSTANCE instance) {
    for (const auto& [which, side] : {std::pair{ICON_BIG, 32}, std::pair{ICON_SMALL, 16}}) {
        const HANDLE icon =
            LoadImageW(instance, MAKEINTRESOURCEW(DEFAULT_ICON), IMAGE_ICON, side, side, LR_SHARED);
        SendMessageW(window, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
    }
}

// Creates the window hidden at its centred place, with its icons, font and topmost placement.
HWND CreateMainWindow(HINSTANCE instance) {
    const WindowPlace place = CentredWindowPlace(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                                                 MAIN_WINDOW_WIDTH, MAIN_WINDOW_HEIGHT);
    HWND window =
        CreateWindowExW(0, MAIN_WINDOW_CLASS, WideText(MAIN_WINDOW_TITLE), MAIN_WINDOW_STYLE, place.x, place.y,
                        MAIN_WINDOW_WIDTH, MAIN_WINDOW_HEIGHT, nullptr, nullptr, instance, nullptr);
    if (!window) return nullptr;

    // The system may adjust a new window's size (to fit its title bar, say); the size is fixed.
    RECT outer;
    GetWindowRect(window, &outer);
    if (outer.right - outer.left != MAIN_WINDOW_WIDTH || outer.bottom - outer.top != MAIN_WINDOW_HEIGHT) {
        MoveWindow(window, place.x, place.y, MAIN_WINDOW_WIDTH, MAIN_WINDOW_HEIGHT, FALSE);
    }
    SetIcons(window, instance);
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return window;
}

// What a control needs beyond its row; false when it cannot have it.
bool PrepareControl(const ControlRow& row, HWND control, HINSTANCE instance) {
    switch (row.kind) {
        case ControlKind::EditBox:
            PrepareIntervalBox(control);
            return true;
        case ControlKind::PictureBox: {
            const HANDLE picture =
                LoadImageW(instance, MAKEINTRESOURCEW(BOARD_PICTURE), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR);
            if (!picture) return false;
            SetPictureBoxBitmap(control, static_cast<HBITMAP>(picture));
            return true;
        }
        case ControlKind::HyperlinkBox:
            SetHyperlinkTarget(control, HOME_PAGE_ADDRESS);
            return true;
        case ControlKind::Label:
            if (row.id == LABEL_1_ID) BindLabelFeedback(control, mainWindow.events.label1Feedback);
            return true;
    }
    return false;
}

// Creates the controls in their z-order, topmost first, and then shows them all without
// activating anything.
bool CreateControls(HWND window, HINSTANCE instance) {
    std::array<HWND, MAIN_WINDOW_CONTROL_COUNT> controls{};
    HWND above = HWND_TOP;
    for (size_t i = 0; i < MAIN_WINDOW_CONTROLS.size(); ++i) {
        const ControlRow& row = MAIN_WINDOW_CONTROLS[i];
        controls[i] =
            CreateWindowExW(row.exStyle, ClassOf(row.kind), row.text, WS_CHILD | WS_CLIPSIBLINGS | row.style,
                            row.left, row.top, row.width, row.height, window,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(row.id)), instance, nullptr);
        if (!controls[i]) return false;
        SendMessageW(controls[i], WM_SETFONT, reinterpret_cast<WPARAM>(mainWindow.font), FALSE);
        if (!PrepareControl(row, controls[i], instance)) return false;
        SetWindowPos(controls[i], above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        above = controls[i];
    }
    for (HWND control : controls) ShowWindow(control, SW_SHOWNA);
    return true;
}

}  // namespace

bool LoadMainWindow(HINSTANCE instance, const MainWindowEvents& events) {
    if (mainWindow.window || !RegisterWindowClasses(instance)) return false;
    mainWindow.events = events;
    if (!CreateMainWindow(instance)) {
        mainWindow = {};
        return false;
    }
    if (!CreateControls(mainWindow.window, instance)) {
        // Not a window the program can use: it goes without its events.
        mainWindow.events = {};
        DestroyWindow(mainWindow.window);
        return false;
    }
    if (mainWindow.events.created) mainWindow.events.created();
    // The created handler may have closed the window.
    if (mainWindow.window) ShowWindow(mainWindow.window, SW_SHOW);
    return true;
}

HWND MainWindowHandle() {
    return mainWindow.window;
}

HWND FeedbackReceiverHandle() {
    return mainWindow.window ? GetDlgItem(mainWindow.window, LABEL_1_ID) : nullptr;
}

std::wstring IntervalBoxText() {
    return mainWindow.window ? WindowText(GetDlgItem(mainWindow.window, EDIT_BOX_1_ID)) : std::wstring();
}

bool OfferToWindowKeyboard(MSG& message) {
    HWND window = mainWindow.window;
    if (!window || (message.hwnd != window && !IsChild(window, message.hwnd))) return false;
    // The controls have no keyboard handling of their own. The main window's takes the strokes of
    // Esc and F1, which mean nothing here, so that no control's default key handling acts on them.
    const bool keyStroke = message.message == WM_KEYDOWN || message.message == WM_KEYUP;
    return keyStroke && (message.wParam == VK_ESCAPE || message.wParam == VK_F1);
}
