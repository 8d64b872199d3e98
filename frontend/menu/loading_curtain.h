#pragma once
// The loading curtain's look: its canvas group fades in while the
// curtain's animator has "loadUp" set and out once it is cleared, in real
// time, so the curtain also falls over a slowed or frozen scene. The
// listener's volume can follow the same alpha (AudioSoundLoadingWait).
#include "platform/core/component.h"

namespace pd {

class LoadingCurtain : public ComponentOf<LoadingCurtain> {
 public:
  float fadeSeconds = 0.35f;  // from open to closed

  void update() override;
};

}  // namespace pd
