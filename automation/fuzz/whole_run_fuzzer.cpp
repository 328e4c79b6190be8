// Whole runs of the automation over a scripted screen that the input describes (scripted_screen.h),
// with hotkeys delivered at the pumps that the input chooses. Every call the automation makes is
// checked against the rules of a run (expected_calls.h, and run_rules.h where a run follows its
// board or plans), every read against the frame rule below, every capture against the screen, and
// budgets of calls catch a run that would not end.
//
// The frame rule: no read returns a pixel captured before the current pass began (before the run
// began, outside a pass), or before the last click's pause ended. The screen serves reads as the
// shells do, by the program's own rule of a look (FramedScreen): a look keeps the screen as it was,
// and reads inside its region are served from that until the next look, click, capture or run's
// beginning; every other read is live, captured as it is made. The check is the fuzzer's own and
// apart from that rule on purpose: it judges each read by when the pixel it returned was captured,
// whatever served it, so that a fault in the rule shows as well as one in the automation's looks.
// A capture is painted from the scripted screen a band of rows at a time (each band's first row box by
// box), and a few hundred of its pixels are held against the screen read pixel by pixel.
//
// The input, read front to back, missing bytes reading as 0: the screen (ScriptedScreen's
// constructor: its form and a look's time, its size or its margins around the page, then the page,
// with its colour transform and the page's moves, cover and removal when its layout byte asks); the
// first pointer choice and a byte for the interval text, the planned mode and the plan's budget;
// then up to sixteen hotkeys, each with the pumps to let pass before it, its identifier, and for a
// start the pointer choice and the byte of text, mode and budget. A pointer choice is placed when
// its start comes, against the page where it is then. Once the hotkeys are used up, every pump
// delivers a stop, so that a run the input never stops still ends.
//
// What keeps a run cheap enough to explore, and should stay so as the screen and the rules grow:
// most screens are no larger than the page and its margins, since a search captures most of the
// screen, and a capture's pixels are each written once, by a copy of a painted row; a look takes
// screen time, so that a click that never shows costs tens of looks rather than a thousand; the
// screen's geometry is worked out once per input; no call's check allocates,
// and each does work in proportion to the call, not to the board (but at a candidate's end, a
// window's move or a run's return); a plan's budget is the input's choice; and an input's runs get
// a bounded amount of work (MOST_WORK).
//
// With WHOLE_RUN_TRACE set in the environment, each start prints a line as it returns: how deep it
// nested, the record, and what the screen saw of it.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "board_model.h"
#include "click_confirmation.h"
#include "expected_calls.h"
#include "framed_screen.h"
#include "fuzz_input.h"
#include "planned_run.h"
#include "probe_slots.h"
#include "run_control.h"
#include "run_state.h"
#include "screen_services.h"
#include "scripted_screen.h"

