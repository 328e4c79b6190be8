#pragma once

#include <windows.h>

// Registers a window class unless the module already has one of that name, so that a window can
// be created again after an earlier one of its class was destroyed. Fills in cbSize.
bool RegisterWindowClassOnce(WNDCLASSEXW windowClass);
