#pragma once
// A game scene's sound settings: the scene music follows the music switch,
// and with effects switched off every other audio source of the scene is
// muted and disabled. Applied when the scene starts and whenever the match
// controller pauses, resumes or leaves.
#include <vector>

#include "core/links/front_end_links.h"
#include "platform/core/component.h"

namespace pd {

class AudioSource;

class settingsSet final : public ComponentOf<settingsSet, SoundSettingsLink> {
 public:
  bool inSound = false;  // effects were found on at an apply
  Ref<AudioSource> sceneMusic;
  std::vector<Ref<AudioSource>> sceneSounds;  // collected at every apply
  int whatSound = 0, whatMusic = 0;
  int whatNames = 0, whatShadows = 0, whatQuality = 0;  // not used

  // The effects follow this long after the music (scaled seconds).
  static constexpr float kSoundsAfter = 0.1f;

  void start() override;
  void registerMethods(MethodTable& m) override;
  // The music at once, the effects kSoundsAfter later.
  void checkSettings() override;
  // The effects at once.
  void waitSounds() override;
};

}  // namespace pd
