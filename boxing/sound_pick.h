#pragma once
// Random sounds from the boxing sound lists. A pick never reaches past the
// list, however far the caller's range goes, and an empty list plays nothing.
#include <climits>
#include <vector>

#include "platform/audio/audio_source.h"

namespace pd {

// Plays entry r of `list`, r drawn from [0, min(bound, size)).
void playPick(const std::vector<Ref<AudioSource>>& list, int bound = INT_MAX);
void playSound(const Ref<AudioSource>& s);

}  // namespace pd
