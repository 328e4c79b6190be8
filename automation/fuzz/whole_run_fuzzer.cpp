// Whole runs of the automation over a virtual screen that the input describes, with hotkeys
// delivered at the pumps that the input chooses. Every call the automation makes is checked
// against the rules of a run (expected_calls.h), and a read budget taken from the scans and the
// sweep catches a run that would not end.
//
// The input, read front to back, missing bytes reading as 0: the screen's width and height; the
// page's colour; the origin of a drawn grid and a repeating pattern of its cells' colours; up to
// seven rectangles painted over everything; the first pointer position and interval text; then up
// to sixteen hotkeys, each with the pumps to let pass before it, its identifier, and for a start
// the pointer position and the interval text. Once the hotkeys are used up, every pump delivers a
// stop, so that a run the input never stops still ends.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "expected_calls.h"
#include "probe_slots.h"
#include "reference_colours.h"
#include "run_control.h"
#include "run_state.h"
#include "screen_services.h"

namespace {

using Call = ExpectedCalls::Call;

constexpr int32_t START = 33001;
constexpr int32_t STOP = 33002;
constexpr size_t MOST_HOTKEYS = 16;
constexpr int32_t MOST_PUMPS_BEFORE_HOTKEY = 4095;

// Between two pumps or hotkey calls the sweep reads at most a cell's centre and four probe steps
// that each meet a brick at once (a probe step without a brick pumps); the scans read at most
// twice (a scan's first read is not followed by a pump).
constexpr int64_t READS_BETWEEN_PUMPS = 5;
// A column: 15 cells, each its centre and at most 14 + 22 probe steps.
constexpr int64_t READS_PER_COLUMN = 15 * 37;

[[noreturn]] void Abort(const char* why) {
    std::fprintf(stderr, "%s\n", why);
    std::abort();
}

class InputReader {
public:
    InputReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool Empty() const { return at_ >= size_; }
    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    uint16_t Word() { return static_cast<uint16_t>(Byte() | Byte() << 8); }
    int32_t InRange(int32_t low, int32_t high) {
        return low + static_cast<int32_t>(Word() % static_cast<uint32_t>(high - low + 1));
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// A colour one unit up or down in one channel; `variant` 0 to 5 picks the channel and the way.
Colour OneUnitOff(Colour colour, int variant) {
    const int shift = 8 * (variant % 3);
    const int channel = (colour >> shift) & 0xFF;
    const bool up = channel == 0 || (variant < 3 && channel != 0xFF);
    return up ? colour + (1 << shift) : colour - (1 << shift);
}

// Colours that are neither a shade nor a brick: page colours, values with top-byte bits, and
// numbers whose decimal text is part of a palette entry's or holds one.
constexpr std::array<Colour, 24> OTHERS = {
    0xFFFFFF,   0x000000,   0xE8DEFF,   0x0000E6,   0x6E5C1C, 0xFAF8F0, 0x808080,  0x123456,
    0x01F7F7F7, 0x01EDEDED, 0x016666FF, 0x7F00CC00, 0x00F7F7, 0xF7F700, 6711,      67110390,
    711039,     2631,       263160,     5222,       522240,   1342167,  134216700, 0x777777,
};

// Kind bytes: about a sixth light, a sixth dark, a third bricks, a quarter one unit off a brick, a
// few one unit off a shade, and the rest other colours.
Colour ColourOfKind(uint8_t kind) {
    if (kind < 40) return reference::LIGHT;
    if (kind < 80) return reference::DARK;
    if (kind < 160) return reference::BRICKS[kind % 10];
    if (kind < 220) return OneUnitOff(reference::BRICKS[(kind - 160) % 10], (kind - 160) / 10);
    if (kind < 232)
        return OneUnitOff((kind - 220) % 2 ? reference::LIGHT : reference::DARK, (kind - 220) / 2);
    return OTHERS[kind - 232];
}

struct Rect {
    int32_t left, top, width, height;
    Colour colour;

    bool Contains(int32_t x, int32_t y) const {
        return x >= left && y >= top && x - left < width && y - top < height;
    }
};

// A page with a grid of 23 x 15 solid cells drawn on it, possibly partly or wholly off the
// screen, and rectangles painted over both.
class VirtualScreen {
public:
    explicit VirtualScreen(InputReader& input)
        : width(1 + input.Word() % 1024), height(1 + input.Word() % 768), page_(ColourOfKind(input.Byte())) {
        gridOrigin_ = {input.InRange(-100, width), input.InRange(-100, height)};
        pattern_.resize(1 + input.Byte() % 64);
        for (Colour& colour : pattern_) colour = ColourOfKind(input.Byte());
        rects_.resize(input.Byte() % 8);
        for (Rect& rect : rects_) {
            rect.left = input.InRange(-50, width);
            rect.top = input.InRange(-50, height);
            rect.width = 1 + input.Word() % (width + 50);
            rect.height = 1 + input.Word() % (height + 50);
            rect.colour = ColourOfKind(input.Byte());
        }
    }

    Colour At(int32_t x, int32_t y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return reference::OFF_SCREEN;
        for (auto rect = rects_.rbegin(); rect != rects_.rend(); ++rect) {
            if (rect->Contains(x, y)) return rect->colour;
        }
        const int32_t dx = x - gridOrigin_.x;
        const int32_t dy = y - gridOrigin_.y;
        if (dx >= 0 && dy >= 0 && dx < 23 * 25 && dy < 15 * 25) {
            return pattern_[static_cast<size_t>(dy / 25 * 23 + dx / 25) % pattern_.size()];
        }
        return page_;
    }

    // Keeps the pointer where it is, puts it a little above and left of the grid, or anywhere
    // on or near the screen.
    std::optional<ScreenPoint> Pointer(InputReader& input) const {
        switch (input.Byte() % 3) {
            case 0:
                return std::nullopt;
            case 1:
                return ScreenPoint{gridOrigin_.x - input.Byte() % 32, gridOrigin_.y - input.Byte() % 32};
            default:
                return ScreenPoint{input.InRange(-64, width + 64), input.InRange(-64, height + 64)};
        }
    }

    const int32_t width;
    const int32_t height;

private:
    Colour page_;
    ScreenPoint gridOrigin_;
    std::vector<Colour> pattern_;
    std::vector<Rect> rects_;
};

struct IntervalText {
    std::u16string text;
    int32_t ms;
};
const std::array<IntervalText, 6> INTERVALS = {{
    {u"400", 400},
    {u"0", 0},
    {u"-5", -5},
    {u"", 0},
    {u"1e9", 9999},
    {u"２５", 25},
}};

struct Hotkey {
    int32_t pumpsBefore = 0;
    int32_t identifier = START;
    std::optional<ScreenPoint> pointer;
    size_t interval = 0;
};

Hotkey ReadHotkey(InputReader& input, const VirtualScreen& screen) {
    Hotkey hotkey;
    hotkey.pumpsBefore = input.Word() % (MOST_PUMPS_BEFORE_HOTKEY + 1);
    switch (input.Byte() % 4) {
        case 0:
        case 1:
            hotkey.identifier = START;
            break;
        case 2:
            hotkey.identifier = STOP;
            break;
        default:
            hotkey.identifier = static_cast<int32_t>(input.Word() | uint32_t{input.Word()} << 16);
            break;
    }
    if (hotkey.identifier == START) {
        hotkey.pointer = screen.Pointer(input);
        hotkey.interval = input.Byte() % INTERVALS.size();
    }
    return hotkey;
}

// The desktop as the automation sees it during the fuzzed runs: the virtual screen's pixels, a
// pointer that clicks move, an interval box, and pumps that deliver the input's hotkeys. Every
// call is handed to the innermost hotkey call's ExpectedCalls.
class FuzzScreen final : public ScreenServices {
public:
    FuzzScreen(const VirtualScreen& screen, std::vector<Hotkey> hotkeys)
        : screen_(screen), hotkeys_(std::move(hotkeys)) {
        // Before the final stop the harness lets at most max(pumpsBefore, 1) pumps pass before each
        // hotkey and one more before that stop; each pump and hotkey call bounds a stretch of reads.
        // After it every active run, at most one per hotkey, finishes its scans, which end at the
        // screen's edge, or the column it is in.
        int64_t pumps = 1;
        for (const Hotkey& hotkey : hotkeys_) pumps += std::max(hotkey.pumpsBefore, 1);
        const int64_t calls = static_cast<int64_t>(hotkeys_.size()) + 1;
        readBudget_ = READS_BETWEEN_PUMPS * (2 * pumps + 2 * calls + 1) + calls * ReadsToFinishRun();
    }

    void Play(const Hotkey& first) {
        run_.stopped = 1;  // as the window's creation leaves it
        Deliver(first);
        while (next_ < hotkeys_.size()) Deliver(hotkeys_[next_++]);
    }

    void AcquireScreen() override { Abort("the automation never acquires the screen"); }
    void ReleaseScreen() override { Abort("the automation never releases the screen"); }

    Colour ReadPixel(int32_t x, int32_t y) override {
        ++reads_;
        if (++readsSinceBoundary_ > READS_BETWEEN_PUMPS) Abort("too many reads between two pumps");
        if (reads_ > readBudget_) Abort("the runs read more than the budget allows");
        if (readsAfterFinalStop_ >= 0 && ++readsAfterFinalStop_ > finalStopBudget_) {
            Abort("the runs went on reading after the final stop");
        }
        const Colour colour = screen_.At(x, y);
        Innermost().Check(Call::Read, {x, y}, colour);
        seen_ = run_;
        return colour;
    }

    int32_t ReadCursorX() override {
        Innermost().Check(Call::CursorX, {}, pointer_.x);
        seen_ = run_;
        return pointer_.x;
    }

    int32_t ReadCursorY() override {
        Innermost().Check(Call::CursorY, {}, pointer_.y);
        seen_ = run_;
        return pointer_.y;
    }

    void ClickAt(int32_t x, int32_t y) override {
        Innermost().Check(Call::Click, {x, y}, 0);
        pointer_ = {x, y};
        seen_ = run_;
    }

    void PauseMs(int32_t ms) override {
        Innermost().Check(Call::Pause, {}, ms);
        seen_ = run_;
    }

    void PumpPendingMessages() override {
        Innermost().Check(Call::Pump, {}, 0);
        readsSinceBoundary_ = 0;
        ++pumpsSinceHotkey_;
        while (next_ < hotkeys_.size() && pumpsSinceHotkey_ >= hotkeys_[next_].pumpsBefore) {
            Deliver(hotkeys_[next_++]);
        }
        if (next_ == hotkeys_.size()) {
            if (readsAfterFinalStop_ < 0) {
                readsAfterFinalStop_ = 0;
                finalStopBudget_ = activeRuns_ * ReadsToFinishRun();
            }
            Deliver(Hotkey{0, STOP, std::nullopt, 0});
        }
        readsSinceBoundary_ = 0;
        seen_ = run_;
    }

    std::u16string ReadIntervalText() override {
        Innermost().Check(Call::IntervalText, {}, 0);
        seen_ = run_;
        return INTERVALS[interval_].text;
    }

    void SetMainWindowLeft(int32_t x) override {
        Innermost().Check(Call::MoveWindow, {}, x);
        seen_ = run_;
    }

    void BeginRun() override {}
    bool ReadPlannedMode() override { return false; }
    double DisplayScaleAt(ScreenPoint) override { return 1.0; }
    ScreenRect MainWindowRect() override { return {}; }
    void Look(ScreenRect) override {}
    Colour CheckPixel(int32_t x, int32_t y) override { return screen_.At(x, y); }
    void WaitMs(int32_t ms) override { nowMs_ += std::max(ms, 0); }
    int64_t NowMs() override { return nowMs_; }

private:
    int64_t ReadsToFinishRun() const {
        return int64_t{screen_.width} + screen_.height + 2 + READS_PER_COLUMN;
    }

    ExpectedCalls& Innermost() {
        if (calls_.empty()) Abort("nothing is called after the outermost run has returned");
        return calls_.back();
    }

    void Deliver(const Hotkey& hotkey) {
        pumpsSinceHotkey_ = 0;
        readsSinceBoundary_ = 0;
        using Kind = ExpectedCalls::Hotkey;
        const Kind kind = hotkey.identifier != START ? Kind::Stop
                          : run_.stopped == 1        ? Kind::Start
                                                     : Kind::IgnoredStart;
        if (kind == Kind::Start) {
            if (hotkey.pointer) pointer_ = *hotkey.pointer;
            interval_ = hotkey.interval;
            ++activeRuns_;
        }
        seen_ = run_;
        calls_.emplace_back(kind, seen_, run_, INTERVALS[interval_].ms);
        HandleHotkey(run_, slots_, *this, hotkey.identifier);
        calls_.back().Check(Call::Return, {}, 0);
        calls_.pop_back();
        if (kind == Kind::Start) --activeRuns_;
        readsSinceBoundary_ = 0;
    }

    const VirtualScreen& screen_;
    const std::vector<Hotkey> hotkeys_;
    size_t next_ = 0;

    RunState run_;
    RunState seen_;
    ProbeSlots slots_;
    std::vector<ExpectedCalls> calls_;
    ScreenPoint pointer_;
    size_t interval_ = 0;

    int64_t pumpsSinceHotkey_ = 0;
    int64_t activeRuns_ = 0;
    int64_t reads_ = 0;
    int64_t readBudget_ = 0;
    int64_t readsSinceBoundary_ = 0;
    int64_t readsAfterFinalStop_ = -1;  // counted from the final stop on
    int64_t finalStopBudget_ = 0;
    int64_t nowMs_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    InputReader input(data, size);
    const VirtualScreen screen(input);
    Hotkey first;
    first.pointer = screen.Pointer(input);
    first.interval = input.Byte() % INTERVALS.size();
    std::vector<Hotkey> hotkeys;
    while (!input.Empty() && hotkeys.size() < MOST_HOTKEYS) hotkeys.push_back(ReadHotkey(input, screen));

    FuzzScreen desktop(screen, std::move(hotkeys));
    desktop.Play(first);
    return 0;
}
