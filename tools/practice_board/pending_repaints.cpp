#include "pending_repaints.h"

bool PendingRepaints::Schedule(HWND window, std::vector<game::Cell> cells, uint32_t lagMs) {
    const UINT_PTR timer = nextTimer_++;
    if (!SetTimer(window, timer, lagMs, nullptr)) return false;
    pending_.emplace(timer, std::move(cells));
    return true;
}

std::vector<game::Cell> PendingRepaints::TakeDue(HWND window, UINT_PTR timer) {
    const auto due = pending_.find(timer);
    if (due == pending_.end()) return {};
    KillTimer(window, timer);
    std::vector<game::Cell> cells = std::move(due->second);
    pending_.erase(due);
    return cells;
}
