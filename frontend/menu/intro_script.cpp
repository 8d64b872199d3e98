/*
 * Runs the intro from the first tap to the loading of the party scene. The tap starts a timed
 * routine that swaps the button for the logo and then loads, while a virtual hook lets the boxing
 * panel add its own step. That panel looks up its broker at start and uses it again on the tap.
 * The relay only passes sound numbers on to the panel.
 */
#include "frontend/menu/intro_script.h"

#include <string>

#include "core/match/scene_names.h"
#include "frontend/menu/launch.h"
#include "frontend/menu/menu_refs.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/time.h"

namespace pd {

namespace {
constexpr float kLogoAfter = 0.1f, kLoadAfterLogo = 2;

void play(const Ref<AudioSource>& s) {
  if (AudioSource* a = s.get())
    a->play();
  else
    log::debug("menu", "an intro sound the scene did not give");
}
}  // namespace

void IntroPanel::registerMethods(MethodTable& m) {
  m.add("playButton", [this] { playButton(); });
  m.add("waitLoad", [this] { waitLoad(); });
  m.add("afterAds", [this] { afterAds(); });
  m.add("goButton", [this] { goButton(); });
  // The number is captured by value, because the loop variable is gone by the time a registered
  // method is called.
  for (int n = 1; n <= 4; ++n) m.add("playASound" + std::to_string(n), [this, n] { playASound(n); });
}

void IntroPanel::start() { play(animSound4); }

void IntroPanel::playButton() {
  // The flag is not cleared again here, so a second tap can start neither another routine nor a
  // second load.
  if (pressed) return;
  play(playSound);
  startCor = startRoutine(intro());
  onPress();
  pressed = true;
}

Routine IntroPanel::intro() {
  co_await waitSeconds(kLogoAfter);
  menu::show(logoPanel, true);
  menu::show(buttonPanel, false);
  co_await waitSeconds(kLoadAfterLogo);
  waitLoad();
}

void IntroPanel::waitLoad() { engine().scenes().loadScene(partySceneByActive()); }

void IntroPanel::afterAds() { menu::show(goPanel, true); }

void IntroPanel::goButton() {
  Time::setTimeScale(1);
  menu::show(goPanel, false);
}

void IntroPanel::playASound(int n) {
  const Ref<AudioSource>* sounds[] = {&animSound1, &animSound2, &animSound3, &animSound4};
  // Numbers count from 1 and the array from 0; without the test, 0 would read before the array.
  if (n >= 1 && n <= 4) play(*sounds[n - 1]);
}

void introScriptBoxing::start() {
  // The base start plays the fourth sound, which this override would otherwise drop.
  IntroPanel::start();
  adsmanager = engine().findObjectOfType<IntroBrokerLink>();
  if (IntroBrokerLink* broker = adsmanager.get())
    broker->takeIntro(*this);
  else
    log::debug("menu", "no advert pause broker for the boxing intro");
}

void introScriptBoxing::onPress() {
  if (IntroBrokerLink* broker = adsmanager.get()) broker->setRewardint(0);
}

void IntroSoundRelay::registerMethods(MethodTable& m) {
  for (int n = 1; n <= 4; ++n) m.add("playSound" + std::to_string(n), [this, n] { playSound(n); });
}

void IntroSoundRelay::playSound(int n) {
  if (IntroPanel* intro = introscript.get())
    intro->playASound(n);
  else
    log::debug("menu", "an intro relay without its panel");
}

}  // namespace pd
