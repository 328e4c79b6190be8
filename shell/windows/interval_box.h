#pragma once

#include <windows.h>

#include "window_design.h"

// The interval box 编辑框1: a standard edit control that admits only digits and the minus sign as
// typed characters, holds at most INTERVAL_BOX_LIMIT characters and starts with "400", the caret
// before the "4".

// Sets the limit, the filter and the caret of a freshly created edit control.
void PrepareIntervalBox(HWND edit);
