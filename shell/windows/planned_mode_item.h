#pragma once

#include <windows.h>

// 全清模式（规划点击顺序）: a checkable item at the end of the main window's system menu, after a
// separator of its own. Checked, a start clears the board by a planned order of clicks instead of
// the column sweep. Everything here runs on the window thread.

// The item's command. The system keeps the low four bits of a system command for itself, and its
// own commands start at 0xF000.
inline constexpr UINT PLANNED_MODE_COMMAND = 0x0010;

// Appends the separator and the item, checked or not. False when the window has no system menu or
// the menu refuses the item.
bool AddPlannedModeItem(HWND window, bool checked);

// Whether the item shows its check mark; false when the window has none.
bool IsPlannedModeChecked(HWND window);

// WM_SYSCOMMAND: the item's command turns the mode over, with its check mark. True when `command`
// was the item's, which then needs no further handling.
bool OnPlannedModeCommand(HWND window, WPARAM command);
