#pragma once

#include <cstdint>
#include <optional>

#include "board_reference.h"
#include "observed_call.h"

// The check of a look at a run's board, call by call: a check at each of the checked cells' sample
// points, in their order, all of them whatever each shows; it passes when every one shows the run's
// board (board_reference::ShowsRunBoard), judged by the fuzzer's own reading of the run's colours.
class CheckRound {
public:
    void Begin(const board_reference::Placement& placement, const board_reference::ColourReading& reading,
               int32_t lightParity);

    // The point the next check must read.
    ScreenPoint Next() const;
    // Takes the next check; returns the rule it breaks, or nullptr.
    const char* Take(const ObservedCall& call);
    bool Done() const { return taken_ == board_reference::CHECKED; }
    bool Passed() const { return showing_ == board_reference::CHECKED; }

private:
    std::optional<board_reference::Placement> placement_;
    board_reference::ColourReading reading_;
    int32_t lightParity_ = 0;
    int32_t taken_ = 0;
    int32_t showing_ = 0;
};
