#pragma once

#include <array>
#include <cstdint>

// The first brick colour met up, down, right and left of a cell (slots 1 to 4, stored at
// index slot - 1), or the direction's sentinel 1 to 4 when no brick was met.
struct ProbeSlots {
    std::array<int32_t, 4> slots{};
};

// The program's one ProbeSlots record lives from start-up to the orderly end.
// CreateProbeSlots gives it with all four slots at 0, or nullptr when memory cannot be had.
ProbeSlots* CreateProbeSlots();
void ReleaseProbeSlots();
