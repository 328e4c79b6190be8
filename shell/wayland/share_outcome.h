#pragma once

#include <cstdint>

// What the player's answer to the desktop's dialog means for Tilvorn.
enum class ShareOutcome {
    Granted,        // a monitor shared, with the pointer
    Refused,        // cancelled, refused, or no portal answered
    NoInteraction,  // shared with "Allow remote interaction" off: every click would be dropped
};

// The RemoteDesktop portal's device bit for the pointer.
inline constexpr uint32_t POINTER_DEVICE = 2;

// `answered` and `response` are the Start request's; `devices` its answer's; `streams` how many
// streams it gave.
inline ShareOutcome ShareOutcomeOf(bool answered, uint32_t response, uint32_t devices, int streams) {
    if (!answered || response != 0 || streams < 1) return ShareOutcome::Refused;
    if ((devices & POINTER_DEVICE) == 0) return ShareOutcome::NoInteraction;
    return ShareOutcome::Granted;
}

// Whether a portal of this RemoteDesktop version can keep a session for the next start: version 1
// refuses persist_mode outright, so it is never asked there.
inline bool RemoteDesktopCanPersist(uint32_t version) {
    return version >= 2;
}
