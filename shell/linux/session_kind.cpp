#include "session_kind.h"

#include <cstring>

namespace {

bool IsSet(const char* value) {
    return value && *value;
}

}  // namespace

SessionKind SessionKindOf(const char* (*variable)(const char* name)) {
    const char* sessionType = variable("XDG_SESSION_TYPE");
    if (IsSet(variable("WAYLAND_DISPLAY")) || (sessionType && std::strcmp(sessionType, "wayland") == 0)) {
        return SessionKind::Wayland;
    }
    if (IsSet(variable("DISPLAY"))) return SessionKind::X11;
    return SessionKind::None;
}
