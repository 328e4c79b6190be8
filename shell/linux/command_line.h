#pragma once

// What the command line asks for. The arguments are read in order, before anything touches a
// display or the session bus; the first of --help, --version, --start and --stop, or the first
// argument not understood, ends the reading and decides.
enum class CommandAction {
    Run,        // start the program, with `planned` and `stats` as given
    Help,       // print the usage on standard output
    Version,    // print the version
    Usage,      // an argument not understood: the usage on standard error
    SendStart,  // tell the running Tilvorn to start a run from where the pointer rests
    SendStop,   // tell it to stop
};

struct CommandLine {
    CommandAction action = CommandAction::Run;
    bool planned = false;  // --plan
    bool stats = false;    // --stats
};

CommandLine ReadCommandLine(int argc, const char* const* argv);
