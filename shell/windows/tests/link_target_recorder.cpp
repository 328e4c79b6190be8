// Stands in for a web browser in the link's tests: writes the arguments it was started with,
// one per line, as UTF-16, into the file named by TILVORN_RECORDED_ARGUMENTS.
#include <windows.h>
// shellapi.h builds on the types from windows.h.
#include <shellapi.h>

#include <string>

int main() {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::wstring lines;
    for (int i = 1; i < count; ++i) lines += std::wstring(arguments[i]) + L"\n";

    wchar_t path[MAX_PATH] = {};
    if (!GetEnvironmentVariableW(L"TILVORN_RECORDED_ARGUMENTS", path, MAX_PATH)) return 1;
    // Written under a temporary name and renamed, so a reader never sees half a record.
    const std::wstring partial = std::wstring(path) + L".partial";
    HANDLE file = CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    DWORD written = 0;
    WriteFile(file, lines.data(), static_cast<DWORD>(lines.size() * sizeof(wchar_t)), &written, nullptr);
    CloseHandle(file);
    return MoveFileExW(partial.c_str(), path, MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
