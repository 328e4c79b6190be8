#include "main_window.h"

#include <array>

#include "bitmap_scaling.h"
#include "control_layout.h"
#include "display_dpi.h"
#include "gui_font.h"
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
constexpr DWORD MAIN_WINDOW_STYLE = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

// The one main window of the process and what it keeps while it exists.
struct MainWindowRecord {
    HWND window = nullptr;
    HINSTANCE instance = nullptr;        // the module that holds the icon and the board picture
    UINT dpi = USER_DEFAULT_SCREEN_DPI;  // the DPI the window is laid out for
    HFONT font = nullptr;                // what WM_SETFONT gave the window
    HFONT guiFont = nullptr;             // the GUI font at the window's DPI, released with the window
    HICON bigIcon = nullptr;             // loaded for the window's DPI and destroyed with the window
    HICON smallIcon = nullptr;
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

SIZE WindowSizeAt(UINT dpi) {
    return {ScaledForDpi(MAIN_WINDOW_WIDTH, dpi), ScaledForDpi(MAIN_WINDOW_HEIGHT, dpi)};
}

// The icon's images at the sizes that `dpi` asks for, replacing (and destroying) those before.
void SetIcons(HWND window, UINT dpi) {
    const struct {
        WPARAM which;
        int metric;
        HICON& kept;
    } icons[] = {{ICON_BIG, SM_CXICON, mainWindow.bigIcon}, {ICON_SMALL, SM_CXSMICON, mainWindow.smallIcon}};
    for (const auto& icon : icons) {
        const int side = SystemMetricAt(icon.metric, dpi);
        // Not LR_SHARED: a shared load may hand back an image of another size that was loaded first.
        const auto loaded = static_cast<HICON>(
            LoadImageW(mainWindow.instance, MAKEINTRESOURCEW(DEFAULT_ICON), IMAGE_ICON, side, side, 0));
        SendMessageW(window, WM_SETICON, icon.which, reinterpret_cast<LPARAM>(loaded));
        if (icon.kept) DestroyIcon(icon.kept);
        icon.kept = loaded;
    }
}

// The GUI font at `dpi` for the window and whatever controls it has; the font before is released
// once none of them uses it.
void SetGuiFont(HWND window, UINT dpi) {
    const HFONT previous = mainWindow.guiFont;
    mainWindow.guiFont = GuiFontAt(dpi);
    const auto font = reinterpret_cast<WPARAM>(mainWindow.guiFont);
    SendMessageW(window, WM_SETFONT, font, FALSE);
    for (HWND control = GetWindow(window, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        SendMessageW(control, WM_SETFONT, font, TRUE);
    }
    ReleaseGuiFont(previous);
}

// The board picture as the resources hold it at 96 DPI, and at any other DPI a copy scaled once.
HBITMAP BoardPictureAt(UINT dpi) {
    const auto picture = static_cast<HBITMAP>(LoadImageW(mainWindow.instance, MAKEINTRESOURCEW(BOARD_PICTURE),
                                                         IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
    if (!picture || dpi == USER_DEFAULT_SCREEN_DPI) return picture;
    BITMAP size{};
    GetObjectW(picture, sizeof(size), &size);
    const HBITMAP scaled =
        ScaledBitmap(picture, ScaledForDpi(size.bmWidth, dpi), ScaledForDpi(size.bmHeight, dpi));
    if (!scaled) return picture;
    DeleteObject(picture);
    return scaled;
}

// Lays the whole window out again for a DPI that the system says it has changed to, placed by the
// left and top of the system's suggested rectangle; the size is the window's own at that DPI.
void OnDpiChanged(HWND window, UINT dpi, const RECT& suggested) {
    mainWindow.dpi = dpi;
    SetIcons(window, dpi);
    SetGuiFont(window, dpi);
    for (const ControlDesign& design : MAIN_WINDOW_DESIGN) {
        const RECT place = ControlPlaceAt(design, dpi);
        SetWindowPos(GetDlgItem(window, design.id), nullptr, place.left, place.top, place.right - place.left,
                     place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (const HBITMAP picture = BoardPictureAt(dpi)) {
        SetPictureBoxBitmap(GetDlgItem(window, PICTURE_BOX_1_ID), picture);
    }
    const SIZE size = WindowSizeAt(dpi);
    SetWindowPos(window, nullptr, suggested.left, suggested.top, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

// After the window and its controls are gone, what it owned goes too.
void ReleaseWindowResources() {
    ReleaseGuiFont(mainWindow.guiFont);
    for (HICON icon : {mainWindow.bigIcon, mainWindow.smallIcon}) {
        if (icon) DestroyIcon(icon);
    }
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
        case WM_DPICHANGED:
            OnDpiChanged(window, LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_DESTROY:
            OnDestroy();
            return 0;
        case WM_NCDESTROY: {
            const LRESULT result = DefWindowProcW(window, message, wParam, lParam);
            ReleaseWindowResources();
            mainWindow = {};
            return result;
        }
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

WindowPlace CentredPlaceOf(SIZE size) {
    return CentredWindowPlace(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), size.cx, size.cy);
}

// Creates the window hidden at its centred place, with its icons, font and topmost placement, all
// at the window's DPI.
HWND CreateMainWindow(HINSTANCE instance) {
    // The window opens on the primary monitor, which holds the screen's origin.
    const SIZE planned = WindowSizeAt(DisplayDpiAt({0, 0}));
    const WindowPlace plannedPlace = CentredPlaceOf(planned);
    HWND window =
        CreateWindowExW(0, MAIN_WINDOW_CLASS, WideText(MAIN_WINDOW_TITLE), MAIN_WINDOW_STYLE, plannedPlace.x,
                        plannedPlace.y, planned.cx, planned.cy, nullptr, nullptr, instance, nullptr);
    if (!window) return nullptr;

    // The system may adjust a new window's size (to fit its title bar, say); the size is fixed, for
    // the DPI the window has now that it exists.
    mainWindow.instance = instance;
    mainWindow.dpi = WindowDpi(window);
    const SIZE size = WindowSizeAt(mainWindow.dpi);
    const WindowPlace place = CentredPlaceOf(size);
    RECT outer;
    GetWindowRect(window, &outer);
    if (outer.left != place.x || outer.top != place.y || outer.right - outer.left != size.cx ||
        outer.bottom - outer.top != size.cy) {
        MoveWindow(window, place.x, place.y, size.cx, size.cy, FALSE);
    }
    SetIcons(window, mainWindow.dpi);
    SetGuiFont(window, mainWindow.dpi);
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return window;
}

// What a control needs beyond its design and styles; false when it cannot have it.
bool PrepareControl(const ControlDesign& design, HWND control) {
    switch (design.kind) {
        case ControlKind::EditBox:
            PrepareIntervalBox(control);
            return true;
        case ControlKind::PictureBox: {
            const HBITMAP picture = BoardPictureAt(mainWindow.dpi);
            if (!picture) return false;
            SetPictureBoxBitmap(control, picture);
            return true;
        }
        case ControlKind::HyperlinkBox:
            SetHyperlinkTarget(control, WideText(HOME_PAGE_ADDRESS));
            return true;
        case ControlKind::Label:
            if (design.id == LABEL_1_ID) BindLabelFeedback(control, mainWindow.events.label1Feedback);
            return true;
    }
    return false;
}

// Creates the controls in their z-order, topmost first, and then shows them all without
// activating anything.
bool CreateControls(HWND window, HINSTANCE instance) {
    std::array<HWND, MAIN_WINDOW_CONTROL_COUNT> controls{};
    HWND above = HWND_TOP;
    for (size_t i = 0; i < MAIN_WINDOW_DESIGN.size(); ++i) {
        const ControlDesign& design = MAIN_WINDOW_DESIGN[i];
        const ControlStyles styles = StylesOf(design);
        const RECT place = ControlPlaceAt(design, mainWindow.dpi);
        controls[i] =
            CreateWindowExW(styles.exStyle, ClassOf(design.kind), WideText(design.text),
                            WS_CHILD | WS_CLIPSIBLINGS | styles.style, place.left, place.top,
                            place.right - place.left, place.bottom - place.top, window,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(design.id)), instance, nullptr);
        if (!controls[i]) return false;
        SendMessageW(controls[i], WM_SETFONT, reinterpret_cast<WPARAM>(mainWindow.font), FALSE);
        if (!PrepareControl(design, controls[i])) return false;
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
