#include "fatal_error.h"

#include <windows.h>

namespace {

[[noreturn]] void EndAfterBox(const std::wstring& message, UINT icon, int exitCode) {
    MessageBoxW(nullptr, message.c_str(), L"Tilvorn", MB_OK | icon);
    ExitProcess(static_cast<UINT>(exitCode));
}

}  // namespace

void EndWithFatalError(const std::wstring& message, int exitCode) {
    EndAfterBox(message, MB_ICONERROR, exitCode);
}

void EndWithInformation(const std::wstring& message) {
    EndAfterBox(message, MB_ICONINFORMATION, 0);
}
