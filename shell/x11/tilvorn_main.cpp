#include <cstdio>
#include <cstring>

#include "program_lifecycle.h"
#include "release_version.h"

namespace {

constexpr char USAGE[] =
    "usage: tilvorn [--plan] [--stats]\n"
    "       tilvorn --help | --version\n"
    "  --plan     start with the planned mode (全清模式) chosen\n"
    "  --stats    write each hotkey press on standard error, and after a start its time\n"
    "             and its round trips to the X server\n"
    "  --help     print this text and end\n"
    "  --version  print the version and end\n";

}  // namespace

// The arguments are read in order, before anything touches the X display, so --help and
// --version work without one; the first of them, or the first argument not understood, ends the
// reading.
int main(int argc, char** argv) {
    ProgramOptions options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--plan") == 0) {
            options.planned = true;
        } else if (std::strcmp(argv[i], "--stats") == 0) {
            options.stats = true;
        } else if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(USAGE, stdout);
            return 0;
        } else if (std::strcmp(argv[i], "--version") == 0) {
            std::puts("tilvorn " TILVORN_RELEASE_VERSION);
            return 0;
        } else {
            std::fputs(USAGE, stderr);
            return EXIT_USAGE;
        }
    }
    return StartProgram(options, argc, argv);
}
