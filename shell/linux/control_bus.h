#pragma once

// Where the running Tilvorn takes `tilvorn --start` and `tilvorn --stop` on the session bus: one
// object with two methods without arguments, which answer as soon as the command is taken. The
// session bus is the user's own, so only the user's programs reach it.
inline constexpr char CONTROL_SERVICE[] = "example.tilvorn.Tilvorn";
inline constexpr char CONTROL_PATH[] = "/example/tilvorn/Tilvorn";
inline constexpr char CONTROL_INTERFACE[] = "example.tilvorn.Control";
inline constexpr char CONTROL_START[] = "Start";
inline constexpr char CONTROL_STOP[] = "Stop";

// Whether this process has a session bus to reach without starting one: DBUS_SESSION_BUS_ADDRESS,
// or the user's bus socket in XDG_RUNTIME_DIR. Without either, libdbus would launch a bus of its
// own on the X display, which would outlive the program.
bool SessionBusReachable();
