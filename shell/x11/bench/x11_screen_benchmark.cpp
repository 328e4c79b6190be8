// What reading the screen costs under the X server in $DISPLAY, through the Linux program's own
// reader: one pixel outside any look (XGetImage of 1 x 1), one look at the board's region at
// scales 1 and 1.5 (XShmGetImage, or XGetSubImage where the server refuses shared memory), and a
// pixel read from a look, checked against single reads. For comparison, one XGetImage of the same
// regions into fresh memory.
//   scripts/with-display.sh 1920x1200 -- build/native/shell/x11/bench/x11_screen_benchmark
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <vector>

#include "board_model.h"
#include "x11_screen_reader.h"

namespace {

// The median of `rounds` timings of `runs` calls each, in microseconds per call.
double MicrosecondsPerCall(int rounds, int runs, const std::function<void()>& call) {
    std::vector<double> timings;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < runs; ++i) call();
        const std::chrono::duration<double, std::micro> lasted = std::chrono::steady_clock::now() - start;
        timings.push_back(lasted.count() / runs);
    }
    std::sort(timings.begin(), timings.end());
    return timings[timings.size() / 2];
}

// Fills `region` of the root window with colours that differ from pixel to pixel.
void DrawPattern(Display* display, ScreenRect region) {
    const int screen = DefaultScreen(display);
    XImage* pattern = XCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen),
                                   ZPixmap, 0, nullptr, static_cast<unsigned>(region.width),
                                   static_cast<unsigned>(region.height), 32, 0);
    pattern->data =
        static_cast<char*>(std::malloc(static_cast<size_t>(pattern->bytes_per_line) * region.height));
    for (int y = 0; y < region.height; ++y) {
        for (int x = 0; x < region.width; ++x)
            XPutPixel(pattern, x, y, (x * 2654435761u ^ y * 40503u) & 0xFFFFFF);
    }
    XPutImage(display, DefaultRootWindow(display), DefaultGC(display, screen), pattern, 0, 0, region.left,
              region.top, static_cast<unsigned>(region.width), static_cast<unsigned>(region.height));
    XSync(display, False);
    XDestroyImage(pattern);
}

}  // namespace

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    X11ScreenReader reader;
    if (!reader.Open(display)) {
        std::fprintf(stderr, "no memory for frames\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    std::printf("frames through %s\n", reader.SharesMemory() ? "XShmGetImage (MIT-SHM)" : "XGetSubImage");

    int x = 0;
    Colour sink = 0;
    std::printf("read outside a look (XGetImage 1 x 1): %.1f us\n",
                MicrosecondsPerCall(9, 500, [&] { sink ^= reader.LivePixel(100 + (x++ % 500), 100); }));
    for (const double scale : {1.0, 1.5}) {
        const ScreenRect region = BoardRegion({40, 100}, scale);
        std::printf("look at the board at scale %.2g (%d x %d): %.1f us\n", scale, region.width,
                    region.height, MicrosecondsPerCall(9, 50, [&] { reader.Capture(region); }));
        std::printf(
            "  XGetImage of the same region into fresh memory: %.1f us\n", MicrosecondsPerCall(9, 10, [&] {
                XImage* image =
                    XGetImage(display, root, region.left, region.top, static_cast<unsigned>(region.width),
                              static_cast<unsigned>(region.height), AllPlanes, ZPixmap);
                if (image) XDestroyImage(image);
            }));
        reader.Capture(region);
        std::printf("  read from the look: %.3f us\n", MicrosecondsPerCall(9, 100000, [&] {
                        sink ^= reader.CapturedPixel(region.left + (x++ % region.width),
                                                     region.top + region.height / 2);
                    }));
        // A look must show what single reads show, over a pattern drawn on the root window: the
        // frame's layout and colours are right.
        DrawPattern(display, region);
        const auto point = [&](int i) {
            return ScreenPoint{region.left + i * 7 % region.width, region.top + i * 13 % region.height};
        };
        std::vector<Colour> seen;
        reader.Capture(region);
        for (int i = 0; i < 200; ++i) seen.push_back(reader.CapturedPixel(point(i).x, point(i).y));
        int differing = 0;
        for (int i = 0; i < 200; ++i) differing += reader.LivePixel(point(i).x, point(i).y) != seen[i] ? 1 : 0;
        const size_t colours = std::set<Colour>(seen.begin(), seen.end()).size();
        std::printf("  points where the look and single reads differ: %d of 200 (%zu colours)\n", differing,
                    colours);
        if (differing != 0 || colours < 100) return 1;
    }
    reader.Close();
    XCloseDisplay(display);
    return sink == 12345 ? 1 : 0;
}
