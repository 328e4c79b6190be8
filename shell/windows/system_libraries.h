#pragma once

#include <windows.h>

// Libraries come from the system folder only: never from the program's folder, the current
// directory or the PATH, so that a DLL planted beside Tilvorn.exe is never loaded.

// Restricts every later library load of the process to the system folder. Called first at start-up.
void RestrictLibrarySearchToSystemFolder();

// The address of the system function `name`, looked up by name in the system's own libraries (user32,
// then gdi32): the copies already loaded, or else each loaded from the system folder at its first use
// and kept. When none of them exports `name`, the program ends with a fatal error that names it.
FARPROC BindSystemFunction(const char* name);

// Gives back the libraries that BindSystemFunction loaded; functions bound from them must not be
// called afterwards. Part of the orderly end.
void FreeBoundSystemLibraries();
