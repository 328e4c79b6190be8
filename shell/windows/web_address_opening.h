#pragma once

// Opens a web address in the user's web browser: through the shell's "open" verb, or, when that
// fails, by starting the browser registered for ".htm" documents with the address as its one
// quoted argument. The address is never spliced into a command line unquoted. True when either
// way started something.
bool OpenWebAddress(const wchar_t* address);
