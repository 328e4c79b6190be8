#include "system_libraries.h"

#include <array>
#include <string>

#include "fatal_error.h"

namespace {

struct SystemLibrary {
    const wchar_t* name;
    HMODULE module = nullptr;  // null until the first lookup in this library
    bool loadedHere = false;   // loaded for the lookup, so FreeBoundSystemLibraries gives it back
};

// Searched in this order.
std::array<SystemLibrary, 2> systemLibraries{{{L"user32.dll"}, {L"gdi32.dll"}}};

// The program imports both libraries, so they are normally found loaded, which searches nowhere.
// Otherwise only the system folder is searched, never the program's folder or the current one.
HMODULE FindOrLoad(SystemLibrary& library) {
    if (!library.module) library.module = GetModuleHandleW(library.name);
    if (!library.module) {
        library.module = LoadLibraryExW(library.name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        library.loadedHere = library.module != nullptr;
    }
    return library.module;
}

std::wstring Widened(const char* ascii) {
    return std::wstring(ascii, ascii + std::char_traits<char>::length(ascii));
}

}  // namespace

void RestrictLibrarySearchToSystemFolder() {
    // Looked up rather than imported: Windows 7 has it only with its 2011 loader update, and without
    // that the program must still start.
    using SetDirectories = BOOL(WINAPI*)(DWORD);
    const auto setDirectories = reinterpret_cast<SetDirectories>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories")));
    if (setDirectories) setDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

FARPROC BindSystemFunction(const char* name) {
    for (SystemLibrary& library : systemLibraries) {
        HMODULE module = FindOrLoad(library);
        if (FARPROC function = module ? GetProcAddress(module, name) : nullptr) return function;
    }
    EndWithFatalError(L"无法在系统库中找到函数 " + Widened(name) + L"。");
}

void FreeBoundSystemLibraries() {
    for (SystemLibrary& library : systemLibraries) {
        if (library.loadedHere) FreeLibrary(library.module);
        library = {library.name};
    }
}
