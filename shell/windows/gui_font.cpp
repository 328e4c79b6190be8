#include "gui_font.h"

#include "display_dpi.h"

namespace {

HFONT StockGuiFont() {
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

}  // namespace

HFONT GuiFontAt(UINT dpi) {
    LOGFONTW font{};
    if (!GetObjectW(StockGuiFont(), sizeof(font), &font)) return StockGuiFont();
    // Rounding to the nearest would not do: Wine's stock font at 144 DPI is -17 pixels, -16.5
    // rounded away from zero, and in it 标签5's second line wraps and its last line falls off.
    const int at96 = MulDiv(font.lfHeight, USER_DEFAULT_SCREEN_DPI, static_cast<int>(ScreenDpi()));
    const int height = at96 * static_cast<int>(dpi) / USER_DEFAULT_SCREEN_DPI;
    if (height == font.lfHeight) return StockGuiFont();
    font.lfHeight = height;
    // Without a font of its own the window still writes, if at another size.
    const HFONT scaled = CreateFontIndirectW(&font);
    return scaled ? scaled : StockGuiFont();
}

void ReleaseGuiFont(HFONT font) {
    if (font && font != StockGuiFont()) DeleteObject(font);
}
