#include "start_board.h"

#include "main_window_cover.h"
#include "origin_location.h"
#include "scale_candidates.h"
#include "scale_choice.h"

StartBoard FindStartBoard(RunState& run, ScreenServices& screen) {
    StartBoard start;
    const uint32_t begunAs = run.runsBegun;
    const bool originFound = LocateBoardOrigin(run, screen);
    if (LeftByNestedRun(run, begunAs)) {
        start.leftByNestedRun = true;
        return start;
    }
    if (originFound) {
        start.hidden = HiddenByMainWindow(screen);
        if (const std::optional<ScaleChoice> choice = ChooseScale(screen, run.origin, run.anchor, start.hidden)) {
            start.board = FoundBoard{run.origin, choice->scale, ColourModel(), choice->lightParity};
            return start;
        }
    } else {
        start.hidden = HiddenByMainWindow(screen);
    }
    const std::vector<double> scales = ScaleCandidates(screen.DisplayScaleAt(run.anchor));
    ScreenPicture picture;
    screen.Capture(SearchRegionAround(run.anchor, scales), picture);
    const BoardSearch search = SearchAroundPointer(picture, run.anchor, scales, start.hidden);
    start.board = search.board;
    if (search.unreadableSeen) start.why = NothingToPlay::BoardUnreadable;
    return start;
}
