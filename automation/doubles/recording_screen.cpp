#include "recording_screen.h"

#include <algorithm>
#include <cstring>

RecordingScreen::RecordingScreen(int32_t width, int32_t height, game::Rgb fill)
    : pixels_(width, height, fill), background_(fill) {}

void RecordingScreen::AtPump(int64_t n, std::function<void()> action) {
    pumpActions_[n].push_back(std::move(action));
}

void RecordingScreen::EveryPump(std::function<void()> action) {
    everyPump_ = std::move(action);
}

void RecordingScreen::OnClick(std::function<void(ScreenPoint)> action) {
    clickActions_.push_back(std::move(action));
}

void RecordingScreen::BeforeReading(std::function<void(int64_t)> action) {
    readingActions_.push_back(std::move(action));
}

std::vector<ScreenEvent> RecordingScreen::SweepEvents() const {
    using Kind = ScreenEvent::Kind;
    std::vector<ScreenEvent> selected;
    std::copy_if(events_.begin(), events_.end(), std::back_inserter(selected), [](const ScreenEvent& event) {
        return event.kind == Kind::Read || event.kind == Kind::Click || event.kind == Kind::Pause ||
               event.kind == Kind::Pump || event.kind == Kind::MoveWindow;
    });
    return selected;
}

std::vector<ScreenEvent> RecordingScreen::EventsOf(ScreenEvent::Kind kind) const {
    if (kind == ScreenEvent::Kind::Note) return notes_;
    std::vector<ScreenEvent> selected;
    std::copy_if(events_.begin(), events_.end(), std::back_inserter(selected),
                 [&](const ScreenEvent& event) { return event.kind == kind; });
    return selected;
}

std::vector<NothingToPlay> RecordingScreen::NotesShown() const {
    std::vector<NothingToPlay> reasons;
    for (const ScreenEvent& note : notes_) reasons.push_back(static_cast<NothingToPlay>(note.x));
    return reasons;
}

int64_t RecordingScreen::Count(ScreenEvent::Kind kind) const {
    if (kind == ScreenEvent::Kind::Note) return static_cast<int64_t>(notes_.size());
    return std::count_if(events_.begin(), events_.end(),
                         [&](const ScreenEvent& event) { return event.kind == kind; });
}

void RecordingScreen::AcquireScreen() {
    ++acquired;
}

void RecordingScreen::ReleaseScreen() {
    --acquired;
}

Colour RecordingScreen::ScreenPixel(int32_t x, int32_t y) const {
    if (!pixels_.Contains({x, y})) return COLOUR_INVALID;
    if (windowDrawn && window.Contains({x, y})) return WindowPixel(x, y);
    if (windowDrawn && nowMs_ < formerWindowUntilMs_ && formerWindow_.Contains({x, y})) return WINDOW_FACE;
    if (const Overlay* overlay = OverlayAt({x, y})) return overlay->colour;
    return static_cast<Colour>(pixels_.At({x, y}));
}

const RecordingScreen::Overlay* RecordingScreen::OverlayAt(ScreenPoint point) const {
    // The latest lies on top.
    for (auto overlay = overlays.rbegin(); overlay != overlays.rend(); ++overlay) {
        if (nowMs_ < overlay->untilMs && overlay->rect.Contains(point)) return &*overlay;
    }
    return nullptr;
}

Colour RecordingScreen::WindowPixel(int32_t x, int32_t y) const {
    const game::Point inside{x - window.left, y - window.top};
    return windowPicture.Contains(inside) ? static_cast<Colour>(windowPicture.At(inside)) : WINDOW_FACE;
}

void RecordingScreen::CapturePicture(ScreenRect region, ScreenPicture& picture) {
    events_.push_back({ScreenEvent::Kind::Capture, region.left, region.top, region.width, region.height});
    CatchUp();
    picture.Take(Overlap(region, {0, 0, pixels_.width, pixels_.height}),
                 [&](int32_t x, int32_t y) { return ScreenPixel(x, y); });
}


void RecordingScreen::CatchUp() {
    for (const auto& action : readingActions_) action(nowMs_);
}

Colour RecordingScreen::LivePixel(int32_t x, int32_t y) {
    CatchUp();
    return ScreenPixel(x, y);
}

Colour RecordingScreen::FramePixel(int32_t x, int32_t y) {
    if (!frameKept_.Contains({x, y})) return COLOUR_INVALID;
    return frame_[static_cast<size_t>(y - frameKept_.top) * frameKept_.width + (x - frameKept_.left)];
}

Colour RecordingScreen::ReadPixel(int32_t x, int32_t y) {
    events_.push_back({ScreenEvent::Kind::Read, x, y});
    return Served(x, y);
}

