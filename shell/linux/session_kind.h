#pragma once

// Which desktop the program talks to, chosen once at start from the environment it was started in.
enum class SessionKind {
    Wayland,  // WAYLAND_DISPLAY set, or XDG_SESSION_TYPE=wayland: the desktop portals, even with DISPLAY set
    X11,      // otherwise DISPLAY set: the X display, which may still fail to open
    None,     // neither: the program says so and ends
};

// `variable` gives an environment variable's value, or null where it is not set (std::getenv).
// XWayland shows X programs only, so a Wayland session never takes the X path, whatever DISPLAY says.
SessionKind SessionKindOf(const char* (*variable)(const char* name));
