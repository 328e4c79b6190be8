// What the Linux end-to-end scenarios do as another X client:
//   x11_desk_tool hold-ctrl-z        grabs Ctrl+Z (no lock lit) on the root window, as another
//                                    program that uses it would; prints "holding", then "pressed"
//                                    for each press it gets, until it is ended
//   x11_desk_tool grabs              for Ctrl+Z and Ctrl+X, in how many combinations of Caps Lock,
//                                    Num Lock and Scroll Lock (those the keymap has) another client
//                                    holds them: "Ctrl+Z held in all", "in none" or "in 1 of 4"
//   x11_desk_tool close <window id>  asks the window to close, as a window manager's close button
//                                    does (WM_DELETE_WINDOW)
//   x11_desk_tool plain-window       shows a plain white window over the whole screen, below every
//                                    window mapped later; prints "shown <window id>", then
//                                    "button <button> <x> <y>" for each press on it, until it is ended
//   x11_desk_tool follow-window <name> <seconds>
//                                    prints "watching", waits for a viewable top-level window whose
//                                    name (_NET_WM_NAME, else WM_NAME) is exactly <name>, prints
//                                    "shown <window id>" and "rect <x> <y> <width> <height>", then
//                                    "gone after <ms>" once it is unmapped or destroyed; exits 1
//                                    ("none" or "still shown") when either takes longer than <seconds>
//   x11_desk_tool display-profile <ICC file>
//                                    gives the screen that colour profile, as a colour daemon does:
//                                    the file's bytes as the root window's _ICC_PROFILE, which
//                                    browsers read when they start (the server must run with
//                                    -noreset, or it drops the property when its last client goes)
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

int lastError = 0;

int NoteError(Display*, XErrorEvent* error) {
    lastError = error->error_code;
    return 0;
}

unsigned int MaskOf(Display* display, KeySym keysym) {
    XModifierKeymap* map = XGetModifierMapping(display);
    unsigned int mask = 0;
    for (int modifier = 0; modifier < 8; ++modifier) {
        for (int k = 0; k < map->max_keypermod; ++k) {
            const KeyCode code = map->modifiermap[modifier * map->max_keypermod + k];
            if (code && XkbKeycodeToKeysym(display, code, 0, 0) == keysym) mask = 1u << modifier;
        }
    }
    XFreeModifiermap(map);
    return mask;
}

int HoldCtrlZ(Display* display) {
    const Window root = DefaultRootWindow(display);
    XGrabKey(display, XKeysymToKeycode(display, XK_z), ControlMask, root, False, GrabModeAsync,
             GrabModeAsync);
    XSync(display, False);
    if (lastError != 0) {
        std::printf("refused\n");
        return 1;
    }
    std::printf("holding\n");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == KeyPress) {
            std::printf("pressed\n");
            std::fflush(stdout);
        }
    }
}

int Grabs(Display* display) {
    const Window root = DefaultRootWindow(display);
    const unsigned int locks[] = {LockMask, MaskOf(display, XK_Num_Lock), MaskOf(display, XK_Scroll_Lock)};
    std::vector<unsigned int> combinations;
    for (unsigned int i = 0; i < 8; ++i) {
        unsigned int combined = 0;
        for (int bit = 0; bit < 3; ++bit) combined |= (i >> bit & 1) ? locks[bit] : 0;
        // A lock that the keymap lacks has no mask, and its combinations are the others'.
        if (std::find(combinations.begin(), combinations.end(), combined) == combinations.end()) {
            combinations.push_back(combined);
        }
    }
    for (const auto& [name, keysym] : {std::pair{"Ctrl+Z", XK_z}, std::pair{"Ctrl+X", XK_x}}) {
        const int keycode = XKeysymToKeycode(display, keysym);
        int held = 0;
        for (unsigned int locksOn : combinations) {
            lastError = 0;
            XGrabKey(display, keycode, ControlMask | locksOn, root, False, GrabModeAsync, GrabModeAsync);
            XSync(display, False);
            if (lastError != 0) {
                ++held;
            } else {
                XUngrabKey(display, keycode, ControlMask | locksOn, root);
                XSync(display, False);
            }
        }
        if (held == 0) {
            std::printf("%s held in none\n", name);
        } else if (held == static_cast<int>(combinations.size())) {
            std::printf("%s held in all\n", name);
        } else {
            std::printf("%s held in %d of %zu\n", name, held, combinations.size());
        }
    }
    return 0;
}

