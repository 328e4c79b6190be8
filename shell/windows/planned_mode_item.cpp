#include "planned_mode_item.h"

#include "control_layout.h"

bool AddPlannedModeItem(HWND window, bool checked) {
    HMENU menu = window ? GetSystemMenu(window, FALSE) : nullptr;
    return menu && AppendMenuW(menu, MF_SEPARATOR, 0, nullptr) &&
           AppendMenuW(menu, MF_STRING | (checked ? MF_CHECKED : MF_UNCHECKED), PLANNED_MODE_COMMAND,
                       WideText(PLANNED_MODE_TEXT));
}

bool IsPlannedModeChecked(HWND window) {
    HMENU menu = window ? GetSystemMenu(window, FALSE) : nullptr;
    if (!menu) return false;
    const UINT state = GetMenuState(menu, PLANNED_MODE_COMMAND, MF_BYCOMMAND);
    return state != static_cast<UINT>(-1) && (state & MF_CHECKED) != 0;
}

bool OnPlannedModeCommand(HWND window, WPARAM command) {
    if ((command & 0xFFF0) != PLANNED_MODE_COMMAND) return false;
    CheckMenuItem(GetSystemMenu(window, FALSE), PLANNED_MODE_COMMAND,
                  MF_BYCOMMAND | (IsPlannedModeChecked(window) ? MF_UNCHECKED : MF_CHECKED));
    return true;
}
