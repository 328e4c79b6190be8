#pragma once

#include <windows.h>

#include <cstdint>

// A drawn text label: the button face behind black text in the label's font, clipped to the label,
// left-aligned. It never takes the keyboard focus. A label can also be a receiver: sent
// FEEDBACK_MESSAGE, it raises its feedback event with (wParam, lParam) before the send returns.

inline constexpr wchar_t LABEL_CLASS[] = L"TilvornLabel";

// Label style: the text wraps at word boundaries from the top, honouring its line breaks. Without
// it, the text is one line, centred vertically.
inline constexpr DWORD LABEL_WRAPS_WORDS = 0x0001;

using LabelFeedback = void (*)(int32_t first, int32_t second);

bool RegisterLabelClass(HINSTANCE instance);

// Binds the handler of the label's feedback event; null unbinds it.
void BindLabelFeedback(HWND label, LabelFeedback handler);
