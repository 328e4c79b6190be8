#include "recording_screen.h"

#include <algorithm>

RecordingScreen::RecordingScreen(int32_t width, int32_t height, game::Rgb fill)
    : pixels_(width, height, fill) {}

void RecordingScreen::AtPump(int64_t n, std::function<void()> action) {
    pumpActions_[n].push_back(std::move(action));
}

void RecordingScreen::EveryPump(std::function<void()> action) {
    everyPump_ = std::move(action);
}

void RecordingScreen::OnClick(std::function<void(ScreenPoint)> action) {
    clickActions_.push_back(std::move(action));
}

std::vector<ScreenEvent> RecordingScreen::EventsOf(ScreenEvent::Kind kind) const {
    std::vector<ScreenEvent> selected;
    std::copy_if(events_.begin(), events_.end(), std::back_inserter(selected),
                 [&](const ScreenEvent& event) { return event.kind == kind; });
    return selected;
}

int64_t RecordingScreen::Count(ScreenEvent::Kind kind) const {
    return std::count_if(events_.begin(), events_.end(),
                         [&](const ScreenEvent& event) { return event.kind == kind; });
}

void RecordingScreen::AcquireScreen() {
    ++acquired;
}

void RecordingScreen::ReleaseScreen() {
    --acquired;
}

Colour RecordingScreen::ReadPixel(int32_t x, int32_t y) {
    events_.push_back({ScreenEvent::Kind::Read, x, y});
    if (!pixels_.Contains({x, y})) return COLOUR_INVALID;
    return static_cast<Colour>(pixels_.At({x, y}));
}

int32_t RecordingScreen::ReadCursorX() {
    return pointer.x;
}

int32_t RecordingScreen::ReadCursorY() {
    return pointer.y;
}

void RecordingScreen::ClickAt(int32_t x, int32_t y) {
    events_.push_back({ScreenEvent::Kind::Click, x, y});
    pointer = {x, y};
    for (const auto& action : clickActions_) action(pointer);
}

void RecordingScreen::PauseMs(int32_t ms) {
    events_.push_back({ScreenEvent::Kind::Pause, ms, 0});
}

void RecordingScreen::PumpPendingMessages() {
    events_.push_back({ScreenEvent::Kind::Pump, 0, 0});
    ++pumps_;
    if (everyPump_) everyPump_();
    // Taken out before running: an action may schedule further actions or re-enter this pump.
    if (const auto due = pumpActions_.extract(pumps_); !due.empty()) {
        for (const auto& action : due.mapped()) action();
    }
}

std::u16string RecordingScreen::ReadIntervalText() {
    return intervalText;
}

void RecordingScreen::SetMainWindowLeft(int32_t x) {
    events_.push_back({ScreenEvent::Kind::MoveWindow, x, 0});
    windowLeft = x;
}
