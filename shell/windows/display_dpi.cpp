#include "display_dpi.h"

#include <shellscalingapi.h>

namespace {

// The cast passes through void (*)(), the generic function pointer type, from the looked-up
// address to the function's own type.
template <typename Function>
Function Lookup(HMODULE module, const char* name) {
    if (!module) return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// The program imports user32, so it is loaded already and no search happens.
template <typename Function>
Function FromUser32(const char* name) {
    return Lookup<Function>(GetModuleHandleW(L"user32.dll"), name);
}

// shcore.dll comes from the system folder only, never from beside the program. It stays loaded
// for the rest of the process, which keeps using the function.
decltype(&GetDpiForMonitor) MonitorDpiFunction() {
    static const auto function = Lookup<decltype(&GetDpiForMonitor)>(
        LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32), "GetDpiForMonitor");
    return function;
}

UINT MonitorDpi(HMONITOR monitor) {
    const auto getDpiForMonitor = MonitorDpiFunction();
    UINT x = 0;
    UINT y = 0;
    if (monitor && getDpiForMonitor && SUCCEEDED(getDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &x, &y)) &&
        x > 0) {
        return x;
    }
    return ScreenDpi();
}

}  // namespace

UINT DisplayDpiAt(POINT point) {
    return MonitorDpi(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST));
}

UINT WindowDpi(HWND window) {
    static const auto getDpiForWindow = FromUser32<decltype(&GetDpiForWindow)>("GetDpiForWindow");
    if (getDpiForWindow) {
        if (const UINT dpi = getDpiForWindow(window); dpi > 0) return dpi;
    }
    return MonitorDpi(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
}

UINT ScreenDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
    if (screen) ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

int SystemMetricAt(int index, UINT dpi) {
    static const auto getSystemMetricsForDpi =
        FromUser32<decltype(&GetSystemMetricsForDpi)>("GetSystemMetricsForDpi");
    return getSystemMetricsForDpi ? getSystemMetricsForDpi(index, dpi) : GetSystemMetrics(index);
}

int ScaledForDpi(int length, UINT dpi) {
    return MulDiv(length, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
}
