#pragma once

#include <X11/Xlib.h>

// Catches the X errors that one connection's requests cause while the trap lasts, instead of
// letting Xlib's default handler end the process. Xlib's error handler is one for the whole
// process, so the trap passes errors of other connections (Qt's, say) on to the handler it
// replaced, and puts that handler back when it ends. Window thread only; traps do not nest.
class X11ErrorTrap {
public:
    explicit X11ErrorTrap(Display* display);
    ~X11ErrorTrap();
    X11ErrorTrap(const X11ErrorTrap&) = delete;
    X11ErrorTrap& operator=(const X11ErrorTrap&) = delete;

    // Waits until the server has handled every request sent so far and gives the error code of
    // the first that failed since the trap was set or last synced (BadAccess, say), or 0.
    int Sync();

private:
    Display* display_;
    XErrorHandler previous_;
};
