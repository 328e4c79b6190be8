#pragma once

// Tilvorn needs a desktop to read and click: a Wayland session (its portals) or an X display.
// Without either it refuses to start.

// Says so on standard error; returns EXIT_NO_SESSION.
int RefuseWithoutDesktopSession();
