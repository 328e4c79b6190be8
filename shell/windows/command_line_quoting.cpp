#include "command_line_quoting.h"

std::wstring QuoteCommandLineArgument(std::wstring_view argument) {
    // Backslashes are literal except in a run that ends at a quote: there each one is doubled,
    // and the quote itself is escaped. The closing quote counts as such a quote too.
    std::wstring quoted = L"\"";
    size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        if (c == L'"') {
            quoted.append(2 * backslashes + 1, L'\\');
        } else {
            quoted.append(backslashes, L'\\');
        }
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, L'\\');
    quoted += L'"';
    return quoted;
}
