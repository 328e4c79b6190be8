#include "note_window.h"

#include "display_dpi.h"
#include "gui_font.h"
#include "note_layout.h"
#include "window_class_registration.h"
#include "window_text.h"

namespace {

constexpr DWORD NOTE_STYLE = WS_POPUP | WS_BORDER;
constexpr DWORD NOTE_EX_STYLE = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
constexpr UINT TEXT_FORMAT = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX;
constexpr UINT_PTR END_TIMER = 1;

// The one note of the process while it is shown.
struct NoteRecord {
    HWND window = nullptr;
    HFONT font = nullptr;  // the GUI font at `dpi`, released with the window
    UINT dpi = USER_DEFAULT_SCREEN_DPI;
};

NoteRecord note;

// The text's rectangle inside the client area.
RECT TextArea(HWND window) {
    RECT area{};
    GetClientRect(window, &area);
    const int padding = ScaledForDpi(NOTE_PADDING, note.dpi);
    InflateRect(&area, -padding, -padding);
    return area;
}

void OnPaint(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
    SetBkMode(dc, TRANSPARENT);
    const HGDIOBJ before = SelectObject(dc, note.font);
    const std::wstring text = WindowText(window);
    RECT area = TextArea(window);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, TEXT_FORMAT);
    SelectObject(dc, before);
    EndPaint(window, &paint);
}

LRESULT CALLBACK NoteProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;  // a click on the note leaves the focus where it is
        case WM_PAINT:
            OnPaint(window);
            return 0;
        case WM_TIMER:
            if (wParam != END_TIMER) break;
            DestroyWindow(window);
            return 0;
        case WM_NCDESTROY:
            ReleaseGuiFont(note.font);
            note = {};
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

bool RegisterNoteClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.lpfnWndProc = NoteProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_INFOBK + 1);
    windowClass.lpszClassName = NOTE_WINDOW_CLASS;
    return RegisterWindowClassOnce(windowClass);
}

// The outer size that holds `text` in the note's font, no wider than `workArea`.
SIZE OuterSizeFor(const wchar_t* text, const RECT& workArea) {
    RECT frame{};
    AdjustWindowRectEx(&frame, NOTE_STYLE, FALSE, NOTE_EX_STYLE);
    const int padding = ScaledForDpi(NOTE_PADDING, note.dpi);
    const int around = 2 * padding + (frame.right - frame.left);
    RECT textArea{0, 0, workArea.right - workArea.left - around, 0};
    HDC screen = GetDC(nullptr);
    const HGDIOBJ before = SelectObject(screen, note.font);
    DrawTextW(screen, text, -1, &textArea, TEXT_FORMAT | DT_CALCRECT);
    SelectObject(screen, before);
    ReleaseDC(nullptr, screen);
    return {textArea.right - textArea.left + around,
            textArea.bottom - textArea.top + 2 * padding + (frame.bottom - frame.top)};
}

}  // namespace

void ShowNoteWindow(const wchar_t* text) {
    POINT pointer{};
    GetCursorPos(&pointer);  // where it fails, the note goes to the primary monitor's corner
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    if (!GetMonitorInfoW(MonitorFromPoint(pointer, MONITOR_DEFAULTTONEAREST), &monitor)) {
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &monitor.rcWork, 0);
    }
    const UINT dpi = DisplayDpiAt(pointer);

    const HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!note.window) {
        if (!RegisterNoteClass(instance)) return;
        note.window = CreateWindowExW(NOTE_EX_STYLE, NOTE_WINDOW_CLASS, text, NOTE_STYLE, 0, 0, 0, 0, nullptr,
                                      nullptr, instance, nullptr);
        if (!note.window) return;
    } else {
        SetWindowTextW(note.window, text);
    }
    if (!note.font || dpi != note.dpi) {
        ReleaseGuiFont(note.font);
        note.font = GuiFontAt(dpi);
        note.dpi = dpi;
    }

    const RECT& work = monitor.rcWork;
    const SIZE size = OuterSizeFor(text, work);
    const ScreenRect place = NoteRect({pointer.x, pointer.y}, size.cx, size.cy,
                                      {work.left, work.top, work.right - work.left, work.bottom - work.top},
                                      static_cast<double>(dpi) / USER_DEFAULT_SCREEN_DPI);
    SetWindowPos(note.window, HWND_TOPMOST, place.left, place.top, place.width, place.height, SWP_NOACTIVATE);
    InvalidateRect(note.window, nullptr, TRUE);
    ShowWindow(note.window, SW_SHOWNOACTIVATE);
    // A timer set again under its identifier starts its time again.
    SetTimer(note.window, END_TIMER, NOTE_SHOWN_MS, nullptr);
}