namespace {

constexpr int32_t START = 33001;
constexpr int32_t STOP = 33002;
constexpr size_t MOST_HOTKEYS = 16;
constexpr int32_t MOST_PUMPS_BEFORE_HOTKEY = 4095;
constexpr uint8_t PROGRAMS_BUDGET = 251;  // the byte of text, mode and budget that plans as the program does

constexpr int64_t CELLS = 23 * 15;
constexpr int64_t CHECKS = 41;      // the checks of a look at a run's board
constexpr int64_t CANDIDATES = 48;  // the zoom steps times the display's scale, and alone
// Reads between two pumps or hotkey calls. The sweep reads at most a cell's centre and four probe
// steps that each meet a brick at once (a probe step without a brick pumps); the scans' last two
// reads come before the first cell, which has at most two probe steps to read. A planned run reads
// every cell of a look once for its plan and once more where some cell showed neither a shade nor
// a brick, and once for each look of a follow that found its board without a pump; two such
// looks and their reads (after a click, and the look it plans again from) may come between pumps.
constexpr int64_t SWEEP_READS_BETWEEN_PUMPS = 5;
constexpr int64_t PLANNED_READS_BETWEEN_PUMPS = 6 * CELLS + 2;
// A click's confirmation: the clock, then rounds of a look, up to four checks and the clock, and
// between rounds a wait with the clock after it. A look takes the screen's time, so no round waits
// and the rounds end at the bound; counted as if every round waited, as after looks that took none.
constexpr int64_t CONFIRMATION_WAITS = CONFIRMATION_BOUND_MS / CONFIRMATION_STEP_MS;
constexpr int64_t CONFIRMATION_CALLS = 1 + (CONFIRMATION_WAITS + 1) * (1 + 4 + 1) + 2 * CONFIRMATION_WAITS;
// The wait after the window's move for the board to show where it lay: the same rounds, each
// checking up to every sample point.
constexpr int64_t UNCOVERING_CALLS = 1 + (CONFIRMATION_WAITS + 1) * (1 + CELLS + 1) + 2 * CONFIRMATION_WAITS;
// A step of a follow that lets no message through: the clock, the window's rectangle, a capture, the
// window's move and the wait after it, a look with its reads and checks, the clock, and where the
// board is not back, the checks that tell why and the note.
constexpr int64_t FOLLOW_STEP_CALLS = 3 + 1 + UNCOVERING_CALLS + 1 + CELLS + CHECKS + 1 + CHECKS + 1;
// The follows that find the board elsewhere between two pumps, each with the confirmation it then
// awaits again: each needs the screen to have changed since the look before (a cover that goes, a
// page that moves, a click shown late, the window's old place repainted), and a screen does that at
// a handful of moments between two pumps.
constexpr int64_t FOLLOWS_BETWEEN_PUMPS = 16;
constexpr int64_t FOLLOWING_CALLS = FOLLOWS_BETWEEN_PUMPS * (FOLLOW_STEP_CALLS + CONFIRMATION_CALLS + CHECKS);
// A planned run's look: the look, its checks, the reads, and where some cell showed neither, the
// reads and checks again.
constexpr int64_t VIEW_CALLS = 1 + CHECKS + 2 * CELLS + CHECKS;
// Every call but a pump between two pumps: the scale choice's looks and checks at every candidate,
// the search's queries, capture and note, the window's move and the wait after it, the two reads of
// the scans, a planned run's two looks and their reads, and one click with its pause and
// confirmation, its checks and the follows.
constexpr int64_t CALLS_BETWEEN_PUMPS = CANDIDATES * (1 + CELLS) + 8 + UNCOVERING_CALLS + 2 + 2 * VIEW_CALLS + 2 +
                                        CONFIRMATION_CALLS + CHECKS + FOLLOWING_CALLS + 2;
// A column: 15 cells, each its centre and at most 14 + 22 probe steps, and at most 15 clicks.
constexpr int64_t COLUMN_CALLS = 15 * 37 + 15 * (2 + CONFIRMATION_CALLS + CHECKS + FOLLOWING_CALLS);

// The work the runs of one input may do, counted in calls, a try of a plan as a thousand and 16
// pixels of a capture as one (what each costs here, the capture's search included): less than half
// a second. Once a hotkey would find no room in it for two captures of the whole screen, the
// input's remaining hotkeys are dropped, so that every pump delivers a stop and the runs end. A
// click that never shows costs about 400 calls at a look of 16 ms and 6,000 at one of a
// millisecond, so a run counting lost clicks up to its budget makes 40,000 (as the named seeds do)
// to 600,000 (cut short); a follow that waits 5 s for a board covered on a screen of 330 x 235
// about 220,000; a plan of the program's own hundred tries 100,000; a capture of the largest screen
// 256,000. It keeps an input from running for seconds, as sixteen starts of a planned run did that
// plans again after each of a hundred clicks that never show, or starts that each search a screen
// fitted to a page at 2.5.
constexpr int64_t CALLS_PER_TRY = 1000;
constexpr int64_t PIXELS_PER_CALL = 16;
constexpr int64_t MOST_WORK = 250'000;

[[noreturn]] void Abort(const char* why) {
    std::fprintf(stderr, "%s\n", why);
    std::abort();
}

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

// How long each plan of a start searches, from the byte of text, mode and budget. The search is the
// program's own, the same tries from the first, and what the rules check of a planned run holds for
// any budget; but a try costs about a millisecond here, and a run whose clicks do not show plans
// again after each, up to a hundred times. So a start mostly plans with one or two tries, now and
// then with more, in slices so that pumps fall between them (four reach the try that takes any
// click more often); byte 251 alone, a planned start with the interval ２５, plans with the
// program's own budget.
PlanBudget BudgetFrom(uint8_t choice) {
    static constexpr std::array<PlanBudget, 8> FEW_TRIES = {{
        {1, 1},
        {2, 1},
        {1, 1},
        {3, 1},
        {1, 1},
        {2, 10},
        {1, 1},
        {4, 2},
    }};
    if (choice == PROGRAMS_BUDGET) return PlanBudget{};
    return FEW_TRIES[(choice / (2 * INTERVALS.size())) % FEW_TRIES.size()];
}

struct Hotkey {
    int32_t pumpsBefore = 0;
    int32_t identifier = START;
    PointerChoice pointer;
    size_t interval = 0;
    bool planned = false;
    PlanBudget budget;
};

// The interval text, the planned mode and the plan's budget from one byte.
void ReadBoxes(FuzzInput& input, Hotkey& hotkey) {
    const uint8_t choice = input.Byte();
    hotkey.interval = choice % INTERVALS.size();
    hotkey.planned = (choice / INTERVALS.size()) % 2 != 0;
    hotkey.budget = BudgetFrom(choice);
}

// The pumps to let pass before a hotkey: a word's low twelve bits shifted right by its high four.
// Every count up to 4095 is a word of its own (the high bits clear, as the named seeds write them),
// and a random word mostly gives a short wait, where hotkeys meet a run's steps, rather than
// thousands of pumps of the same passes.
int32_t PumpsFrom(uint16_t word) {
    return (word & MOST_PUMPS_BEFORE_HOTKEY) >> (word >> 12);
}

Hotkey ReadHotkey(FuzzInput& input, const ScriptedScreen& screen) {
    Hotkey hotkey;
    hotkey.pumpsBefore = PumpsFrom(input.Word());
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
        hotkey.pointer = screen.ReadPointer(input);
        ReadBoxes(input, hotkey);
    }
    return hotkey;
}