Colour RecordingScreen::CheckPixel(int32_t x, int32_t y) {
    events_.push_back({ScreenEvent::Kind::Check, x, y});
    const Colour shown = Served(x, y);
    return checkSees ? checkSees({x, y}, shown) : shown;
}

int32_t RecordingScreen::ReadCursorX() {
    events_.push_back({ScreenEvent::Kind::CursorX, pointer.x, 0});
    return pointer.x;
}

int32_t RecordingScreen::ReadCursorY() {
    events_.push_back({ScreenEvent::Kind::CursorY, pointer.y, 0});
    return pointer.y;
}

void RecordingScreen::Click(int32_t x, int32_t y) {
    events_.push_back({ScreenEvent::Kind::Click, x, y});
    pointer = {x, y};
    for (const auto& action : clickActions_) action(pointer);
}

void RecordingScreen::PauseMs(int32_t ms) {
    events_.push_back({ScreenEvent::Kind::Pause, ms, 0});
    nowMs_ += std::max(ms, 0);
}

void RecordingScreen::WaitMs(int32_t ms) {
    events_.push_back({ScreenEvent::Kind::Wait, ms, 0});
    nowMs_ += std::max(ms, 0);
}

int64_t RecordingScreen::NowMs() {
    return nowMs_;
}

void RecordingScreen::ShowNote(NothingToPlay why) {
    notes_.push_back(
        {ScreenEvent::Kind::Note, static_cast<int32_t>(why), static_cast<int32_t>(events_.size())});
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
    events_.push_back({ScreenEvent::Kind::IntervalText, 0, 0});
    return intervalText;
}

void RecordingScreen::SetMainWindowLeft(int32_t x) {
    events_.push_back({ScreenEvent::Kind::MoveWindow, x, 0});
    formerWindow_ = window;
    formerWindowUntilMs_ = nowMs_ + exposeLagMs;
    windowLeft = x;
    window.left = x;
}

void RecordingScreen::RunBegun() {
    ++runsBegun;
}

bool RecordingScreen::ReadPlannedMode() {
    return plannedMode;
}

double RecordingScreen::DisplayScaleAt(ScreenPoint) {
    return displayScale;
}

ScreenRect RecordingScreen::MainWindowRect() {
    return window;
}

bool RecordingScreen::CaptureFrame(ScreenRect region) {
    events_.push_back({ScreenEvent::Kind::Look, region.left, region.top, region.width, region.height});
    if (readsLive) return false;
    CatchUp();
    // Only the part the screen covers is kept; the rest reads off-screen anyway.
    const ScreenRect kept = Overlap(region, {0, 0, pixels_.width, pixels_.height});
    frameKept_ = kept;
    frame_.resize(static_cast<size_t>(kept.width) * kept.height);
    // Row by row as whole blocks of memory: the confirmation looks every millisecond of virtual time,
    // and a pixel at a time would make the slow boards' games slow to test. A screen colour is its
    // Rgb's bits.
    static_assert(sizeof(game::Rgb) == sizeof(Colour));
    for (int32_t y = 0; y < kept.height; ++y) {
        const game::Rgb* row =
            pixels_.pixels.data() + static_cast<ptrdiff_t>(kept.top + y) * pixels_.width + kept.left;
        std::memcpy(frame_.data() + static_cast<ptrdiff_t>(y) * kept.width, row, sizeof(Colour) * kept.width);
    }
    // Other programs' windows, in the order they came, beneath the main window.
    for (const Overlay& overlay : overlays) {
        const ScreenRect painted = nowMs_ < overlay.untilMs ? Overlap(overlay.rect, kept) : ScreenRect{};
        for (int32_t y = painted.top; y < painted.top + painted.height; ++y) {
            const auto row = frame_.begin() + static_cast<ptrdiff_t>(y - kept.top) * kept.width;
            std::fill_n(row + (painted.left - kept.left), painted.width, overlay.colour);
        }
    }
    if (!windowDrawn) return true;
    // Where the window lay until the screen beneath has repainted, and the window's face over it.
    for (const ScreenRect& face : {nowMs_ < formerWindowUntilMs_ ? formerWindow_ : ScreenRect{}, window}) {
        const ScreenRect painted = Overlap(face, kept);
        for (int32_t y = painted.top; y < painted.top + painted.height; ++y) {
            const auto row = frame_.begin() + static_cast<ptrdiff_t>(y - kept.top) * kept.width;
            std::fill_n(row + (painted.left - kept.left), painted.width, WINDOW_FACE);
            if (face == window) {
                for (int32_t x = painted.left; x < painted.left + painted.width; ++x) row[x - kept.left] = WindowPixel(x, y);
            }
        }
    }
    return true;
}
