// What the two menu controllers share: their start, the launch and loading
// routines, the boxing buttons and the panels.
#include "frontend/menu/menu_control.h"

#include "core/keys/store_keys.h"
#include "core/match/scene_names.h"
#include "frontend/menu/launch.h"
#include "frontend/menu/menu_refs.h"
#include "frontend/menu/player_dress_script.h"
#include "frontend/settings/setting_control.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/settings_store.h"
#include "platform/time/time.h"

namespace pd {

namespace {
constexpr float kPanelWait = 3;  // seconds with the loading panel up
// The curtain is raised after 0.1 seconds and the scene loads 0.35 seconds later, which matches
// the default fade time of LoadingCurtain.
constexpr float kLoadingFirst = 0.1f, kLoadingThen = 0.35f;
constexpr float kBoxingDelay = 0.1f;
constexpr int kFreshLives = 2;  // the fighter's lives at a match start
}  // namespace

void MenuControlCommon::registerMethods(MethodTable& m) {
  menu::addIntMethod(m, "gameButton", [this](int i) { gameButton(i); });
  m.add("buttonControl", [this] { buttonControl(); });
  m.add("singlePlayer", [this] { singlePlayer(); });
  m.add("twoPlayer", [this] { twoPlayer(); });
  m.add("playButton", [this] { playButton(); });
  m.add("oneOrtwoPlayer", [this] { oneOrtwoPlayer(); });
  m.add("GameButtonBoxing1P", [this] { GameButtonBoxing1P(); });
  m.add("GameButtonBoxing2P", [this] { GameButtonBoxing2P(); });
  m.add("GameButtonBoxingGO", [this] { GameButtonBoxingGO(); });
  m.add("GameButtonBoxingMenu", [this] { GameButtonBoxingMenu(); });
  m.add("loadScene", [this] { loadScene(); });
  m.add("settingsOpen", [this] { settingsOpen(); });
  m.add("settingsClose", [this] { settingsClose(); });
  m.add("afterAds", [this] { afterAds(); });
  m.add("goButton", [this] { goButton(); });
  m.add("setSoundAfterAds", [this] { setSoundAfterAds(); });
}

// Relies on the scene name stored by start; before that, the name is not yet the active scene's.
bool MenuControlCommon::inMenuScene() const { return scene == scene_names::Menu; }

void MenuControlCommon::start() {
  firstRunDefaults();
  AudioListener::setVolume(1);
  // Read once here; choose and storeChoiceOutsideMenu both branch on this copy, so they agree for
  // the controller's whole life.
  scene = engine().scenes().activeScene().name;
  SettingsStore& s = prefs();
  s.setInt(keys::whatPlay, 0);
  s.setInt(keys::p1Rounds, 0);
  s.setInt(keys::p2Rounds, 0);
  // A fighter match left unfinished must not start the next one short of lives.
  s.setInt(keys::whatPower1, kFreshLives);
  s.setInt(keys::whatPower2, kFreshLives);
  // A scene left while slowed or frozen would otherwise hand its time scale on to the menu.
  Time::setTimeScale(1);
}

// The number goes into one of two fields, depending on the scene. Only whatgameint is written to
// the store by this shared code; a choice in the menu scene stays in whatButton.
void MenuControlCommon::choose(int number) {
  if (inMenuScene())
    whatButton = number;
  else
    whatgameint = number;
}

void MenuControlCommon::storeChoiceOutsideMenu() {
  // Zero or less means nothing was chosen, and the game number already in the store is kept.
  if (!inMenuScene() && whatgameint >= 1) prefs().setInt(keys::whatGame, whatgameint);
}

void MenuControlCommon::oneOrtwoPlayer() { startRoutine(oneToTwoPlayerGamePlay()); }

// Shows the loading panel, waits three seconds and then branches on the stored game. Boxing loads
// directly, while the loading route goes on through playButton and loadCorot, so its scene loads
// about 3.45 seconds after the call.
Routine MenuControlCommon::oneToTwoPlayerGamePlay() {
  menu::show(LoadingPanel, true);
  // Stored before the wait, so the branch below reads this launch's game.
  storeChoiceOutsideMenu();
  co_await waitSeconds(kPanelWait);
  const int game = storedGameNumber();
  // The player count is read after the wait, so a change made while the panel is up still counts.
  // One player stores 1, which brings in the computer opponent.
  prefs().setInt(keys::inBot, PlayerDressScript::Open2Player ? 0 : 1);
  LaunchRoute route = launchRouteOf(game);
  // A controller without a branch for the second scene sends such a game through the loading
  // routine, where its own loadScene picks the scene.
  if (route == LaunchRoute::SecondScene && !hasSecondSceneBranch()) route = LaunchRoute::Loading;
  switch (route) {
    case LaunchRoute::Boxing:
      requestStartClick();
      engine().scenes().loadScene(scene_names::Boxing);
      break;
    case LaunchRoute::SecondScene:
      playButton();
      requestStartClick();
      engine().scenes().loadScene(scene_names::Game2);
      break;
    case LaunchRoute::Loading:
      // No scene is loaded here, because the routine that playButton starts does it after raising
      // the curtain.
      playButton();
      requestStartClick();
      break;
  }
}

// Starts the delayed load and returns at once, so callers can still play their click before the
// scene changes.
void MenuControlCommon::playButton() {
  intoGame = true;
  storeChoiceOutsideMenu();
  loadCor = startRoutine(loadCorot());
}

Routine MenuControlCommon::loadCorot() {
  co_await waitSeconds(kLoadingFirst);
  if (Animator* curtain = loadingAnim.get()) {
    // The opposite flag is cleared first, so the animator is not left with both set.
    curtain->setBool("loadDown", false);
    curtain->setBool("loadUp", true);
  }
  co_await waitSeconds(kLoadingThen);
  // Each twin defines this step, so the same routine can end in different scenes.
  loadScene();
}

void MenuControlCommon::singlePlayer() {
  // The mode is stored before the load starts, so it is in place when the next scene begins.
  prefs().setInt(keys::inBot, 1);
  playButton();
  requestStartClick();
}

void MenuControlCommon::twoPlayer() {
  prefs().setInt(keys::inBot, 0);
  playButton();
  requestStartClick();
}

void MenuControlCommon::GameButtonBoxing1P() {
  prefs().setInt(keys::inBot, 1);
  // The delayed call goes by name, so this string must match the one given in registerMethods.
  invoke("GameButtonBoxingGO", kBoxingDelay);
}

void MenuControlCommon::GameButtonBoxing2P() {
  prefs().setInt(keys::inBot, 0);
  invoke("GameButtonBoxingGO", kBoxingDelay);
}

void MenuControlCommon::GameButtonBoxingGO() { engine().scenes().loadScene(scene_names::Boxing); }
void MenuControlCommon::GameButtonBoxingMenu() { engine().scenes().loadScene(scene_names::BoxingMenu); }

void MenuControlCommon::settingsOpen() { menu::show(settingsPanel, true); }
void MenuControlCommon::settingsClose() { menu::show(settingsPanel, false); }
void MenuControlCommon::afterAds() { menu::show(goPanel, true); }

void MenuControlCommon::goButton() {
  Time::setTimeScale(1);
  menu::show(goPanel, false);
}

void MenuControlCommon::setSoundAfterAds() {
  // Lifts the listener's pause first, then has the settings object apply the player's own sound
  // choices.
  AudioListener::setPause(false);
  if (settingControl* s = settingscontrol.get())
    s->checkSettings();
  else
    log::debug("menu", "no menu sound settings to apply");
}

// ---- The twins' own steps ----

void MenuControl::firstRunDefaults() {
  SettingsStore& s = prefs();
  // Zero stands for a store without a choice. Writing 1 below makes this test return on later
  // starts, so the player's joystick settings are not overwritten.
  if (s.getInt(keys::JoystickRightLeftSelect, 0) != 0) return;
  s.setInt(keys::JoystickRightLeftSelect, 1);
  s.setString(keys::JoystickLeftRightSC, "False");
  s.setString(keys::FixedJoystickSC, "False");
}

void MenuControl::loadScene() {
  // A controller on the object named kEndName goes to the first party scene whatever scene is
  // active; on other objects the active scene decides.
  engine().scenes().loadScene(gameObject().name == kEndName ? scene_names::Game : partySceneByActive());
}

// Unlike its twin, this controller ignores the object's name: it stays in the second party scene
// if that is active and otherwise loads the first.
void MenuControl1::loadScene() { engine().scenes().loadScene(partySceneByActive()); }

}  // namespace pd
