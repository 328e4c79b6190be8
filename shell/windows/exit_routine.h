#pragma once

// The one routine that the orderly end of the program runs (start-up registers the release of the
// probe slots here). A fatal error ends the process without it.

// Replaces the registered routine.
void RegisterExitRoutine(void (*routine)());

// Runs the registered routine, if there is one, and empties the slot, so that it runs at most once.
void RunExitRoutine();
