#pragma once

// `tilvorn --start` and `tilvorn --stop`: tell the running Tilvorn over the session bus, and come
// back as soon as it has taken the command. Needs neither a display nor a portal.

// Exit codes: 0 when the command was taken, EXIT_NOT_RUNNING (with the message on standard error)
// when no Tilvorn runs on this session bus, or none is reachable.
inline constexpr int EXIT_NOT_RUNNING = 1;

int SendControlCommand(bool start, int& argc, char** argv);
