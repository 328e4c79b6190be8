#include <cstdio>
#include <cstring>

#include "program_lifecycle.h"

// tilvorn [--plan] [--stats]
int main(int argc, char** argv) {
    ProgramOptions options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--plan") == 0) {
            options.planned = true;
        } else if (std::strcmp(argv[i], "--stats") == 0) {
            options.stats = true;
        } else {
            std::fprintf(stderr,
                         "usage: tilvorn [--plan] [--stats]\n"
                         "  --plan   start with the planned mode (全清模式) chosen\n"
                         "  --stats  write each hotkey press on standard error, and after a start its time\n"
                         "           and its round trips to the X server\n");
            return EXIT_USAGE;
        }
    }
    return StartProgram(options, argc, argv);
}
