#pragma once

#include <windows.h>

// A borderless link: its text centred on one line over the button face, blue, red while the
// pointer is over it, dark red after a successful open while the pointer is elsewhere. A press of
// the left button opens its web address. It shows the hand cursor and never takes the focus.

inline constexpr wchar_t HYPERLINK_BOX_CLASS[] = L"TilvornHyperlinkBox";

bool RegisterHyperlinkBoxClass(HINSTANCE instance);

// The address that a click opens; the string must outlive the box.
void SetHyperlinkTarget(HWND box, const wchar_t* address);
