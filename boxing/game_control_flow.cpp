// The frame step, pause and resume, the after-advert panel, and the
// replay, menu and reload buttons.
#include <cmath>
#include <string>

#include "boxing/game_control.h"
#include "core/keys/store_keys.h"
#include "core/match/scene_names.h"
#include "frontend/settings/settings_set.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/input/input_system.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"

namespace pd {

namespace {
constexpr float kSlowTime = 0.75f;     // a decided round's time scale, whatever currentTime says
constexpr float kSlowSlack = 0.1f;     // the gap from currentTime that rewrites it
constexpr float kReloadDelay = 1;      // s, scaled, before the next round's load
constexpr float kMenuDelay = 0.25f;    // s, scaled
}  // namespace

void GameControlBoxing::update() {
  with(PD_REF(MoneyTextADD), [](GameObject& g) {
    if (Text* t = g.getComponent<Text>()) t->text = std::to_string(prefs().getInt(keys::moneyPR, 0));
  });
  slowMotion();
  if (!isStarted) return;
  escapeKey();
  if (!inDead) strengthBarCheck();
}

// A pause is never overridden: only pause, resume and the advert path write
// the time scale while it holds.
void GameControlBoxing::slowMotion() {
  if (inDead && !paused_ && std::fabs(Time::timeScale() - currentTime) > kSlowSlack) Time::setTimeScale(kSlowTime);
}

void GameControlBoxing::escapeKey() {
  if (!Input::getKeyDown(KeyCode::Escape)) return;
  pausepress = true;
  if (GameObject* g = gamePanel.get(); g && g->activeInHierarchy()) {
    pauseFight();
    pausepress = false;
  }
  if (GameObject* p = pausePanel.get(); p && p->activeInHierarchy() && pausepress) {
    resumeFight();
    pausepress = false;
  }
}

// No advert and no sound settings on pause or resume.
void GameControlBoxing::pauseFight() {
  with(PD_REF(music), [](AudioSource& s) { s.mute = true; });
  show(PD_REF(gamePanel), false);
  showBombPanel(false);
  show(PD_REF(pausePanel), true);
  paused_ = true;
  Time::setTimeScale(0);
}

void GameControlBoxing::resumeButton() {
  Time::setTimeScale(1);
  resumeFight();
}

void GameControlBoxing::resumeFight() {
  whatMusic = prefs().getInt(keys::whatMusic, 1);
  if (whatMusic == 1) with(PD_REF(music), [](AudioSource& s) { s.mute = false; });
  show(PD_REF(gamePanel), true);
  showBombPanel(true);
  show(PD_REF(pausePanel), false);
  paused_ = false;
  // Also after the story's faster time: a resume plays at normal speed.
  Time::setTimeScale(1);
}

void GameControlBoxing::afterAds() { show(PD_REF(goPanel), true); }

void GameControlBoxing::goButton() {
  Time::setTimeScale(1);
  show(PD_REF(goPanel), false);
}

void GameControlBoxing::setSoundAfterAds() {
  AudioListener::setPause(false);
  with(PD_REF(settingsset), [](settingsSet& s) { s.checkSettings(); });
}

void GameControlBoxing::FightAgain() {
  Time::setTimeScale(1);
  for (const Ref<GameObject>* g : {&winPanel1, &winPanel2, &pausePanel, &KO_Panel, &controlPanel})
    if (*g) (*g)->setActive(false);
  with(PD_REF(musicAnimator), [](Animator& a) { a.setBool("down", true); });
  with(PD_REF(loadingAnim), [](Animator& a) { a.setBool("loadUp", true); });
  prefs().setInt(keys::punchness, 0);
  prefs().setInt(keys::jumpness, 0);
  clearRounds();
  // The guard never holds: it is cleared right before the replay checks it.
  teksefer = false;
  startRoutine(replay());
}

Routine GameControlBoxing::replay() {
  if (teksefer) co_return;
  teksefer = true;
  co_await waitSeconds(0);
  waitAgain();
}

void GameControlBoxing::Menu() {
  Time::setTimeScale(1);
  prefs().setInt(keys::punchness, 0);
  prefs().setInt(keys::jumpness, 0);
  invoke("waitMenu", kMenuDelay);
  clearRounds();
}

void GameControlBoxing::waitAgain() { engine().scenes().loadScene(scene_names::Boxing); }

void GameControlBoxing::waitMenu() { engine().scenes().loadScene(scene_names::Menu); }

void GameControlBoxing::nextRound() { nextCor = startRoutine(loadScene(kReloadDelay)); }

// A wait of 0 still lets one frame pass.
Routine GameControlBoxing::loadScene(float delay) {
  co_await waitSeconds(delay);
  waitAgain();
}

void GameControlBoxing::clearRounds() {
  playerRounds1 = playerRounds2 = 0;
  prefs().setInt(keys::p1Rounds, 0);
  prefs().setInt(keys::p2Rounds, 0);
}

}  // namespace pd
