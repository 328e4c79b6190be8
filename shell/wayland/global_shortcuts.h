#pragma once

#include <cstdint>

// Ctrl+Z and Ctrl+X for the whole desktop through the GlobalShortcuts portal, where the desktop
// has one (KDE Plasma 5.27 and later, GNOME 48 and later; GNOME 43 has none, and then nothing is
// bound: the desktop's own custom shortcut runs tilvorn --start and --stop instead). Bound once, at
// start; an activation goes to `handler` as the hotkey's identifier (global_shortcut_design.h),
// from Qt's event loop or a run's pump. Window thread only, under a QCoreApplication.
// True only where the portal's answer lists both shortcuts as the session's; false where there is
// no portal, it refused, or it bound fewer (KDE Plasma 5.27's BindShortcuts answers success with
// none), and then only the custom shortcut's tilvorn --start and --stop reach Tilvorn.
bool BindGlobalShortcuts(void (*handler)(int32_t identifier));
