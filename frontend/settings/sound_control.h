#pragma once
// The menus' click player: it survives scene loads and is reached through
// the static instance. A newer one replaces the older, so visiting the menu
// again never piles copies up. It plays only with effects switched on.
#include "platform/audio/clip.h"
#include "platform/core/component.h"

namespace pd {

class AudioSource;

class SoundControl final : public ComponentOf<SoundControl> {
 public:
  // The instance that woke last; empty once its object is gone.
  inline static Ref<SoundControl> intance;

  Ref<AudioSource> Anases;
  AudioClipPtr StartGameClickSound, ClickSound;

  static constexpr float kVolume = 0.3f;

  void awake() override;
  void start() override;
  void ClickSoundButton();
  void StartGameClickSoundButton();

 private:
  void playOnce(const AudioClipPtr& clip);
};

}  // namespace pd
