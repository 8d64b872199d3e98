#pragma once
// Where the engine's sound goes: a sound card (in a window) or the null
// output (tests, headless runs), handed what plays after every frame.
#include "platform/audio/mix_frame.h"

namespace pd {

class AudioOut {
 public:
  virtual ~AudioOut() = default;
  // What plays now, `realSeconds` after the previous frame.
  virtual void update(const MixFrame& frame, float realSeconds) = 0;
};

}  // namespace pd