// The desktop as the automation sees it during the fuzzed runs: the scripted screen's pixels read
// in frames, a clock that pauses and waits advance, a pointer that clicks move, the window's boxes,
// and pumps that deliver the input's hotkeys and someone else's repaints. Every call is handed to
// the innermost hotkey call's ExpectedCalls.
class FuzzScreen final : public FramedScreen, public ScreenReference {
public:
    FuzzScreen(ScriptedScreen& screen, std::vector<Hotkey> hotkeys)
        : screen_(screen), hotkeys_(std::move(hotkeys)) {
        // Before the final stop the harness lets at most max(pumpsBefore, 1) pumps pass before each
        // hotkey and one more before that stop; each pump and hotkey call bounds a stretch of calls.
        // After it every active run, at most one per hotkey, finishes.
        int64_t pumps = 1;
        for (const Hotkey& hotkey : hotkeys_) pumps += std::max(hotkey.pumpsBefore, 1);
        const int64_t hotkeyCalls = static_cast<int64_t>(hotkeys_.size()) + 1;
        callBudget_ =
            CALLS_BETWEEN_PUMPS * (2 * pumps + 2 * hotkeyCalls + 1) + hotkeyCalls * CallsToFinishRun();
    }

    void Play(const Hotkey& first) {
        run_.stopped = 1;  // as the window's creation leaves it
        Deliver(first);
        while (next_ < hotkeys_.size() && RoomForHotkey()) Deliver(hotkeys_[next_++]);
    }

    // ScreenServices
    void AcquireScreen() override { Abort("the automation never acquires the screen"); }
    void ReleaseScreen() override { Abort("the automation never releases the screen"); }

    Colour ReadPixel(int32_t x, int32_t y) override {
        const int64_t readsAllowed =
            Innermost().InPlannedRun() ? PLANNED_READS_BETWEEN_PUMPS + 2 : SWEEP_READS_BETWEEN_PUMPS;
        if (++readsInStretch_ > readsAllowed) Abort("too many reads between two pumps");
        return ServeChecked(Call::Read, x, y);
    }

    Colour CheckPixel(int32_t x, int32_t y) override { return ServeChecked(Call::Check, x, y); }

