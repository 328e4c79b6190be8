#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "read_mode.h"

// What Tilvorn.exe's command line may ask for:
//   --reads=frame|pixel|auto   how the screen is read (read_mode.h); auto when not given
//   --plan                     the planned mode on from the start
//   --version                  the version in a message box, and nothing else
// A switch given twice takes its last value.
struct ProgramOptions {
    ReadMode reads = ReadMode::Auto;
    bool planned = false;
};

// The read mode that `name` (frame, pixel or auto, as in --reads=) stands for; none for any other.
std::optional<ReadMode> ReadModeNamed(std::wstring_view name);

// The options, or what ended the reading: --version, or the first argument that is none of the
// above.
struct ParsedOptions {
    ProgramOptions options;
    bool versionAsked = false;
    std::optional<std::wstring> refused;
};
ParsedOptions ParseProgramOptions(const std::vector<std::wstring>& arguments);

// The process's own arguments, the program's name left out.
std::vector<std::wstring> CommandLineArguments();

// Says in a message box which argument was not understood and which are, and ends the process with
// exit code 2 once the user has closed it. Does not return.
[[noreturn]] void EndWithRefusedArgument(const std::wstring& argument);

// Shows "Tilvorn <version>" in a message box of the same kind with the information icon, and ends
// the process with exit code 0 once the user has closed it. Does not return.
[[noreturn]] void EndWithVersionShown();
