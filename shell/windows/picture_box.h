#pragma once

#include <windows.h>

// A bordered box that shows a bitmap at its natural size from the top-left corner of its interior,
// clipped to the interior, on the button face.

inline constexpr wchar_t PICTURE_BOX_CLASS[] = L"TilvornPictureBox";

bool RegisterPictureBoxClass(HINSTANCE instance);

// Gives the box its picture; the box owns the bitmap from here on and deletes it with itself.
void SetPictureBoxBitmap(HWND box, HBITMAP bitmap);