    int32_t ReadCursorX() override {
        Observe({.call = Call::CursorX, .value = pointer_.x});
        return pointer_.x;
    }

    int32_t ReadCursorY() override {
        Observe({.call = Call::CursorY, .value = pointer_.y});
        return pointer_.y;
    }

    void PauseMs(int32_t ms) override {
        Observe({.call = Call::Pause, .value = ms});
        nowMs_ += std::max(ms, 0);
        if (awaitingPause_) {
            awaitingPause_ = false;
            pauseEndedAt_ = number_;
        }
    }

    void PumpPendingMessages() override {
        Observe({.call = Call::Pump});
        callsInStretch_ = 0;
        readsInStretch_ = 0;
        ++pumps_;
        ++pumpsSinceHotkey_;
        screen_.AtPump(pumps_);
        if (!RoomForHotkey()) next_ = hotkeys_.size();
        while (next_ < hotkeys_.size() && pumpsSinceHotkey_ >= hotkeys_[next_].pumpsBefore) {
            Deliver(hotkeys_[next_++]);
        }
        if (next_ == hotkeys_.size()) {
            if (callsAfterFinalStop_ < 0) {
                callsAfterFinalStop_ = 0;
                finalStopBudget_ = activeRuns_ * CallsToFinishRun();
            }
            Deliver(Hotkey{.pumpsBefore = 0, .identifier = STOP});
        }
        callsInStretch_ = 0;
        readsInStretch_ = 0;
        seen_ = run_;
    }

    std::u16string ReadIntervalText() override {
        Observe({.call = Call::IntervalText});
        return INTERVALS[interval_].text;
    }

    void SetMainWindowLeft(int32_t x) override {
        Observe({.call = Call::MoveWindow, .value = x});
        screen_.MoveWindow(x, nowMs_);
        CheckPlacementOnPage();
    }

    bool ReadPlannedMode() override {
        Observe({.call = Call::PlannedMode, .value = planned_ ? 1 : 0});
        return planned_;
    }

    double DisplayScaleAt(ScreenPoint point) override {
        Observe({.call = Call::DisplayScale, .at = point, .scale = screen_.DisplayScale()});
        return screen_.DisplayScale();
    }

    ScreenRect MainWindowRect() override {
        Observe({.call = Call::WindowRect, .region = screen_.WindowRect()});
        return screen_.WindowRect();
    }

    void WaitMs(int32_t ms) override {
        Observe({.call = Call::Wait, .value = ms});
        nowMs_ += std::max(ms, 0);
    }

    int64_t NowMs() override {
        Observe({.call = Call::Now});
        return nowMs_;
    }

    void ShowNote(NothingToPlay why) override {
        Observe({.call = Call::Note, .value = static_cast<int64_t>(why)});
        latestNote_ = why;
    }

    // ScreenReference
    Colour InLatestLook(ScreenPoint point) const override {
        if (latestLook_ && latestLook_->region.Contains(point))
            return screen_.At(latestLook_->state, point.x, point.y);
        return screen_.At(screen_.Live(), point.x, point.y);
    }

    Colour InLatestCapture(ScreenPoint point) const override {
        if (!latestCapture_ || !latestCapture_->region.Contains(point)) return COLOUR_INVALID;
        return screen_.At(latestCapture_->state, point.x, point.y);
    }

    int64_t LatestLookAt() const override { return latestLook_ ? latestLook_->takenAt : 0; }
    int64_t LatestCaptureAt() const override { return latestCapture_ ? latestCapture_->takenAt : 0; }
    int64_t LatestBeginRunAt() const override { return latestBeginRunAt_; }

    ScreenRect WindowRect() const override { return screen_.WindowRect(); }
    Colour ShownFor(Colour game) const override { return screen_.Shown(game); }
    bool CapturedCleanly(ScreenPoint origin, double scale, ScreenRect hidden) const override {
        return latestCapture_ && screen_.BricksKeepTheirNames() &&
               screen_.ShowsPageBoard(latestCapture_->state, origin, scale, hidden);
    }
    bool CoverTookLatestClick() const override { return screen_.CoverTookLatestClick(); }

protected:
    // FramedScreen
    bool CaptureFrame(ScreenRect region) override {
        // Taken before the rules see the call, which judge a scale by what the look shows.
        screen_.CatchUp(nowMs_);
        latestLook_ = Frame{region, screen_.Live(), number_ + 1};
        Observe({.call = Call::Look, .region = region});
        // The frame shows the screen as the look began; the look returns when its time has passed.
        nowMs_ += screen_.LookMs();
        return true;
    }

