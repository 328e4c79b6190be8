#include "board_follow.h"

#include "board_model.h"
#include "main_window_cover.h"
#include "picture_search.h"
#include "run_board_check.h"
#include "window_beside_board.h"

namespace {

// Of the checked points, a covered board still shows some at its place; a vanished one none.
NothingToPlay WhyGone(ScreenServices& screen, const RunState& run) {
    return PointsShowingRunBoard(screen, run) >= CHECKED_POINTS / 3 ? NothingToPlay::BoardCovered
                                                                     : NothingToPlay::BoardGone;
}

}  // namespace

BoardInView KeepBoardInView(RunState& run, ScreenServices& screen, const BoardShown& shown, bool* outOfView) {
    const auto showsBoard = [&] { return shown ? shown() : LookShowsRunBoard(screen, run); };
    if (outOfView) *outOfView = false;
    if (run.lightParity < 0 || showsBoard()) return BoardInView::Unchanged;

    const ScreenPoint startedAt = run.origin;
    const uint32_t begunAs = run.runsBegun;
    const int64_t deadline = screen.NowMs() + BOARD_RETURN_BOUND_MS;
    ScreenPicture picture;
    // Counted as well as timed, so that a clock that stands still cannot hold the run here.
    for (int64_t steps = 0;; ++steps) {
        const ScreenRect hidden = HiddenByMainWindow(screen);
        const int32_t reach = ToIntTowardZero(FOLLOW_REACH * run.scale);
        screen.Capture(BoardArea(run.origin, run.scale, FOLLOW_REACH), picture);
        const std::optional<FoundBoard> found =
            SearchNear(picture, run.origin, reach, run.scale, run.colours, hidden);
        if (found && !(found->origin == run.origin)) {
            run.origin = found->origin;
            run.lightParity = found->lightParity;
            screen.SetMainWindowLeft(MainWindowLeftBeside(run.origin, run.scale));
            AwaitBoardUncovered(screen, run.origin, run.scale, hidden, run.colours);
        }
        screen.Look(BoardRegion(run.origin, run.scale));
        if (showsBoard()) {
            if (outOfView) *outOfView = steps > 0 || run.origin == startedAt;
            return run.origin == startedAt ? BoardInView::Unchanged : BoardInView::Moved;
        }

        if (screen.NowMs() >= deadline || steps >= BOARD_RETURN_BOUND_MS / BOARD_RETURN_STEP_MS) {
            run.stopped = 1;
            screen.ShowNote(WhyGone(screen, run));
            return BoardInView::Lost;
        }
        screen.PumpPendingMessages();
        if (run.stopped != 0 || LeftByNestedRun(run, begunAs)) return BoardInView::Lost;
        screen.PauseMs(BOARD_RETURN_STEP_MS);
    }
}
