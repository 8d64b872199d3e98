#pragma once
// The menu's click sounds, reached through the static instance. The sound
// settings place it in the start scene and keep it across loads; until then
// no scene has one and the menus skip their clicks.
#include "platform/core/component.h"

namespace pd {

class SoundControl : public ComponentOf<SoundControl> {
 public:
  // Reads as empty once its object is gone.
  inline static Ref<SoundControl> intance;

  void awake() override { intance = this; }
  virtual void ClickSoundButton() {}
  virtual void StartGameClickSoundButton() {}
};

}  // namespace pd
