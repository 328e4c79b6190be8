#pragma once

#include <optional>
#include <string>

// The one file Tilvorn keeps: the restore token that lets a desktop whose RemoteDesktop portal
// can persist a session (version 2 or later) start the next one without asking again. It lives in
// `$XDG_STATE_HOME/tilvorn/` (`~/.local/state/tilvorn/` when XDG_STATE_HOME is unset or not an
// absolute path), in a folder only the user may enter (0700), readable by the user alone (0600).
// The token grants the screen and the pointer, so nobody else may read it.

// The file's path; empty when neither XDG_STATE_HOME nor HOME gives a place. `variable` gives an
// environment variable's value or null (std::getenv).
std::string RestoreTokenPath(const char* (*variable)(const char* name));

// The token kept at `path`, or nothing when there is none (or it cannot be read).
std::optional<std::string> ReadRestoreToken(const std::string& path);

// Keeps `token` at `path`, making its folder (0700) where needed; the file is written anew with
// mode 0600 and its folder's mode is set to 0700 even where it existed. False where that failed.
bool WriteRestoreToken(const std::string& path, const std::string& token);
