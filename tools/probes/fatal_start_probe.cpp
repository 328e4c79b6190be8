// The program's start-up with a fault that the system itself causes, for the fatal-error tests. It is
// a test program only; Tilvorn.exe has no such switch.
//   tilvorn_fatal_start_probe window     the system refuses to create the main window (a CBT hook
//                                        refuses the first top-level window that is not a dialog
//                                        box), and the program's own start routine runs
//   tilvorn_fatal_start_probe function   a screen function is bound by a name that no system library
//                                        exports
// Prints what it refused on standard output.
#include <windows.h>

#include <cstdio>
#include <cwchar>

#include "program_lifecycle.h"
#include "system_libraries.h"

namespace {

bool IsDialogBoxClass(const wchar_t* name) {
    constexpr WORD DIALOG_BOX_ATOM = 32770;
    if (IS_INTRESOURCE(name)) return LOWORD(reinterpret_cast<UINT_PTR>(name)) == DIALOG_BOX_ATOM;
    return std::wcscmp(name, L"#32770") == 0;
}

HHOOK refusal = nullptr;

LRESULT CALLBACK RefuseFirstTopLevelWindow(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        const CREATESTRUCTW* create = reinterpret_cast<const CBT_CREATEWNDW*>(lParam)->lpcs;
        if (!create->hwndParent && !IsDialogBoxClass(create->lpszClass)) {
            std::printf("refused window \"%ls\"\n", create->lpszName ? create->lpszName : L"");
            std::fflush(stdout);
            UnhookWindowsHookEx(refusal);
            return 1;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
    if (std::wcscmp(commandLine, L"window") == 0) {
        refusal = SetWindowsHookExW(WH_CBT, RefuseFirstTopLevelWindow, nullptr, GetCurrentThreadId());
        return StartProgram(instance);
    }
    if (std::wcscmp(commandLine, L"function") == 0) {
        std::printf("binding TilvornNoSuchScreenFunction\n");
        std::fflush(stdout);
        BindSystemFunction("TilvornNoSuchScreenFunction");
        return 0;
    }
    return 2;
}
