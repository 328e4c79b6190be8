#include "picture_box.h"

#include "window_class_registration.h"

namespace {

constexpr int BITMAP_SLOT = 0;

HBITMAP BitmapOf(HWND box) {
    return reinterpret_cast<HBITMAP>(GetWindowLongPtrW(box, BITMAP_SLOT));
}

void OnPaint(HWND box) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(box, &paint);
    RECT interior;
    GetClientRect(box, &interior);
    FillRect(dc, &interior, GetSysColorBrush(COLOR_BTNFACE));
    if (HBITMAP bitmap = BitmapOf(box)) {
        BITMAP size;
        GetObjectW(bitmap, sizeof(size), &size);
        HDC source = CreateCompatibleDC(dc);
        const HGDIOBJ old = SelectObject(source, bitmap);
        // The paint DC is clipped to the interior, which cuts off what lies beyond it.
        BitBlt(dc, 0, 0, size.bmWidth, size.bmHeight, source, 0, 0, SRCCOPY);
        SelectObject(source, old);
        DeleteDC(source);
    }
    EndPaint(box, &paint);
}

LRESULT CALLBACK PictureBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            OnPaint(box);
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the painting fills the whole interior
        case WM_NCDESTROY:
            if (HBITMAP bitmap = BitmapOf(box)) DeleteObject(bitmap);
            break;
    }
    return DefWindowProcW(box, message, wParam, lParam);
}

}  // namespace

bool RegisterPictureBoxClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.lpfnWndProc = PictureBoxProc;
    windowClass.cbWndExtra = sizeof(LONG_PTR);
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = PICTURE_BOX_CLASS;
    return RegisterWindowClassOnce(windowClass);
}

void SetPictureBoxBitmap(HWND box, HBITMAP bitmap) {
    if (HBITMAP old = BitmapOf(box)) DeleteObject(old);
    SetWindowLongPtrW(box, BITMAP_SLOT, reinterpret_cast<LONG_PTR>(bitmap));
    InvalidateRect(box, nullptr, TRUE);
}
