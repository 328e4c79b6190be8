#include "probe_slots.h"

#include <new>

namespace {
ProbeSlots* probeSlots = nullptr;
}

ProbeSlots* CreateProbeSlots() {
    if (probeSlots == nullptr) {
        probeSlots = new (std::nothrow) ProbeSlots{};
    }
    return probeSlots;
}

void ReleaseProbeSlots() {
    delete probeSlots;
    probeSlots = nullptr;
}
