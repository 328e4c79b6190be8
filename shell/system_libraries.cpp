#include "system_libraries.h"

#include <array>
#include <string>

#include "fatal_error.h"

namespace {

struct SystemLibrary {
    const wchar_t* name;
    HMODULE module;  // null until the first lookup in this library
};

// Searched in this order.
std::array<SystemLibrary, 2> systemLibraries{{{L"user32.dll", nullptr}, {L"gdi32.dll", nullptr}}};

std::wstring Widened(const char* ascii) {
    return std::wstring(ascii, ascii + std::char_traits<char>::length(ascii));
}

}  // namespace

void RestrictLibrarySearchToSystemFolder() {
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

FARPROC BindSystemFunction(const char* name) {
    for (SystemLibrary& library : systemLibraries) {
        // A library that the program already imports is found loaded and only gains a reference, which
        // FreeBoundSystemLibraries gives back.
        if (!library.module)
            library.module = LoadLibraryExW(library.name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (!library.module) continue;
        if (FARPROC function = GetProcAddress(library.module, name)) return function;
    }
    EndWithFatalError(L"无法在系统库中找到函数 " + Widened(name) + L"。");
}

void FreeBoundSystemLibraries() {
    for (SystemLibrary& library : systemLibraries) {
        if (library.module) FreeLibrary(library.module);
        library.module = nullptr;
    }
}
