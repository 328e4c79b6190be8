#pragma once

#include <span>

#include "display_profiles.h"

namespace game {

// The profiles taken from ICC files, in display_profile_values.cpp as tools/display_profiles
// wrote it.
std::span<const DisplayProfile> IccDisplayProfiles();

}  // namespace game
