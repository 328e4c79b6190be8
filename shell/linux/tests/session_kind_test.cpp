#include "session_kind.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The environment of one case: null where a variable is unset.
struct Environment {
    const char* waylandDisplay;
    const char* sessionType;
    const char* display;
};
const Environment* current = nullptr;

const char* Lookup(const char* name) {
    if (std::strcmp(name, "WAYLAND_DISPLAY") == 0) return current->waylandDisplay;
    if (std::strcmp(name, "XDG_SESSION_TYPE") == 0) return current->sessionType;
    if (std::strcmp(name, "DISPLAY") == 0) return current->display;
    return nullptr;
}

TEST(SessionKind, AWaylandSessionTakesThePortalsEvenWithAnXDisplay) {
    const struct {
        const char* what;
        Environment environment;
        SessionKind expected;
    } cases[] = {
        {"GNOME on Wayland, XWayland's DISPLAY too", {"wayland-0", "wayland", ":0"}, SessionKind::Wayland},
        {"WAYLAND_DISPLAY alone", {"wayland-1", nullptr, nullptr}, SessionKind::Wayland},
        {"XDG_SESSION_TYPE alone, with DISPLAY", {nullptr, "wayland", ":0"}, SessionKind::Wayland},
        {"an X11 session", {nullptr, "x11", ":0"}, SessionKind::X11},
        {"DISPLAY alone (Xvfb, ssh -X)", {nullptr, nullptr, ":99"}, SessionKind::X11},
        {"an empty WAYLAND_DISPLAY is none", {"", "x11", ":0"}, SessionKind::X11},
        {"a TTY session", {nullptr, "tty", nullptr}, SessionKind::None},
        {"nothing at all", {nullptr, nullptr, nullptr}, SessionKind::None},
        {"an empty DISPLAY is none", {nullptr, nullptr, ""}, SessionKind::None},
        {"a session type in capitals is no Wayland session", {nullptr, "Wayland", nullptr}, SessionKind::None},
    };
    for (const auto& c : cases) {
        current = &c.environment;
        EXPECT_EQ(SessionKindOf(Lookup), c.expected) << c.what;
    }
}

}  // namespace
