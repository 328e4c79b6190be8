#include "check_round.h"

void CheckRound::Begin(const board_reference::Placement& placement, const board_reference::ColourReading& reading,
                       int32_t lightParity) {
    placement_.emplace(placement);
    reading_ = reading;
    lightParity_ = lightParity;
    taken_ = 0;
    showing_ = 0;
}

ScreenPoint CheckRound::Next() const {
    return placement_->At(board_reference::CheckedCells()[static_cast<size_t>(taken_)]);
}

const char* CheckRound::Take(const ObservedCall& call) {
    if (call.call != Call::Check || !(call.at == Next()))
        return "each look at a run's board is checked at every checked cell, in their order";
    const board_reference::Cell cell = board_reference::CheckedCells()[static_cast<size_t>(taken_++)];
    showing_ += board_reference::ShowsRunBoard(static_cast<Colour>(call.value), cell, reading_, lightParity_) ? 1 : 0;
    return nullptr;
}
