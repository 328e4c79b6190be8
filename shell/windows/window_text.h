#pragma once

#include <windows.h>

#include <string>

// A window's text as it is at the moment of the call, possibly empty.
std::wstring WindowText(HWND window);
