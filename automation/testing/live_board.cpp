#include "live_board.h"

LiveBoard::LiveBoard(RecordingScreen& screen, game::Point origin, const game::Board& board)
    : screen_(screen), origin_(origin), board_(board) {
    game::DrawPage(screen_.Pixels(), origin_, board_);
    screen_.OnClick([this](ScreenPoint at) { Apply(at); });
}

ScreenPoint LiveBoard::MarkedPoint() const {
    const game::Point marked = game::MarkedPoint(origin_);
    return {marked.x, marked.y};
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

void LiveBoard::Apply(ScreenPoint at) {
    const game::Rect page = game::PageBounds(origin_);
    if (at.x < page.left || at.y < page.top || at.x >= page.left + page.width ||
        at.y >= page.top + page.height) {
        return;
    }
    const game::Cell cell = game::CellAt(origin_, {at.x, at.y});
    const std::vector<game::Cell> emptied = board_.Click(cell);
    for (const game::Cell& brick : emptied) game::DrawCell(screen_.Pixels(), origin_, board_, brick);
    clicks_.push_back({cell, at, static_cast<int>(emptied.size())});
}
