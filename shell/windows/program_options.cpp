#include "program_options.h"

#include <windows.h>
// shellapi.h builds on the types from windows.h.
#include <shellapi.h>

#include "fatal_error.h"
#include "release_version.h"

std::optional<ReadMode> ReadModeNamed(std::wstring_view name) {
    if (name == L"frame") return ReadMode::Frame;
    if (name == L"pixel") return ReadMode::Pixel;
    if (name == L"auto") return ReadMode::Auto;
    return std::nullopt;
}

ParsedOptions ParseProgramOptions(const std::vector<std::wstring>& arguments) {
    constexpr std::wstring_view READS = L"--reads=";
    ParsedOptions parsed;
    for (const std::wstring& argument : arguments) {
        const std::optional<ReadMode> reads =
            argument.starts_with(READS) ? ReadModeNamed(std::wstring_view(argument).substr(READS.size()))
                                        : std::nullopt;
        if (reads) {
            parsed.options.reads = *reads;
        } else if (argument == L"--plan") {
            parsed.options.planned = true;
        } else if (argument == L"--version") {
            parsed.versionAsked = true;
            break;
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
    EndWithFatalError(L"无法识别的参数：" + argument + L"\n可用：--reads=frame|pixel|auto、--plan、--version",
                      2);
}

void EndWithVersionShown() {
    EndWithInformation(L"Tilvorn " TILVORN_RELEASE_VERSION);
}
