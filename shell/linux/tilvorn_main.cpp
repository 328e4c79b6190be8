#include <cstdio>

#include "command_line.h"
#include "control_client.h"
#include "program_lifecycle.h"
#include "release_version.h"

namespace {

constexpr char USAGE[] =
    "usage: tilvorn [--plan] [--stats]\n"
    "       tilvorn --start | --stop\n"
    "       tilvorn --help | --version\n"
    "  --plan     start with the planned mode (全清模式) chosen\n"
    "  --stats    write each hotkey press on standard error, and after a start its time\n"
    "             and its round trips to the X server (on Wayland: the stream's size at start)\n"
    "  --start    tell the running Tilvorn to start a run from where the pointer rests (Ctrl+Z)\n"
    "  --stop     tell the running Tilvorn to stop (Ctrl+X)\n"
    "  --help     print this text and end\n"
    "  --version  print the version and end\n";

}  // namespace

// The arguments are read before anything touches a display or the session bus, so --help and
// --version work without either (command_line.h).
int main(int argc, char** argv) {
    const CommandLine line = ReadCommandLine(argc, argv);
    switch (line.action) {
        case CommandAction::Help:
            std::fputs(USAGE, stdout);
            return 0;
        case CommandAction::Version:
            std::puts("tilvorn " TILVORN_RELEASE_VERSION);
            return 0;
        case CommandAction::Usage:
            std::fputs(USAGE, stderr);
            return EXIT_USAGE;
        case CommandAction::SendStart:
        case CommandAction::SendStop:
            return SendControlCommand(line.action == CommandAction::SendStart, argc, argv);
        case CommandAction::Run:
            break;
    }
    ProgramOptions options;
    options.planned = line.planned;
    options.stats = line.stats;
    return StartProgram(options, argc, argv);
}
