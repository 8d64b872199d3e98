#pragma once
// Tap-to-play intro panels: a play button that shows the logo, waits and
// loads the party scene, a go panel for after an advert, and the intro
// animation's four sounds, which the animation reaches through a relay.
// The boxing variant also registers with the boxing scenes' advert pause
// broker.
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace pd {

class AudioSource;
class introScriptBoxing;

class IntroPanel : public Component {
 public:
  Ref<AudioSource> animSound1, animSound2, animSound3, animSound4;
  Ref<GameObject> buttonPanel, logoPanel, introPanel, loadingPanel, goPanel;  // introPanel, loadingPanel not read
  Ref<AudioSource> playSound;
  RoutineHandle startCor;
  bool pressed = false;

  void start() override;
  void registerMethods(MethodTable& m) override;
  // Only the first press counts.
  void playButton();
  void waitLoad();
  void afterAds();
  void goButton();
  void playASound(int n);  // 1 to 4
  void playASound1() { playASound(1); }
  void playASound2() { playASound(2); }
  void playASound3() { playASound(3); }
  void playASound4() { playASound(4); }

 protected:
  virtual void onPress() {}

 private:
  Routine intro();
};

class introScript final : public ComponentOf<introScript, IntroPanel> {};

// The boxing scenes' advert pause broker, as the boxing intro sees it.
class IntroBrokerLink : public Component {
 public:
  virtual void takeIntro(introScriptBoxing& intro) = 0;  // the broker's `introscript`
  virtual void setRewardint(int kind) = 0;
};

class introScriptBoxing final : public ComponentOf<introScriptBoxing, IntroPanel> {
 public:
  Ref<IntroBrokerLink> adsmanager;
  void start() override;

 protected:
  void onPress() override;
};

// Animation events of the intro: they play the panel's sounds.
class IntroSoundRelay : public Component {
 public:
  Ref<IntroPanel> introscript;
  void registerMethods(MethodTable& m) override;
  void playSound(int n);
  void playSound1() { playSound(1); }
  void playSound2() { playSound(2); }
  void playSound3() { playSound(3); }
  void playSound4() { playSound(4); }
};

class animControl final : public ComponentOf<animControl, IntroSoundRelay> {};
class animControlBoxing final : public ComponentOf<animControlBoxing, IntroSoundRelay> {};

}  // namespace pd
