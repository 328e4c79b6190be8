// x11_reference_clicker --seed N --origin X,Y [--scale S] --clicks FILE
// The fastest that a seeded game can be clicked on this X screen, for the speed benchmark
// (scripts/bench-speed.sh): each click of the list through XTest, then the removed bricks' centres
// captured over and over through MIT-SHM, with no pause at all, until none shows its colour, then
// the next click. Prints the clicks, the looks and the time from the first click to the last.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <sys/ipc.h>
#include <sys/resource.h>
#include <sys/shm.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "click_plan.h"
#include "pixel_format.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

double CpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The smallest rectangle that holds every brick's centre.
game::Rect Around(const std::vector<AwaitedBrick>& bricks) {
    int left = bricks[0].at.x, top = bricks[0].at.y, right = left, bottom = top;
    for (const AwaitedBrick& brick : bricks) {
        left = std::min(left, brick.at.x);
        top = std::min(top, brick.at.y);
        right = std::max(right, brick.at.x);
        bottom = std::max(bottom, brick.at.y);
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

// One shared image as large as the screen, whose size each capture sets to the rectangle it takes.
class SharedCapture {
public:
    explicit SharedCapture(Display* display) : display_(display) {
        const int screen = DefaultScreen(display);
        Visual* visual = DefaultVisual(display, screen);
        format_.emplace(visual->red_mask, visual->green_mask, visual->blue_mask);
        image_ =
            XShmCreateImage(display, visual, static_cast<unsigned>(DefaultDepth(display, screen)), ZPixmap,
                            nullptr, &segment_, static_cast<unsigned>(DisplayWidth(display, screen)),
                            static_cast<unsigned>(DisplayHeight(display, screen)));
        if (!image_) return;
        segment_.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image_->bytes_per_line) * image_->height,
                                IPC_CREAT | 0600);
        if (segment_.shmid < 0) return;
        segment_.shmaddr = image_->data = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
        segment_.readOnly = False;
        attached_ = XShmAttach(display, &segment_) != 0;
        XSync(display, False);
        shmctl(segment_.shmid, IPC_RMID, nullptr);  // gone once both sides have detached
    }

    ~SharedCapture() {
        if (attached_) XShmDetach(display_, &segment_);
        if (segment_.shmaddr) shmdt(segment_.shmaddr);
        if (image_) {
            image_->data = nullptr;
            XDestroyImage(image_);
        }
    }

    bool Usable() const { return attached_; }

    // Whether any brick still shows its colour in a fresh capture of `around`.
    bool AnyShown(game::Rect around, const std::vector<AwaitedBrick>& bricks) {
        image_->width = around.width;
        image_->height = around.height;
        image_->bytes_per_line =
            ((around.width * image_->bits_per_pixel + image_->bitmap_pad - 1) / image_->bitmap_pad) *
            (image_->bitmap_pad / 8);
        ++looks;
        if (!XShmGetImage(display_, DefaultRootWindow(display_), image_, around.left, around.top,
                          AllPlanes)) {
            return false;
        }
        return std::any_of(bricks.begin(), bricks.end(), [&](const AwaitedBrick& brick) {
            const unsigned long pixel = XGetPixel(image_, brick.at.x - around.left, brick.at.y - around.top);
            return static_cast<game::Rgb>(format_->ToColour(pixel)) == brick.colour;
        });
    }

    long long looks = 0;

private:
    Display* display_;
    std::optional<PixelFormat> format_;
    XImage* image_ = nullptr;
    XShmSegmentInfo segment_{};
    bool attached_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    const auto plan = PlanFromCommandLine("x11_reference_clicker", argc, argv);
    if (!plan) return 2;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "x11_reference_clicker: no X display\n");
        return 1;
    }
    int status = 0;
    {
        SharedCapture capture(display);
        if (!capture.Usable()) {
            std::fprintf(stderr, "x11_reference_clicker: the X server shares no memory\n");
            XCloseDisplay(display);
            return 1;
        }
        const double cpuBefore = CpuMilliseconds();
        int unshown = 0;
        Clock::time_point first, last;
        for (size_t i = 0; i < plan->size(); ++i) {
            const PlannedClick& click = (*plan)[i];
            XTestFakeMotionEvent(display, DefaultScreen(display), click.at.x, click.at.y, CurrentTime);
            XTestFakeButtonEvent(display, 1, True, CurrentTime);
            XTestFakeButtonEvent(display, 1, False, CurrentTime);
            XFlush(display);
            last = Clock::now();
            if (i == 0) first = last;
            if (click.removed.empty()) continue;
            const game::Rect around = Around(click.removed);
            while (capture.AnyShown(around, click.removed)) {
                if (Milliseconds(Clock::now() - last) >= CLICK_SHOWN_BOUND_MS) {
                    ++unshown;
                    break;
                }
            }
        }
        const double cpu = CpuMilliseconds() - cpuBefore;
        PrintClickerReport("x11", plan->size(), capture.looks, unshown, Milliseconds(last - first), cpu);
        status = unshown == 0 ? 0 : 1;
    }
    XCloseDisplay(display);
    return status;
}
