#include "system_libraries.h"

#include <gtest/gtest.h>

namespace {

// Built beside the test program, as a DLL planted next to Tilvorn.exe would be.
constexpr wchar_t PLANTED_LIBRARY[] = L"tilvorn_planted.dll";

TEST(SystemLibraries, BindsTheScreenFunctionsFromTheSystemsOwnLibraries) {
    const struct {
        const char* function;
        const wchar_t* library;
    } cases[] = {{"GetDC", L"user32.dll"},       {"ReleaseDC", L"user32.dll"},
                 {"GetPixel", L"gdi32.dll"},     {"BitBlt", L"gdi32.dll"},
                 {"GdiFlush", L"gdi32.dll"},     {"CreateCompatibleDC", L"gdi32.dll"},
                 {"DeleteDC", L"gdi32.dll"},     {"CreateDIBSection", L"gdi32.dll"},
                 {"SelectObject", L"gdi32.dll"}, {"DeleteObject", L"gdi32.dll"}};
    for (const auto& c : cases) {
        EXPECT_EQ(BindSystemFunction(c.function), GetProcAddress(GetModuleHandleW(c.library), c.function))
            << c.function;
    }
}

TEST(SystemLibraries, FreeingGivesBackOnlyTheReferencesThatBindingTook) {
    BindSystemFunction("GetPixel");
    FreeBoundSystemLibraries();
    // The program's own imports keep both libraries loaded, and binding again loads them again.
    EXPECT_NE(GetModuleHandleW(L"gdi32.dll"), nullptr);
    EXPECT_EQ(BindSystemFunction("GetPixel"), GetProcAddress(GetModuleHandleW(L"gdi32.dll"), "GetPixel"));
}

TEST(SystemLibraries, ALibraryBesideTheProgramIsNotLoadedOnceTheSearchIsRestricted) {
    // Without the restriction the program's folder is searched, so the planted library would load.
    HMODULE planted = LoadLibraryW(PLANTED_LIBRARY);
    ASSERT_NE(planted, nullptr) << "the planted library must sit beside the test program";
    FreeLibrary(planted);

    RestrictLibrarySearchToSystemFolder();
    EXPECT_EQ(LoadLibraryW(PLANTED_LIBRARY), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    // The system's own libraries still load.
    HMODULE system = LoadLibraryW(L"version.dll");
    EXPECT_NE(system, nullptr);
    FreeLibrary(system);
}

}  // namespace
