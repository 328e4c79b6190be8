#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "page_drawing.h"
#include "screen_services.h"

// What the automation did through ScreenServices, one entry per call.
struct ScreenEvent {
    enum class Kind { Read, Click, Pause, Pump, MoveWindow };

    Kind kind;
    int32_t x = 0;  // the point of a read or a click; the milliseconds of a pause; the left edge of a move
    int32_t y = 0;

    bool operator==(const ScreenEvent&) const = default;
};

// A test double of ScreenServices over a virtual screen: a colour per point and COLOUR_INVALID
// outside its bounds, a pointer, an interval box and a main window's left edge. It records reads,
// clicks, pauses, pumps and window moves in the order they happen, and it lets a test act inside
// a given pump, as the window system runs a hotkey handler there.
class RecordingScreen : public ScreenServices {
public:
    RecordingScreen(int32_t width, int32_t height, game::Rgb fill);

    game::Canvas& Pixels() { return pixels_; }

    // Runs `action` inside the n-th pump, counting from 1.
    void AtPump(int64_t n, std::function<void()> action);
    // Runs `action` inside every pump, before any AtPump action.
    void EveryPump(std::function<void()> action);
    // Adds an action run after every click has moved the pointer; a live board applies the game's
    // rule here.
    void OnClick(std::function<void(ScreenPoint)> action);

    const std::vector<ScreenEvent>& Events() const { return events_; }
    std::vector<ScreenEvent> EventsOf(ScreenEvent::Kind kind) const;
    int64_t Count(ScreenEvent::Kind kind) const;

    ScreenPoint pointer;
    std::u16string intervalText = u"400";
    int32_t windowLeft = 0;
    int acquired = 0;  // AcquireScreen calls minus ReleaseScreen calls

    // ScreenServices
    void AcquireScreen() override;
    void ReleaseScreen() override;
    Colour ReadPixel(int32_t x, int32_t y) override;
    int32_t ReadCursorX() override;
    int32_t ReadCursorY() override;
    void ClickAt(int32_t x, int32_t y) override;
    void PauseMs(int32_t ms) override;
    void PumpPendingMessages() override;
    std::u16string ReadIntervalText() override;
    void SetMainWindowLeft(int32_t x) override;

private:
    game::Canvas pixels_;
    std::vector<ScreenEvent> events_;
    int64_t pumps_ = 0;
    std::map<int64_t, std::vector<std::function<void()>>> pumpActions_;
    std::function<void()> everyPump_;
    std::vector<std::function<void(ScreenPoint)>> clickActions_;
};
