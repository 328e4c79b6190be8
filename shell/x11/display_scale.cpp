#include "display_scale.h"

#include <X11/Xresource.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

std::optional<double> XftDpi(const std::string& resources) {
    XrmInitialize();
    XrmDatabase database = XrmGetStringDatabase(resources.c_str());
    if (!database) return std::nullopt;
    char* type = nullptr;
    XrmValue value{};
    std::optional<double> dpi;
    if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr) {
        char* end = nullptr;
        const double number = std::strtod(value.addr, &end);
        if (end != value.addr && std::isfinite(number) && number > 0) dpi = number;
    }
    XrmDestroyDatabase(database);
    return dpi;
}

double CommonDpiOfSize(int pixels, int millimetres) {
    if (pixels <= 0 || millimetres <= 0) return 96.0;
    const double measured = pixels * 25.4 / millimetres;
    const double steps = std::round(measured / 24.0);
    return std::max(4.0, steps) * 24.0;
}
