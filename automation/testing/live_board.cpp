#include "live_board.h"

#include <algorithm>

LiveBoard::LiveBoard(RecordingScreen& screen, game::Point origin, const game::Board& board, double scale,
                     int32_t lagMs)
    : screen_(screen), origin_(origin), board_(board), scale_(scale), lagMs_(lagMs) {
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

Colour LiveBoard::ShownOnceRepainted(ScreenPoint at, Colour shown) const {
    const game::Cell cell = game::CellAt(origin_, {at.x, at.y}, scale_);
    for (const Repaint& repaint : pending_) {
        if (std::find(repaint.cells.begin(), repaint.cells.end(), cell) != repaint.cells.end()) {
            return static_cast<Colour>(game::CentreColour(board_, cell));
        }
    }
    return shown;
}

void LiveBoard::Apply(ScreenPoint at) {
    const game::Rect page = game::PageBounds(origin_, scale_);
    if (at.x < page.left || at.y < page.top || at.x >= page.left + page.width ||
        at.y >= page.top + page.height) {
        return;
    }
    const game::Cell cell = game::CellAt(origin_, {at.x, at.y}, scale_);
    std::vector<game::Cell> emptied = board_.Click(cell);
    clicks_.push_back({cell, at, static_cast<int>(emptied.size())});
    pending_.push_back({screen_.NowMs() + lagMs_, std::move(emptied)});
    ShowDue(screen_.NowMs());
}

void LiveBoard::ShowDue(int64_t nowMs) {
    const auto due = std::stable_partition(pending_.begin(), pending_.end(),
                                           [&](const Repaint& repaint) { return repaint.dueMs > nowMs; });
    for (auto repaint = due; repaint != pending_.end(); ++repaint) {
        for (const game::Cell& cell : repaint->cells) game::DrawCell(screen_.Pixels(), origin_, board_, cell, scale_);
    }
    pending_.erase(due, pending_.end());
}
