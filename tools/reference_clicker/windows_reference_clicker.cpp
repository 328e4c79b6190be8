// reference_clicker.exe --seed N --origin X,Y [--scale S] --clicks FILE
// The fastest that a seeded game can be clicked on this Windows screen, for the speed benchmark
// (scripts/bench-speed.sh): each click of the list through SetCursorPos and mouse_event, then
// GetPixel at the removed bricks' centres over and over, with no pause at all, until none shows its
// colour, then the next click. Prints the clicks, the looks and the time from the first click to the
// last.
#include <windows.h>

#include <algorithm>
#include <cstdio>

#include "click_plan.h"

namespace {

double NowMilliseconds() {
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart) * 1e3 / static_cast<double>(frequency.QuadPart);
}

double CpuMilliseconds() {
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    const auto ms = [](const FILETIME& time) {
        return static_cast<double>(ULARGE_INTEGER{{time.dwLowDateTime, time.dwHighDateTime}}.QuadPart) / 1e4;
    };
    return ms(kernel) + ms(user);
}

}  // namespace

int main(int argc, char** argv) {
    const auto plan = PlanFromCommandLine("reference_clicker.exe", argc, argv);
    if (!plan) return 2;
    HDC screen = GetDC(nullptr);
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    const double cpuBefore = CpuMilliseconds();
    long long looks = 0;
    int unshown = 0;
    double first = 0, last = 0;
    for (size_t i = 0; i < plan->size(); ++i) {
        const PlannedClick& click = (*plan)[i];
        // The press carries its own place as well: under Wine a press right after SetCursorPos can
        // still land where the pointer was.
        SetCursorPos(click.at.x, click.at.y);
        const DWORD x = static_cast<DWORD>((click.at.x * 65536 + width / 2) / width);
        const DWORD y = static_cast<DWORD>((click.at.y * 65536 + height / 2) / height);
        mouse_event(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTDOWN, x, y, 0, 0);
        mouse_event(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTUP, x, y, 0, 0);
        last = NowMilliseconds();
        if (i == 0) first = last;
        const auto anyShown = [&] {
            ++looks;
            return std::any_of(click.removed.begin(), click.removed.end(), [&](const AwaitedBrick& brick) {
                return GetPixel(screen, brick.at.x, brick.at.y) == brick.colour;
            });
        };
        while (!click.removed.empty() && anyShown()) {
            if (NowMilliseconds() - last >= CLICK_SHOWN_BOUND_MS) {
                ++unshown;
                break;
            }
        }
    }
    const double cpu = CpuMilliseconds() - cpuBefore;
    ReleaseDC(nullptr, screen);
    PrintClickerReport("windows", plan->size(), looks, unshown, last - first, cpu);
    return unshown == 0 ? 0 : 1;
}
