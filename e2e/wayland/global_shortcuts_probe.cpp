// Tilvorn's own GlobalShortcuts binding (shell/wayland/global_shortcuts.cpp) against the session's
// real portal, without the screen share the program asks for first: binds Ctrl+Z and Ctrl+X as
// Tilvorn does, prints "bound yes" or "bound no", then a line "activated Ctrl+Z" for each start and
// "activated Ctrl+X" for each stop the portal sends, as the program's run control would take them.
//   tilvorn_global_shortcuts_probe <activations> <seconds>
// Exits 0 after that many activations, 1 when the seconds passed first, 2 when nothing was bound.
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "global_shortcut_design.h"
#include "global_shortcuts.h"

namespace {

int awaited = 0;

void OnShortcut(int32_t identifier) {
    std::printf("activated %s\n", ShortcutNameOf(identifier));
    std::fflush(stdout);
    if (--awaited == 0) QCoreApplication::exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <activations> <seconds>\n", argv[0]);
        return 64;
    }
    QCoreApplication application(argc, argv);
    awaited = std::atoi(argv[1]);
    const bool bound = BindGlobalShortcuts(OnShortcut);
    std::printf("bound %s\n", bound ? "yes" : "no");
    std::fflush(stdout);
    if (!bound) return 2;
    if (awaited <= 0) return 0;
    QTimer::singleShot(std::atoi(argv[2]) * 1000, [] { QCoreApplication::exit(1); });
    return application.exec();
}
