#include "command_line_quoting.h"

#include <gtest/gtest.h>
#include <windows.h>
// shellapi.h builds on the types from windows.h.
#include <shellapi.h>

#include <string>
#include <vector>

namespace {

// How the started program sees its command line, with Windows' own parser.
std::vector<std::wstring> ParsedArguments(const std::wstring& commandLine) {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(commandLine.c_str(), &count);
    std::vector<std::wstring> parsed(arguments, arguments + count);
    LocalFree(arguments);
    return parsed;
}

TEST(QuoteCommandLineArgument, GivesEveryArgumentBackWholeToTheStartedProgram) {
    const std::wstring arguments[] = {
        L"https://tilvorn.example/",
        L"https://tilvorn.example/a b",
        L"https://x.example/?a=1&b=2|c^d%PATH%",
        L"https://x.example/ --new-window",
        L"trailing\\",
        L"two trailing\\\\",
        L"quote\"inside",
        L"backslashes\\\\\"before a quote",
        L"tab\there",
        L"",
    };
    for (const std::wstring& argument : arguments) {
        const std::wstring commandLine =
            L"\"C:\\Program Files\\browser.exe\" " + QuoteCommandLineArgument(argument);
        EXPECT_EQ(ParsedArguments(commandLine),
                  (std::vector<std::wstring>{L"C:\\Program Files\\browser.exe", argument}))
            << testing::PrintToString(commandLine);
    }
}

TEST(QuoteCommandLineArgument, LeavesPlainArgumentsUntouchedInsideTheQuotes) {
    EXPECT_EQ(QuoteCommandLineArgument(L"https://tilvorn.example/"), L"\"https://tilvorn.example/\"");
    EXPECT_EQ(QuoteCommandLineArgument(L"C:\\a\\b.exe"), L"\"C:\\a\\b.exe\"");
}

}  // namespace