    Colour FramePixel(int32_t x, int32_t y) override {
        servedCapturedAt_ = latestLook_->takenAt;
        return screen_.At(latestLook_->state, x, y);
    }

    Colour LivePixel(int32_t x, int32_t y) override {
        servedCapturedAt_ = number_ + 1;  // captured by the read itself
        return screen_.At(screen_.Live(), x, y);
    }

    void Click(int32_t x, int32_t y) override {
        Observe({.call = Call::Click, .at = {x, y}});
        pointer_ = {x, y};
        screen_.Click(pointer_, nowMs_);
        awaitingPause_ = true;
    }

    void RunBegun() override {
        Observe({.call = Call::BeginRun});
        latestBeginRunAt_ = number_;
    }

    void CapturePicture(ScreenRect region, ScreenPicture& picture) override {
        screen_.CatchUp(nowMs_);
        latestCapture_ = Frame{region, screen_.Live(), number_ + 1};
        Observe({.call = Call::Capture, .region = region});
        screen_.Paint(latestCapture_->state, region, picture);
        capturedPixels_ += int64_t{picture.covered.width} * picture.covered.height;
        CheckPicture(picture);
    }

private:
    struct Frame {
        ScreenRect region;
        ScreenState state;
        int64_t takenAt;  // the number of the look's call
    };

    // The picture painted a box at a time shows what the screen shows pixel by pixel: at the corners of
    // what it covers and at a few hundred points spread over it.
    void CheckPicture(const ScreenPicture& picture) const {
        const ScreenRect covered = picture.covered;
        if (covered.width == 0) return;
        uint32_t spread = static_cast<uint32_t>(number_) * 2654435761u;
        for (int32_t i = 0; i < 256; ++i) {
            spread = spread * 1664525u + 1013904223u;
            const ScreenPoint point = i < 4 ? ScreenPoint{covered.left + (i % 2) * (covered.width - 1),
                                                          covered.top + (i / 2) * (covered.height - 1)}
                                            : ScreenPoint{covered.left + static_cast<int32_t>((spread >> 8) % static_cast<uint32_t>(covered.width)),
                                                          covered.top + static_cast<int32_t>((spread >> 4) % static_cast<uint32_t>(covered.height))};
            if (picture.At(point) != screen_.At(latestCapture_->state, point.x, point.y)) {
                std::fprintf(stderr, "capture's pixel (%d, %d): %d painted, %d shown\n", point.x, point.y,
                             picture.At(point), screen_.At(latestCapture_->state, point.x, point.y));
                Abort("a capture holds what the screen shows");
            }
        }
    }

    // The work done so far, counted in calls: a try of a plan and the pixels of a capture at what
    // they cost here.
    int64_t Work() const {
        return number_ + triesPlanned_ * CALLS_PER_TRY + capturedPixels_ / PIXELS_PER_CALL;
    }

    // Whether the work left holds what a start may cost beyond its calls: two captures of the
    // whole screen, one for its search and one for a follow before it first pumps.
    bool RoomForHotkey() const {
        return Work() + 2 * (int64_t{screen_.width} * screen_.height / PIXELS_PER_CALL) <= MOST_WORK;
    }

public:
    void TraceWork() const {
        if (tracing_) std::fprintf(stderr, "work: %lld\n", static_cast<long long>(Work()));
    }

private:
    int64_t CallsToFinishRun() const {
        return int64_t{screen_.width} + screen_.height + 2 + CANDIDATES * (1 + CELLS) + 8 + UNCOVERING_CALLS +
               COLUMN_CALLS + 2 * VIEW_CALLS + FOLLOWING_CALLS + 8;
    }

    ExpectedCalls& Innermost() {
        if (innermost_ == nullptr) Abort("nothing is called after the outermost run has returned");
        return *innermost_;
    }

