#pragma once
// Receives the intro animation's events: a click as the round number lands,
// and the start of the fight when the intro ends.
#include "platform/core/component.h"

namespace pd {

class GameControl;
class AudioSource;

class introControl : public ComponentOf<introControl> {
 public:
  Ref<GameControl> gamecontrol;
  Ref<AudioSource> clickSound;

  void clickPlay();
  void introFinish();
  void registerMethods(MethodTable& m) override;
};

}  // namespace pd
