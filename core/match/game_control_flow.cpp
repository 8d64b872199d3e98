// The intro's end, the frame step, pause and resume, and the rematch, menu
// and after-advert buttons.
#include <cmath>

#include "core/avatar/player_settings.h"
#include "core/camera/camera_follow.h"
#include "core/keys/store_keys.h"
#include "core/links/front_end_links.h"
#include "core/match/game_control.h"
#include "core/match/match_game.h"
#include "core/match/scene_names.h"
#include "platform/anim/animator.h"
#include "platform/anim/legacy_animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/input/input_system.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"

namespace pd {

// The strings handed to invoke in this class, such as "waitAgain", "PanelOpenSound" or
// "Delay3DWinPanel2", are spelled exactly as they are here. Rename an entry and its callers
// together, since the compiler cannot notice a mismatch between two strings.
void GameControl::registerMethods(MethodTable& m) {
  m.add("startFight", [this] { startFight(); });
  m.add("pauseFight", [this] { pauseFight(); });
  m.add("resumeFight", [this] { resumeFight(); });
  m.add("FightAgain", [this] { FightAgain(); });
  m.add("Menu", [this] { Menu(); });
  m.add("goButton", [this] { goButton(); });
  m.add("afterAds", [this] { afterAds(); });
  m.add("setSoundAfterAds", [this] { setSoundAfterAds(); });
  m.add("MoneyEarn", [this] { MoneyEarn(); });
  m.add("DelayMoneyEarnAni", [this] { DelayMoneyEarnAni(); });
  m.add("DelayMoneyEarnAniSound", [this] { DelayMoneyEarnAniSound(); });
  m.add("PanelOpenSound", [this] { PanelOpenSound(); });
  m.add("waitOverSound", [this] { waitOverSound(); });
  m.add("Delay3DWinPanel", [this] { Delay3DWinPanel(); });
  m.add("Delay3DWinPanel2", [this] { Delay3DWinPanel2(); });
  m.add("waitAgain", [this] { waitAgain(); });
  m.add("waitMenu", [this] { waitMenu(); });
  m.add("waitGameEnd", [this] { waitGameEnd(); });
}

// Raises isStarted, and until that happens escapeKey ignores the Escape key. game_ is null when
// setUpGame found no plug-in, so the gong, the camera and the panels still run without one.
void GameControl::startFight() {
  with(PD_REF(camControl), [](cameraFollow& c) { c.isStarted = true; });
  with(PD_REF(gongSound), [](AudioSource& s) { s.play(); });
  isStarted = true;
  with(PD_REF(camControl), [this](cameraFollow& c) { c.inBot = inBot; });
  startRoutine(waitGamePanelOpen(3));
  // The active game makes its avatars, computer opponent and controller live.
  if (game_) game_->start(*this, inBot);
  startRoutine(WaitTutorDelay());
}

// Makes the same member call on each avatar that takes part: side 1, then either the computer's
// avatar or player 2's. startBot runs once in a one-player game, before or after the computer's
// avatar as `order` says, and is not called at all with two players.
void GameControl::startAvatars(void (PlayerSettings::*start)(), const std::function<void()>& startBot,
                               BotStart order) {
  with(PD_REF(playerSettings1), [start](PlayerSettings& p) { (p.*start)(); });
  if (inBot) {
    if (order == BotStart::BeforeItsAvatar) startBot();
    with(PD_REF(botPlayerSettings), [start](PlayerSettings& p) { (p.*start)(); });
    if (order == BotStart::AfterItsAvatar) startBot();
  } else {
    with(PD_REF(playerSettings2), [start](PlayerSettings& p) { (p.*start)(); });
  }
}

Routine GameControl::waitGamePanelOpen(float time) {
  co_await waitSeconds(time);
  show(PD_REF(gamePanel), true);
}

// Looks at the panel only after the wait, so a tutorial closed in the meantime does not get its
// animation played. With the 2 here and the 3 in startFight, the tutorial goes down before the
// game panel opens.
Routine GameControl::WaitTutorDelay() {
  co_await waitSeconds(2);
  if (GameObject* tutor = tutorPanelMain.get(); tutor && tutor->activeInHierarchy())
    with(PD_REF(tutorPanelAnim), [](Animation& a) { a.play("gamePanelDown"); });
}

void GameControl::update() {
  // The amount is read from the store on each frame, so code that pays coins only has to write
  // moneyPR and need not refresh the text.
  with(PD_REF(MoneyTextADD), [](GameObject& g) {
    if (Text* t = g.getComponent<Text>()) t->text = std::to_string(prefs().getInt(keys::moneyPR, 0));
  });
  slowMotion();
  escapeKey();
  easeBars();
  comboTimers();
}

// A pause is never overridden: only pause, resume and the advert path write
// the time scale while paused.
void GameControl::slowMotion() {
  // inDead is raised by the round-end routines, which also set currentTime. The scale is written
  // only when it is more than 0.1 away from currentTime, so a scale already close to it is left
  // alone.
  if (inDead && !isPaused && std::fabs(Time::timeScale() - currentTime) > 0.1f) Time::setTimeScale(0.65f);
}

void GameControl::escapeKey() {
  if (!isStarted || !Input::getKeyDown(KeyCode::Escape)) return;
  // One key press must either pause or resume. pauseFight puts the pause panel up at once, so the
  // second test below would find it active and resume in the same frame if pausepress were not
  // cleared after the first.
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

// Does nothing once a round is being wound up, because the round-end routines then own the panels
// and the time scale. Whatever checkSettings does to the volume, the 0 written after it is the
// value that stands.
void GameControl::pauseFight() {
  if (inDead) return;
  if (inCatcher) with(PD_REF(chikenBackGroudnSOund), [](AudioSource& s) { s.volume = 0; });
  with(PD_REF(settingsset), [](SoundSettingsLink& s) { s.checkSettings(); });
  AudioListener::setVolume(0);
  isPaused = true;
  with(PD_REF(music), [](AudioSource& s) { s.mute = true; });
  show(PD_REF(gamePanel), false);
  show(PD_REF(coinpanel), false);
  show(PD_REF(pausePanel), true);
  Time::setTimeScale(0);
}

void GameControl::resumeFight() {
  if (inDead) return;
  if (inCatcher && prefs().getInt(keys::whatSound, 0) == 1)
    with(PD_REF(chikenBackGroudnSOund), [](AudioSource& s) { s.volume = 0.5f; });
  // Sets the time scale: 1 when no interstitial shows, 0 while one does.
  with(PD_REF(googleAdMobController), [](InterstitialLink& a) { a.ShowInterstitialAd(); });
  // The game panel comes back through the routine after a wait of 1, not together with the closing
  // of the pause panel.
  startRoutine(waitGamePanelOpen(1));
  show(PD_REF(pausePanel), false);
  with(PD_REF(settingsset), [](SoundSettingsLink& s) { s.waitSounds(); });
  AudioListener::setVolume(1);
  isPaused = false;
  // A store without this key reads as 1, so music is on until it is switched off. The whatSound
  // test above falls back to 0 instead, so a missing key there leaves the catcher's background
  // silent.
  whatMusic = prefs().getInt(keys::whatMusic, 1);
  if (whatMusic == 1) with(PD_REF(music), [](AudioSource& s) { s.mute = false; });
}

// Clears the match in the members and in the store, because the reloaded scene reads its counts
// back from the store. Without resetRounds a rematch at 2 to 1 would open as round 4, since
// startCheckRounds only discards counts above 2. The load itself waits 1 so that the curtain can
// rise first.
void GameControl::FightAgain() {
  whatPlay = 0;
  with(PD_REF(settingsset), [](SoundSettingsLink& s) { s.waitSounds(); });
  AudioListener::setVolume(1);
  show(PD_REF(pausePanel), false);
  prefs().setInt(keys::whatPlay, 0);
  prefs().setInt(keys::FirstGun, 0);
  with(PD_REF(googleAdMobController), [](InterstitialLink& a) { a.ShowInterstitialAd(); });
  resetLives();
  show(PD_REF(KO_Panel), false);
  leaveScene();
  invoke("waitAgain", 1);
  resetRounds();
}

void GameControl::Menu() {
  with(PD_REF(settingsset), [](SoundSettingsLink& s) { s.waitSounds(); });
  AudioListener::setVolume(1);
  whatPlay = 0;
  prefs().setInt(keys::whatPlay, 0);
  show(PD_REF(KO_Panel), false);
  show(PD_REF(pausePanel), false);
  // Comes before the advert call, which may set the scale to 0 while an interstitial shows. In the
  // other order this line would set the game running underneath the advert.
  Time::setTimeScale(1);
  with(PD_REF(googleAdMobController), [](InterstitialLink& a) { a.ShowInterstitialAd(); });
  resetLives();
  leaveScene();
  invoke("waitMenu", 1);
  resetRounds();
}

// Member and stored value are written together, as in resetRounds, so that they agree both before
// and after the scene load.
void GameControl::resetLives() {
  whatPower1 = whatPower2 = 2;
  prefs().setInt(keys::whatPower1, 2);
  prefs().setInt(keys::whatPower2, 2);
}

void GameControl::resetRounds() {
  playerRounds1 = playerRounds2 = 0;
  prefs().setInt(keys::p1Rounds, 0);
  prefs().setInt(keys::p2Rounds, 0);
}

// Music down and the loading curtain up, before a load.
void GameControl::leaveScene() {
  with(PD_REF(musicAnimator), [](Animator& a) { a.setBool("down", true); });
  with(PD_REF(loadingAnim), [](Animator& a) {
    a.setBool("loadDown", false);
    a.setBool("loadUp", true);
  });
}

// Only two scenes can result: Game2 reloads itself, and an active scene of any other name leads to
// Game.
void GameControl::loadSameScene() {
  const std::string& active = engine().scenes().activeScene().name;
  engine().scenes().loadScene(active == scene_names::Game2 ? scene_names::Game2 : scene_names::Game);
}

void GameControl::waitAgain() { loadSameScene(); }

void GameControl::waitMenu() { engine().scenes().loadScene(scene_names::Menu); }

// Leaves the time scale alone. It is goButton that sets it to 1, so play goes on when the player
// presses the button and not when the advert closes.
void GameControl::afterAds() { show(PD_REF(goPanel), true); }

void GameControl::goButton() {
  Time::setTimeScale(1);
  show(PD_REF(goPanel), false);
}

void GameControl::setSoundAfterAds() {
  // The listener's pause is a separate switch from its volume, which pauseFight and resumeFight
  // use, so lifting one does not undo the other.
  AudioListener::setPause(false);
  with(PD_REF(settingsset), [](SoundSettingsLink& s) { s.checkSettings(); });
}

}  // namespace pd