    // Hands a call to the rules, with its number and the clock, after counting it against the budgets.
    void Observe(ObservedCall call) {
        call.number = ++number_;
        call.nowMs = nowMs_;
        if (call.call != Call::Pump) {
            if (++callsInStretch_ > CALLS_BETWEEN_PUMPS) Abort("too many calls between two pumps");
            if (++callsMade_ > callBudget_) Abort("the runs call more than the budget allows");
            if (callsAfterFinalStop_ >= 0 && ++callsAfterFinalStop_ > finalStopBudget_) {
                Abort("the runs went on after the final stop");
            }
        }
        ++tally_[static_cast<size_t>(call.call)];
        Innermost().Check(call);
        if (call.call == Call::Look && Innermost().PlansFromLatestLook())
            triesPlanned_ += Innermost().MostTries();
        seen_ = run_;
    }

    Colour ServeChecked(Call kind, int32_t x, int32_t y) {
        screen_.CatchUp(nowMs_);
        const Colour colour = Served(x, y);
        Observe({.call = kind, .at = {x, y}, .value = colour});
        CheckFrameRule({x, y}, servedCapturedAt_);
        return colour;
    }

    void CheckFrameRule(ScreenPoint at, int64_t capturedAt) {
        const char* broken = nullptr;
        if (awaitingPause_) {
            broken = "no read between a click and its pause";
        } else if (capturedAt <= pauseEndedAt_) {
            broken = "no read returns a pixel captured before the last click's pause ended";
        } else if (capturedAt < Innermost().FreshFrom()) {
            broken =
                "no read returns a pixel captured before the current pass, or outside a pass the run, began";
        }
        if (broken == nullptr) return;
        std::fprintf(
            stderr,
            "read %lld at (%d, %d): captured at call %lld; the pause ended at call %lld, the pass or run "
            "began at call %lld\n",
            static_cast<long long>(number_), at.x, at.y, static_cast<long long>(capturedAt),
            static_cast<long long>(pauseEndedAt_), static_cast<long long>(Innermost().FreshFrom()));
        Abort(broken);
    }

    // At the page's own origin and scale, every sample point lies in its own drawn cell, so that a
    // probe lands on the neighbouring cells.
    void CheckPlacementOnPage() const {
        if (!(run_.origin == screen_.GridOrigin()) || std::abs(run_.scale - screen_.GridScale()) > 1e-9)
            return;
        for (int32_t row = 1; row <= 15; ++row) {
            for (int32_t column = 1; column <= 23; ++column) {
                const ScreenPoint point = SamplePoint(run_.origin, column, row, run_.scale);
                if (!(screen_.CellAt(point) == ScreenPoint{column, row})) {
                    std::fprintf(stderr, "cell (%d, %d) at scale %.17g: sample point (%d, %d)\n", column, row,
                                 run_.scale, point.x, point.y);
                    Abort("a sample point lies in its own cell at the page's scale");
                }
            }
        }
    }

    void Deliver(const Hotkey& hotkey) {
        pumpsSinceHotkey_ = 0;
        callsInStretch_ = 0;
        readsInStretch_ = 0;
        using Kind = ExpectedCalls::Hotkey;
        const Kind kind = hotkey.identifier != START ? Kind::Stop
                          : run_.stopped == 1        ? Kind::Start
                                                     : Kind::IgnoredStart;
        if (kind == Kind::Start) {
            if (const std::optional<ScreenPoint> pointer = screen_.Pointer(hotkey.pointer)) pointer_ = *pointer;
            interval_ = hotkey.interval;
            planned_ = hotkey.planned;
            ++activeRuns_;
        }
        seen_ = run_;
        if (nested_ == calls_.size()) Abort("hotkey calls nest deeper than the hotkeys allow");
        calls_[nested_].emplace(kind, seen_, run_, INTERVALS[interval_].ms, hotkey.budget, *this,
                                number_ + 1);
        innermost_ = &*calls_[nested_++];
        const Tally before = tally_;
        HandleHotkey(run_, slots_, *this, hotkey.identifier, hotkey.budget);
        Observe({.call = Call::Return});
        if (tracing_ && kind == Kind::Start) Trace(before);
        innermost_ = --nested_ == 0 ? nullptr : &*calls_[nested_ - 1];
        if (kind == Kind::Start) --activeRuns_;
        callsInStretch_ = 0;
        readsInStretch_ = 0;
    }

