#include "fatal_error.h"

#include <windows.h>

void EndWithFatalError(const std::wstring& message, int exitCode) {
    MessageBoxW(nullptr, message.c_str(), L"Tilvorn", MB_OK | MB_ICONERROR);
    ExitProcess(static_cast<UINT>(exitCode));
}
