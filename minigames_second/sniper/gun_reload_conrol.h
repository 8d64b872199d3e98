#pragma once
// On a sniper gun model: the events of its reload clip play the reload
// sound and load the gun again.
#include "platform/core/component.h"

namespace pd {

class gunPressControl;
class AudioSource;

class gunReloadConrol : public ComponentOf<gunReloadConrol> {
 public:
  Ref<pd::gunPressControl> gunPressControl;
  Ref<AudioSource> reloadSound;

  void gunReloadSound();
  void gunReload();

  void registerMethods(MethodTable& t) override;
};

}  // namespace pd
