#include "web_address_opening.h"

#include <windows.h>
// shellapi.h and shlwapi.h build on the types from windows.h.
#include <shellapi.h>
#include <shlwapi.h>

#include <string>

#include "command_line_quoting.h"

namespace {

bool OpenThroughShell(const wchar_t* address) {
    const auto result =
        reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", address, nullptr, nullptr, SW_SHOW));
    return result > 32;
}

// The program that opens ".htm" documents, empty when none is registered.
std::wstring RegisteredBrowser() {
    DWORD length = 0;
    if (AssocQueryStringW(ASSOCF_NONE, ASSOCSTR_EXECUTABLE, L".htm", L"open", nullptr, &length) != S_FALSE) {
        return {};
    }
    std::wstring program(length, L'\0');
    if (FAILED(
            AssocQueryStringW(ASSOCF_NONE, ASSOCSTR_EXECUTABLE, L".htm", L"open", program.data(), &length))) {
        return {};
    }
    program.resize(wcslen(program.c_str()));
    return program;
}

// Only the program is taken from the registration, never its command template: a template with an
// unquoted %1 would split the address at its spaces or let it add arguments of its own.
bool StartRegisteredBrowser(const wchar_t* address) {
    const std::wstring program = RegisteredBrowser();
    if (program.empty()) return false;
    std::wstring commandLine = QuoteCommandLineArgument(program) + L" " + QuoteCommandLineArgument(address);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return false;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

}  // namespace

bool OpenWebAddress(const wchar_t* address) {
    return OpenThroughShell(address) || StartRegisteredBrowser(address);
}
