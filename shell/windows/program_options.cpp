#include "program_options.h"

#include <windows.h>
// shellapi.h builds on the types from windows.h.
#include <shellapi.h>

#include "fatal_error.h"

ParsedOptions ParseProgramOptions(const std::vector<std::wstring>& arguments) {
    ParsedOptions parsed;
    for (const std::wstring& argument : arguments) {
        if (argument == L"--reads=frame") {
            parsed.options.reads = ReadMode::Frame;
        } else if (argument == L"--reads=pixel") {
            parsed.options.reads = ReadMode::Pixel;
        } else if (argument == L"--reads=auto") {
            parsed.options.reads = ReadMode::Auto;
        } else if (argument == L"--plan") {
            parsed.options.planned = true;
        } else {
            parsed.refused = argument;
            break;
        }
    }
    return parsed;
}

std::vector<std::wstring> CommandLineArguments() {
    int count = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::wstring> arguments;
    for (int i = 1; argv && i < count; ++i) arguments.emplace_back(argv[i]);
    LocalFree(argv);
    return arguments;
}

void EndWithRefusedArgument(const std::wstring& argument) {
    EndWithFatalError(L"无法识别的参数：" + argument + L"\n可用：--reads=frame|pixel|auto、--plan", 2);
}
