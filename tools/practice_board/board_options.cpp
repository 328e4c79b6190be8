#include "board_options.h"

#include <cerrno>
#include <cstdlib>
#include <cwchar>
#include <string>

namespace {

bool ParseInt(const std::wstring& text, long long low, long long high, long long& value) {
    if (text.empty()) return false;
    wchar_t* end = nullptr;
    errno = 0;
    value = std::wcstoll(text.c_str(), &end, 10);
    return errno == 0 && *end == L'\0' && value >= low && value <= high;
}

bool ParseScale(const std::wstring& text, double& value) {
    if (text.empty()) return false;
    wchar_t* end = nullptr;
    errno = 0;
    value = std::wcstod(text.c_str(), &end);
    return errno == 0 && *end == L'\0' && value >= 0.25 && value <= 8;
}

bool ParsePoint(const std::wstring& text, game::Point& point) {
    const size_t comma = text.find(L',');
    long long x = 0;
    long long y = 0;
    if (comma == std::wstring::npos || !ParseInt(text.substr(0, comma), -32000, 32000, x) ||
        !ParseInt(text.substr(comma + 1), -32000, 32000, y)) {
        return false;
    }
    point = {static_cast<int>(x), static_cast<int>(y)};
    return true;
}

// The page's move, cover and freeze; false when `name` is none of their options or `value` does not read.
bool ParsePageEventOption(const std::wstring& name, const std::wstring& value, BoardOptions& options) {
    long long number = 0;
    game::Point offset;
    if (name == L"--move-after" && ParseInt(value, 1, 100000, number)) {
        options.moveAfter = static_cast<uint32_t>(number);
    } else if (name == L"--move" && ParsePoint(value, offset) && std::abs(offset.x) <= 4000 &&
               std::abs(offset.y) <= 4000 && !(offset == game::Point{})) {
        options.moveBy = offset;
    } else if (name == L"--cover-after" && ParseInt(value, 1, 100000, number)) {
        options.coverAfter = static_cast<uint32_t>(number);
    } else if (name == L"--cover-ms" && ParseInt(value, 1, 600000, number)) {
        options.coverMs = static_cast<uint32_t>(number);
    } else if (name == L"--freeze-after" && ParseInt(value, 1, 100000, number)) {
        options.freezeAfter = static_cast<uint32_t>(number);
    } else {
        return false;
    }
    return true;
}

// A move needs both its click and its offset, a cover both its click and its time.
bool PageEventsComplete(const BoardOptions& options) {
    const bool moves = !(options.moveBy == game::Point{});
    return (options.moveAfter > 0) == moves && (options.coverAfter > 0) == (options.coverMs > 0);
}

const game::DisplayProfile* ProfileNamed(const std::wstring& name) {
    // The names are ASCII; anything else names no profile.
    std::string narrow;
    for (const wchar_t c : name) {
        if (c <= 0 || c > 0x7F) return nullptr;
        narrow += static_cast<char>(c);
    }
    return game::FindDisplayProfile(narrow);
}

std::wstring Widened(const std::string& text) {
    return {text.begin(), text.end()};
}

}  // namespace

std::optional<BoardOptions> ParseBoardOptions(const std::vector<std::wstring>& arguments) {
    BoardOptions options;
    bool placed = false;
    for (size_t i = 0; i < arguments.size(); i += 2) {
        if (i + 1 >= arguments.size()) return std::nullopt;
        const std::wstring& name = arguments[i];
        const std::wstring& value = arguments[i + 1];
        long long seed = 0;
        double scale = 0;
        long long lag = 0;
        if (name == L"--at" && ParsePoint(value, options.pageAt)) {
            placed = true;
        } else if (name == L"--seed" && ParseInt(value, 0, UINT32_MAX, seed)) {
            options.seed = static_cast<uint32_t>(seed);
        } else if (name == L"--scale" && ParseScale(value, scale)) {
            options.scale = scale;
        } else if (name == L"--log" && !value.empty()) {
            options.logPath = value;
        } else if (name == L"--lag" && ParseInt(value, 0, 60000, lag)) {
            options.lagMs = static_cast<uint32_t>(lag);
        } else if (name == L"--profile" && ProfileNamed(value)) {
            options.profile = ProfileNamed(value);
        } else if (!ParsePageEventOption(name, value, options)) {
            return std::nullopt;
        }
    }
    if (!placed || !PageEventsComplete(options)) return std::nullopt;
    return options;
}

std::wstring BoardUsage(const std::vector<std::wstring>& arguments) {
    std::wstring usage =
        L"TilvornBoard.exe --at X,Y --seed N [--scale S] [--log PATH] [--lag MS] [--profile NAME]\n"
        L"[--move-after K --move DX,DY] [--cover-after K --cover-ms T] [--freeze-after K]\n\n"
        L"NAME: " +
        Widened(game::DisplayProfileNames());
    for (size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == L"--profile" && !ProfileNamed(arguments[i + 1])) {
            usage += L"\n\nNo display profile is called '" + arguments[i + 1] + L"'.";
        }
    }
    return usage;
}
