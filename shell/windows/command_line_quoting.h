#pragma once

#include <string>
#include <string_view>

// Quotes one argument of a Windows command line so that the started program's argument parsing
// (CommandLineToArgvW, the C runtime) gives it back whole and unchanged, whatever spaces, quotes,
// backslashes or shell characters it holds.
std::wstring QuoteCommandLineArgument(std::wstring_view argument);