    // The calls of each kind so far, for the trace.
    using Tally = std::array<int64_t, static_cast<size_t>(Call::Return) + 1>;

    void Trace(const Tally& before) const {
        static const char* const NOTES[] = {"no board near the pointer", "unreadable", "covered", "gone",
                                            "not answering"};
        const auto made = [&](Call call) {
            const auto kind = static_cast<size_t>(call);
            return static_cast<long long>(tally_[kind] - before[kind]);
        };
        std::fprintf(
            stderr,
            "%*sstart: stopped %d, counter %d, origin (%d, %d), scale %g, planned %d, colours %s, light parity "
            "%d; %lld looks, %lld reads, %lld checks, %lld captures, %lld clicks, %lld waits, %lld pumps, %lld "
            "moves, %lld notes (the latest %s); at %lld ms\n",
            static_cast<int>(2 * nested_ - 2), "", run_.stopped, run_.eliminatedCount, run_.origin.x,
            run_.origin.y, run_.scale, run_.planned ? 1 : 0, run_.colours.Exact() ? "exact" : "learned",
            run_.lightParity, made(Call::Look), made(Call::Read), made(Call::Check), made(Call::Capture),
            made(Call::Click), made(Call::Wait), made(Call::Pump), made(Call::MoveWindow), made(Call::Note),
            NOTES[static_cast<size_t>(latestNote_)], static_cast<long long>(nowMs_));
    }

    ScriptedScreen& screen_;
    const std::vector<Hotkey> hotkeys_;
    const bool tracing_ = std::getenv("WHOLE_RUN_TRACE") != nullptr;
    Tally tally_{};
    size_t next_ = 0;

    RunState run_;
    RunState seen_;
    ProbeSlots slots_;
    // The rules of each hotkey call in progress, the innermost last. A call nests only in a pump of
    // a start, so there are at most the first start, one per hotkey and the final stop; each slot
    // is used again, without an allocation, by the next call at its depth.
    std::array<std::optional<ExpectedCalls>, MOST_HOTKEYS + 2> calls_;
    size_t nested_ = 0;
    ExpectedCalls* innermost_ = nullptr;
    ScreenPoint pointer_;
    size_t interval_ = 0;
    bool planned_ = false;

    int64_t number_ = 0;  // calls so far
    int64_t nowMs_ = 0;
    std::optional<Frame> latestLook_;  // serves reads while the frame rule holds it; kept for the rules
    std::optional<Frame> latestCapture_;  // what the latest capture painted, kept for the rules
    NothingToPlay latestNote_ = NothingToPlay::NoBoardNearPointer;  // for the trace
    int64_t latestBeginRunAt_ = 0;
    int64_t servedCapturedAt_ = 0;     // when the pixel that the latest read returned was captured
    bool awaitingPause_ = false;
    int64_t pauseEndedAt_ = 0;  // the number of the last click's pause

    int64_t pumps_ = 0;
    int64_t pumpsSinceHotkey_ = 0;
    int64_t activeRuns_ = 0;
    int64_t callsMade_ = 0;
    int64_t triesPlanned_ = 0;  // at most, by the plans' budgets
    int64_t capturedPixels_ = 0;
    int64_t callBudget_ = 0;
    int64_t callsInStretch_ = 0;
    int64_t readsInStretch_ = 0;
    int64_t callsAfterFinalStop_ = -1;  // counted from the final stop on
    int64_t finalStopBudget_ = 0;
};

}  // namespace

// A run allocates little, and nothing it frees is touched again long after: a small quarantine
// still catches a use after free within a run, without cycling hundreds of megabytes of fresh pages.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=16";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    ScriptedScreen screen(input);
    Hotkey first;
    first.pointer = screen.ReadPointer(input);
    ReadBoxes(input, first);
    std::vector<Hotkey> hotkeys;
    while (!input.Empty() && hotkeys.size() < MOST_HOTKEYS) hotkeys.push_back(ReadHotkey(input, screen));

    FuzzScreen desktop(screen, std::move(hotkeys));
    desktop.Play(first);
    desktop.TraceWork();
    return 0;
}
