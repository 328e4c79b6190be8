#include "no_desktop_session.h"

#include <cstdio>
#include <cstdlib>

#include "program_lifecycle.h"

// No message box: without a display none can show.
int RefuseWithoutDesktopSession() {
    const char* display = std::getenv("DISPLAY");
    const bool named = display && *display;
    std::fprintf(stderr,
                 "Tilvorn: Tilvorn 需要桌面会话：没有 Wayland 会话（WAYLAND_DISPLAY 未设置），也无法打开 X 显示%s%s%s。"
                 "请在桌面（Wayland 或 X11 会话）中启动 Tilvorn。\n",
                 named ? "“" : "", named ? display : "（DISPLAY 未设置）", named ? "”" : "");
    std::fprintf(stderr,
                 "Tilvorn needs a desktop session: there is no Wayland session (WAYLAND_DISPLAY is not set) and "
                 "the X display %s cannot be opened. Start Tilvorn on a desktop, in a Wayland or an X11 session.\n",
                 named ? display : "(DISPLAY is not set)");
    return EXIT_NO_SESSION;
}
