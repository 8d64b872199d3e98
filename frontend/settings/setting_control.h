#pragma once
// The menu's sound settings: the effects and music switches with their
// icons, applied to the audio sources the menu had when it started.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace pd {

class Animator;
class AudioSource;

class settingControl final : public ComponentOf<settingControl> {
 public:
  Ref<Animator> musicAnimator;  // not used
  Ref<AudioSource> menuMusic;
  std::vector<Ref<AudioSource>> menuSounds;  // collected when the object starts
  Ref<GameObject> soundOn, soundOff, musicOn, musicOff;
  int whatSound = 0, whatMusic = 0;  // the last values read
  bool teksefer = false;             // not used

  void start() override;
  void registerMethods(MethodTable& m) override;
  // Both switches as stored; a stored value other than 0 or 1 changes nothing.
  void checkSettings();
  void soundButton();
  void musicButton();

 private:
  void soundIcons(bool on);
  void musicIcons(bool on);
  // Every collected source still there except the music.
  template <class F>
  void eachEffect(F&& f);
};

}  // namespace pd
