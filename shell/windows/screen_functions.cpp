#include "screen_functions.h"

#include "system_libraries.h"

namespace {

// The cast passes through void (*)(), the generic function pointer type, from the looked-up
// address to the function's own type.
template <typename Function>
Function Bind(const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(BindSystemFunction(name)));
}

}  // namespace

HDC ScreenGetDC(HWND window) {
    static const auto getDC = Bind<decltype(&GetDC)>("GetDC");
    return getDC(window);
}

int ScreenReleaseDC(HWND window, HDC context) {
    static const auto releaseDC = Bind<decltype(&ReleaseDC)>("ReleaseDC");
    return releaseDC(window, context);
}

COLORREF ScreenGetPixel(HDC context, int x, int y) {
    static const auto getPixel = Bind<decltype(&GetPixel)>("GetPixel");
    return getPixel(context, x, y);
}

BOOL ScreenBitBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                  DWORD operation) {
    static const auto bitBlt = Bind<decltype(&BitBlt)>("BitBlt");
    return bitBlt(target, x, y, width, height, source, sourceX, sourceY, operation);
}

BOOL ScreenGdiFlush() {
    static const auto gdiFlush = Bind<decltype(&GdiFlush)>("GdiFlush");
    return gdiFlush();
}

HDC ScreenCreateCompatibleDC(HDC context) {
    static const auto createCompatibleDC = Bind<decltype(&CreateCompatibleDC)>("CreateCompatibleDC");
    return createCompatibleDC(context);
}

BOOL ScreenDeleteDC(HDC context) {
    static const auto deleteDC = Bind<decltype(&DeleteDC)>("DeleteDC");
    return deleteDC(context);
}

HBITMAP ScreenCreateDIBSection(HDC context, const BITMAPINFO* info, UINT usage, void** bits) {
    static const auto createDIBSection = Bind<decltype(&CreateDIBSection)>("CreateDIBSection");
    return createDIBSection(context, info, usage, bits, nullptr, 0);
}

HGDIOBJ ScreenSelectObject(HDC context, HGDIOBJ object) {
    static const auto selectObject = Bind<decltype(&SelectObject)>("SelectObject");
    return selectObject(context, object);
}

BOOL ScreenDeleteObject(HGDIOBJ object) {
    static const auto deleteObject = Bind<decltype(&DeleteObject)>("DeleteObject");
    return deleteObject(object);
}
