#pragma once

// Tilvorn reads the screen, clicks and grabs its hotkeys through X11. A Wayland session lets no
// ordinary client do any of that (screenshots come back black, XTest moves only XWayland's own
// pointer), so without an X display that opens the program refuses to start.

// Says so on standard error, and in a message box where Qt can show one without X (a Wayland
// session with Qt's Wayland platform installed); returns EXIT_NO_X11_SESSION.
int RefuseWithoutX11Session(int& argc, char** argv);
