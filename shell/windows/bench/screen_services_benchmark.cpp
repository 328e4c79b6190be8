// Measures the two calls that a run makes most often, through the program's own screen services: a
// ReadPixel of the live screen and a PumpPendingMessages on an empty queue. Prints the mean, the
// fastest and the slowest of several rounds, in microseconds per call.
//   screen_services_benchmark [calls per round]
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "windows_screen_services.h"

namespace {

constexpr int ROUNDS = 5;

void Report(const char* name, int calls, const std::function<void(int)>& call) {
    call(0);  // the first call binds the screen functions
    std::vector<double> microseconds;
    for (int round = 0; round < ROUNDS; ++round) {
        const auto began = std::chrono::steady_clock::now();
        for (int i = 0; i < calls; ++i) call(i);
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - began;
        microseconds.push_back(took.count() / calls);
    }
    double sum = 0;
    for (double value : microseconds) sum += value;
    const auto [fastest, slowest] = std::minmax_element(microseconds.begin(), microseconds.end());
    std::printf("%-36s %8.2f us per call (rounds of %d: fastest %.2f, slowest %.2f)\n", name, sum / ROUNDS,
                calls, *fastest, *slowest);
}

}  // namespace

int main(int argc, char** argv) {
    const int calls = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    ScreenServices& screen = WindowsScreenServices();
    screen.AcquireScreen();

    volatile Colour sink = 0;
    const int width = GetSystemMetrics(SM_CXSCREEN);
    // Points along a row, as the origin scan reads them.
    Report("ReadPixel", calls, [&](int i) { sink = screen.ReadPixel(i % width, 100); });

    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    Report("PumpPendingMessages, empty queue", calls, [&](int) { screen.PumpPendingMessages(); });

    screen.ReleaseScreen();
    return 0;
}
