#include <windows.h>

#include "program_lifecycle.h"
#include "program_options.h"

// The C and C++ run-time library is ready here; everything else starts in StartProgram.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    return StartProgram(instance, CommandLineArguments());
}
