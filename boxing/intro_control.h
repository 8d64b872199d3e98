#pragma once
// Receives the boxing intro's animation events: a click as the title lands,
// the start of the fight when the intro ends, and the fighter reset that
// the side-swap notice's animation raises.
#include "platform/core/component.h"

namespace pd {

class GameControlBoxing;
class AudioSource;

class introControlBoxing : public ComponentOf<introControlBoxing> {
 public:
  Ref<GameControlBoxing> gamecontrol;
  Ref<AudioSource> clickSound;

  void clickPlay();
  void introFinish();
  void setBack();
  void registerMethods(MethodTable& m) override;
};

}  // namespace pd
