#include "live_board.h"

#include <algorithm>

#include "page_cover.h"

LiveBoard::LiveBoard(RecordingScreen& screen, game::Point origin, const game::Board& board, double scale,
                     int32_t lagMs, const game::DisplayProfile* profile)
    : screen_(screen), origin_(origin), board_(board), scale_(scale), lagMs_(lagMs) {
    screen_.Pixels().ShowThrough(profile);
    game::DrawPage(screen_.Pixels(), origin_, board_, scale_);
    screen_.OnClick([this](ScreenPoint at) { Apply(at); });
    screen_.BeforeReading([this](int64_t nowMs) { ShowDue(nowMs); });
}

ScreenPoint LiveBoard::MarkedPoint() const {
    const game::Point marked = game::MarkedPoint(origin_, scale_);
    return {marked.x, marked.y};
}

std::vector<game::Cell> LiveBoard::ClickedCells() const {
    std::vector<game::Cell> cells;
    for (const Click& click : clicks_) cells.push_back(click.cell);
    return cells;
}

int LiveBoard::Misses() const {
    int misses = 0;
    for (const Click& click : clicks_) misses += click.removed == 0 ? 1 : 0;
    return misses;
}

int LiveBoard::Removed() const {
    int removed = 0;
    for (const Click& click : clicks_) removed += click.removed;
    return removed;
}

void LiveBoard::RemoveBrick(game::Cell cell) {
    board_.Put(cell, 0);
    game::DrawCell(screen_.Pixels(), origin_, board_, cell, scale_);
}

void LiveBoard::MoveAfter(int clicks, game::Point offset) {
    moveAfter_ = static_cast<size_t>(std::max(clicks, 0));
    moveBy_ = offset;
}

void LiveBoard::CoverAfter(int clicks, int32_t ms) {
    coverAfter_ = static_cast<size_t>(std::max(clicks, 0));
    coverMs_ = ms;
}

void LiveBoard::CoverBeforeClick(int clicks, int32_t ms) {
    CoverAfter(clicks, ms);
    coverBeforeClick_ = true;
}

void LiveBoard::FreezeAfter(int clicks, int forClicks) {
    freezes_.push_back({static_cast<size_t>(std::max(clicks, 0)), static_cast<size_t>(std::max(forClicks, 0))});
}

Colour LiveBoard::ShownOnceRepainted(ScreenPoint at, Colour shown) const {
    const game::Cell cell = game::CellAt(origin_, {at.x, at.y}, scale_);
    for (const Repaint& repaint : pending_) {
        if (std::find(repaint.cells.begin(), repaint.cells.end(), cell) != repaint.cells.end()) {
            const game::Rgb colour = game::CentreColour(board_, cell);
            const game::DisplayProfile* profile = screen_.Pixels().Profile();
            return static_cast<Colour>(profile ? profile->Show(colour) : colour);
        }
    }
    return shown;
}

void LiveBoard::Apply(ScreenPoint at) {
    if (coverBeforeClick_ && !coverCame_ && clicks_.size() >= coverAfter_ && TakenWholeByCover(at)) ShowCover();
    if (screen_.OverlayAt(at)) {
        coverClicks_.push_back(at);
        return;
    }
    const game::Rect page = game::PageBounds(origin_, scale_);
    if (at.x < page.left || at.y < page.top || at.x >= page.left + page.width ||
        at.y >= page.top + page.height) {
        return;
    }
    const game::Cell cell = game::CellAt(origin_, {at.x, at.y}, scale_);
    const size_t taken = clicks_.size();
    if (std::any_of(freezes_.begin(), freezes_.end(),
                    [&](const Freeze& f) { return taken >= f.after && taken - f.after < f.count; })) {
        clicks_.push_back({cell, at, 0});
        return;
    }
    std::vector<game::Cell> emptied = board_.Click(cell);
    clicks_.push_back({cell, at, static_cast<int>(emptied.size())});
    pending_.push_back({screen_.NowMs() + lagMs_, std::move(emptied)});
    ShowDue(screen_.NowMs());
    MoveOrCoverAfterClick();
}

void LiveBoard::MoveOrCoverAfterClick() {
    if (clicks_.size() == moveAfter_) MovePage();
    if (!coverBeforeClick_ && clicks_.size() == coverAfter_) ShowCover();
}

void LiveBoard::ShowCover() {
    const game::Rect cover = game::CoverBounds(origin_, scale_);
    screen_.overlays.push_back({{cover.left, cover.top, cover.width, cover.height},
                                static_cast<Colour>(game::COVER_SLATE), screen_.NowMs() + coverMs_});
    coverCame_ = true;
}

// Whether a click at `at` lands on a cell under the cover whose bricks it removes all lie there too.
bool LiveBoard::TakenWholeByCover(ScreenPoint at) const {
    const game::Rect page = game::PageBounds(origin_, scale_);
    if (at.x < page.left || at.y < page.top || at.x >= page.left + page.width || at.y >= page.top + page.height) {
        return false;
    }
    const game::Cell cell = game::CellAt(origin_, {at.x, at.y}, scale_);
    if (!game::Board::Contains(cell) || !game::Covered(cell)) return false;
    game::Board played = board_;
    const std::vector<game::Cell> removed = played.Click(cell);
    return !removed.empty() && std::all_of(removed.begin(), removed.end(), [](game::Cell brick) { return game::Covered(brick); });
}

// The page's pixels as they are, clicks not yet shown included, so that what is owed shows later at
// the new place.
void LiveBoard::MovePage() {
    game::Canvas& pixels = screen_.Pixels();
    const game::Rect from = game::PageBounds(origin_, scale_);
    game::Canvas page(from.width, from.height, screen_.Background());
    for (int y = 0; y < from.height; ++y) {
        for (int x = 0; x < from.width; ++x) {
            const game::Point at{from.left + x, from.top + y};
            if (pixels.Contains(at)) page.Set({x, y}, pixels.At(at));
        }
    }
    pixels.Fill(from, screen_.Background());
    origin_ = {origin_.x + moveBy_.x, origin_.y + moveBy_.y};
    for (int y = 0; y < from.height; ++y) {
        for (int x = 0; x < from.width; ++x) {
            pixels.Set({from.left + moveBy_.x + x, from.top + moveBy_.y + y}, page.At({x, y}));
        }
    }
}

void LiveBoard::ShowDue(int64_t nowMs) {
    const auto due = std::stable_partition(pending_.begin(), pending_.end(),
                                           [&](const Repaint& repaint) { return repaint.dueMs > nowMs; });
    for (auto repaint = due; repaint != pending_.end(); ++repaint) {
        for (const game::Cell& cell : repaint->cells) game::DrawCell(screen_.Pixels(), origin_, board_, cell, scale_);
    }
    pending_.erase(due, pending_.end());
}
