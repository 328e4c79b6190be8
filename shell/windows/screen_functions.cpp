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
