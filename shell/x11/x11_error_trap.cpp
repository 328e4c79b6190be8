#include "x11_error_trap.h"

namespace {

Display* trappedDisplay = nullptr;
XErrorHandler passedOn = nullptr;
int firstError = 0;

int TrapError(Display* display, XErrorEvent* error) {
    if (display != trappedDisplay) return passedOn ? passedOn(display, error) : 0;
    if (firstError == 0) firstError = error->error_code;
    return 0;
}

}  // namespace

X11ErrorTrap::X11ErrorTrap(Display* display) : display_(display) {
    // Errors of requests sent before the trap are not this trap's.
    XSync(display_, False);
    trappedDisplay = display_;
    firstError = 0;
    previous_ = XSetErrorHandler(TrapError);
    passedOn = previous_;
}

X11ErrorTrap::~X11ErrorTrap() {
    XSync(display_, False);
    XSetErrorHandler(previous_);
    trappedDisplay = nullptr;
    passedOn = nullptr;
}

int X11ErrorTrap::Sync() {
    XSync(display_, False);
    const int error = firstError;
    firstError = 0;
    return error;
}