int Close(Display* display, const char* windowText) {
    const Window window = std::strtoul(windowText, nullptr, 0);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    return lastError == 0 ? 0 : 1;
}

int PlainWindow(Display* display) {
    const int screen = DefaultScreen(display);
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0,
                                              DisplayWidth(display, screen), DisplayHeight(display, screen),
                                              0, BlackPixel(display, screen), WhitePixel(display, screen));
    XStoreName(display, window, "Tilvorn test: plain window");
    XSelectInput(display, window, ButtonPressMask);
    XMapWindow(display, window);
    XSync(display, False);
    std::printf("shown %lu\n", window);
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == ButtonPress) {
            std::printf("button %u %d %d\n", event.xbutton.button, event.xbutton.x_root,
                        event.xbutton.y_root);
            std::fflush(stdout);
        }
    }
}

// The window's name as a UTF-8 string: _NET_WM_NAME where it has one, else WM_NAME.
std::string NameOf(Display* display, Window window) {
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    for (const Atom property : {XInternAtom(display, "_NET_WM_NAME", False), XA_WM_NAME}) {
        Atom type = None;
        int format = 0;
        unsigned long length = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, property, 0, 1 << 16, False, AnyPropertyType, &type, &format,
                               &length, &after, &data) != Success) {
            continue;
        }
        std::string name;
        if (data && format == 8 && (type == utf8 || type == XA_STRING))
            name.assign(reinterpret_cast<char*>(data), length);
        if (data) XFree(data);
        if (!name.empty()) return name;
    }
    return {};
}

bool Viewable(Display* display, Window window) {
    XWindowAttributes attributes{};
    lastError = 0;
    const bool known = XGetWindowAttributes(display, window, &attributes) != 0;
    XSync(display, False);
    return known && lastError == 0 && attributes.map_state == IsViewable;
}

Window ViewableWindowNamed(Display* display, const std::string& name) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        if (Viewable(display, children[i]) && NameOf(display, children[i]) == name) found = children[i];
    }
    if (children) XFree(children);
    return found;
}

int FollowWindow(Display* display, const std::string& name, double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto limit = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    std::printf("watching\n");
    std::fflush(stdout);
    const auto began = Clock::now();
    Window window = 0;
    while ((window = ViewableWindowNamed(display, name)) == 0) {
        if (Clock::now() - began > limit) {
            std::printf("none\n");
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const auto shown = Clock::now();
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    std::printf("shown %lu\nrect %d %d %d %d\n", window, attributes.x, attributes.y, attributes.width,
                attributes.height);
    std::fflush(stdout);
    while (Viewable(display, window)) {
        if (Clock::now() - shown > limit) {
            std::printf("still shown\n");
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const auto lasted = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - shown);
    std::printf("gone after %lld\n", static_cast<long long>(lasted.count()));
    return 0;
}

int SetDisplayProfile(Display* display, const char* path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!file || bytes.empty()) {
        std::fprintf(stderr, "cannot read the profile %s\n", path);
        return 1;
    }
    XChangeProperty(display, DefaultRootWindow(display), XInternAtom(display, "_ICC_PROFILE", False), XA_CARDINAL, 8,
                    PropModeReplace, bytes.data(), static_cast<int>(bytes.size()));
    XSync(display, False);
    return lastError == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    XSetErrorHandler(NoteError);
    if (argc == 2 && std::strcmp(argv[1], "hold-ctrl-z") == 0) return HoldCtrlZ(display);
    if (argc == 2 && std::strcmp(argv[1], "grabs") == 0) return Grabs(display);
    if (argc == 3 && std::strcmp(argv[1], "close") == 0) return Close(display, argv[2]);
    if (argc == 2 && std::strcmp(argv[1], "plain-window") == 0) return PlainWindow(display);
    if (argc == 4 && std::strcmp(argv[1], "follow-window") == 0) {
        return FollowWindow(display, argv[2], std::atof(argv[3]));
    }
    if (argc == 3 && std::strcmp(argv[1], "display-profile") == 0) return SetDisplayProfile(display, argv[2]);
    std::fprintf(stderr,
                 "usage: x11_desk_tool hold-ctrl-z | grabs | close <window id> | plain-window | "
                 "follow-window <name> <seconds> | display-profile <ICC file>\n");
    return 2;
}
