#include "command_line.h"

#include <cstring>

CommandLine ReadCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (std::strcmp(argument, "--plan") == 0) {
            line.planned = true;
            continue;
        }
        if (std::strcmp(argument, "--stats") == 0) {
            line.stats = true;
            continue;
        }
        if (std::strcmp(argument, "--help") == 0) {
            line.action = CommandAction::Help;
        } else if (std::strcmp(argument, "--version") == 0) {
            line.action = CommandAction::Version;
        } else if (std::strcmp(argument, "--start") == 0) {
            line.action = CommandAction::SendStart;
        } else if (std::strcmp(argument, "--stop") == 0) {
            line.action = CommandAction::SendStop;
        } else {
            line.action = CommandAction::Usage;
        }
        return line;
    }
    return line;
}
