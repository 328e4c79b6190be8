// The practice board: a page like the game's, at a place and with a deal given on the command
// line, that plays by the game's rule and logs every click.
#include <windows.h>
// shellapi.h builds on the types from windows.h.
#include <shellapi.h>

#include "board_options.h"
#include "board_window.h"
#include "click_log.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    int count = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::wstring> arguments;
    for (int i = 1; argv && i < count; ++i) arguments.emplace_back(argv[i]);
    LocalFree(argv);

    const std::optional<BoardOptions> options = ParseBoardOptions(arguments);
    if (!options) {
        MessageBoxW(nullptr, BoardUsage(arguments).c_str(), L"Tilvorn practice board", MB_OK | MB_ICONINFORMATION);
        return 2;
    }
    ClickLog log;
    if (!options->logPath.empty() && !log.Open(options->logPath)) return 3;

    BoardWindow board(*options, log);
    if (!board.Create(instance)) return 4;

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
