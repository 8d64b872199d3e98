// The intro's end, the frame step, pause and resume, and the rematch, menu
// and after-advert buttons.
#include <cmath>

#include "core/avatar/player_settings.h"
#include "core/camera/camera_follow.h"
#include "core/hammer/bot_controller.h"
#include "core/match/game_control.h"
#include "frontend/ads/google_admob_controller.h"
#include "frontend/settings/settings_set.h"
#include "minigames_first/bomber/bomber_control.h"
#include "minigames_first/bomber/tank_control.h"
#include "minigames_first/cars/soccer_bot_controller.h"
#include "minigames_first/catcher/chicken_bot_controller.h"
#include "minigames_first/finder/finder_bot_controller.h"
#include "minigames_first/hunter/hunter_bot_controller.h"
#include "minigames_first/shooter/shooter_bot_controller.h"
#include "minigames_first/slicer/gun_control.h"
#include "minigames_first/slicer/slicer_bot_controller.h"
#include "minigames_second/fighter/fighter_bot_controller.h"
#include "minigames_second/fighter/fighter_control.h"
#include "minigames_second/fighter/figth_capsule_control.h"
#include "minigames_second/restaurant/burger_bot_controller.h"
#include "minigames_second/restaurant/burger_control.h"
#include "minigames_second/runner/runner_bot_controller.h"
#include "minigames_second/runner/runner_control.h"
#include "minigames_second/sniper/gun_press_control.h"
#include "minigames_second/sniper/sniper_bot_controller.h"
#include "minigames_second/sniper/sniper_control.h"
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

void GameControl::startFight() {
  with(PD_REF(camControl), [](cameraFollow& c) { c.isStarted = true; });
  with(PD_REF(gongSound), [](AudioSource& s) { s.play(); });
  isStarted = true;
  with(PD_REF(camControl), [this](cameraFollow& c) { c.inBot = inBot; });
  startRoutine(waitGamePanelOpen(3));
  startGameOf();
  startRoutine(WaitTutorDelay());
}

// Makes the active game's avatars, computer opponent and controller live.
void GameControl::startGameOf() {
  auto call = [this](const Ref<PlayerSettings>& who, const char* name, void (PlayerSettings::*start)()) {
    with(who, name, [start](PlayerSettings& p) { (p.*start)(); });
  };
  // Player 1 first, then the computer (with its controller) or player 2.
  auto avatars = [&](void (PlayerSettings::*start)(), auto&& startBot) {
    call(PD_REF(playerSettings1), start);
    if (inBot) {
      call(PD_REF(botPlayerSettings), start);
      startBot();
    } else {
      call(PD_REF(playerSettings2), start);
    }
  };
  if (inHammer) {
    avatars(&PlayerSettings::startHammer, [this] { with(PD_REF(hammerBot), [](BotController& b) { b.startBot(); }); });
  } else if (inSlicer) {
    with(PD_REF(gunControl), [](GunControl& g) { g.startGun(); });
    avatars(&PlayerSettings::startSlicer,
            [this] { with(PD_REF(slicerBot), [](slicerBotController& b) { b.startBot(); }); });
  } else if (inHunter) {
    avatars(&PlayerSettings::startHunter,
            [this] { with(PD_REF(hunterBot), [](hunterBotController& b) { b.startBot(); }); });
  } else if (inSoccer) {
    avatars(&PlayerSettings::startSoccer,
            [this] { with(PD_REF(soccerBot), [](soccerBotController& b) { b.startBot(); }); });
    call(PD_REF(playerSettingsPolice), &PlayerSettings::startSoccer);
  } else if (inDrop) {
    avatars(&PlayerSettings::startDrop,
            [this] { with(PD_REF(DropBot), [](soccerBotController& b) { b.startBot(); }); });
    call(PD_REF(playerSettingsPoliceDrop), &PlayerSettings::startDrop);
  } else if (inCatcher) {
    avatars(&PlayerSettings::startChicken,
            [this] { with(PD_REF(chickenBotController), [](pd::chickenBotController& b) { b.startBot(); }); });
  } else if (inBomber) {
    with(PD_REF(bomberControl), [](pd::bomberControl& b) { b.startTime(); });
    call(PD_REF(playerSettings1), &PlayerSettings::startBomber);
    if (inBot) {
      with(PD_REF(playerSettingsBomber1), [this](PlayerSettings& p) {
        with(p.tankControl, "playerSettingsBomber1.tankControl", [](tankControl& t) { t.inBot = true; });
      });
      with(PD_REF(botTankControl), [](tankControl& t) {
        t.isBot = true;
        t.startBot();
      });
      call(PD_REF(botPlayerSettings), &PlayerSettings::startBomber);
    } else {
      with(PD_REF(botTankControl), [](tankControl& t) { t.isBot = false; });
      call(PD_REF(playerSettings2), &PlayerSettings::startBomber);
    }
  } else if (inShooter || inFinder || inBurger || inRunner) {
    // The computer's controller starts before its avatar in these games.
    void (PlayerSettings::*start)() = inShooter  ? &PlayerSettings::startShooter
                                      : inFinder ? &PlayerSettings::startFinder
                                      : inBurger ? &PlayerSettings::startBurger
                                                 : &PlayerSettings::startRunner;
    if (inBurger) with(PD_REF(burgerControl), [](pd::burgerControl& b) { b.startGame(); });
    if (inRunner) with(PD_REF(runnerControl), [](pd::runnerControl& r) { r.startGame(); });
    call(PD_REF(playerSettings1), start);
    if (inBot) {
      if (inShooter) with(PD_REF(shooterBotController), [](ShooterBotController& b) { b.startBot(); });
      if (inFinder) with(PD_REF(finderBotController), [](pd::finderBotController& b) { b.startBot(); });
      if (inBurger) with(PD_REF(burgerBotController), [](BurgerBotController& b) { b.startBot(); });
      if (inRunner) with(PD_REF(runnerBotController), [](RunnerBotController& b) { b.startBot(); });
      call(PD_REF(botPlayerSettings), start);
    } else {
      call(PD_REF(playerSettings2), start);
    }
  } else if (inFighter) {
    show(PD_REF(fighterPowerPanel), true);
    with(PD_REF(fighterControl), [](pd::fighterControl& f) { f.startGame(); });
    if (inBot) {
      with(PD_REF(fightCapsuleControl1), [](figthCapsuleControl& c) { c.withBot = true; });
      with(PD_REF(fighterBotController), [](FighterBotController& b) { b.startBot(); });
    }
  } else if (inSniper) {
    show(PD_REF(sniperBulletPanel), true);
    with(PD_REF(sniperControl), [](pd::sniperControl& s) { s.startGame(); });
    with(PD_REF(gunPressControl1), [](gunPressControl& g) { g.isStarted = true; });
    if (inBot) {
      with(PD_REF(sniperBotController), [](SniperBotController& b) { b.startBot(); });
      with(PD_REF(gunPressControlBot), [](gunPressControl& g) { g.isStarted = true; });
    } else {
      with(PD_REF(gunPressControl2), [](gunPressControl& g) { g.isStarted = true; });
    }
  }
}

Routine GameControl::waitGamePanelOpen(float time) {
  co_await waitSeconds(time);
  show(PD_REF(gamePanel), true);
}

Routine GameControl::WaitTutorDelay() {
  co_await waitSeconds(2);
  if (GameObject* tutor = tutorPanelMain.get(); tutor && tutor->activeInHierarchy())
    with(PD_REF(tutorPanelAnim), [](Animation& a) { a.play("gamePanelDown"); });
}

void GameControl::update() {
  with(PD_REF(MoneyTextADD), [](GameObject& g) {
    if (Text* t = g.getComponent<Text>()) t->text = std::to_string(prefs().getInt("moneyPR", 0));
  });
  slowMotion();
  escapeKey();
  easeBars();
  comboTimers();
}

// A pause is never overridden: only pause, resume and the advert path write
// the time scale while paused.
void GameControl::slowMotion() {
  if (inDead && !isPaused && std::fabs(Time::timeScale() - currentTime) > 0.1f) Time::setTimeScale(0.65f);
}

void GameControl::escapeKey() {
  if (!isStarted || !Input::getKeyDown(KeyCode::Escape)) return;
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

void GameControl::pauseFight() {
  if (inDead) return;
  if (inCatcher) with(PD_REF(chikenBackGroudnSOund), [](AudioSource& s) { s.volume = 0; });
  with(PD_REF(settingsset), [](settingsSet& s) { s.checkSettings(); });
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
  if (inCatcher && prefs().getInt("whatSound", 0) == 1)
    with(PD_REF(chikenBackGroudnSOund), [](AudioSource& s) { s.volume = 0.5f; });
  // Sets the time scale: 1 when no interstitial shows, 0 while one does.
  with(PD_REF(googleAdMobController), [](GoogleAdMobController& a) { a.ShowInterstitialAd(); });
  startRoutine(waitGamePanelOpen(1));
  show(PD_REF(pausePanel), false);
  with(PD_REF(settingsset), [](settingsSet& s) { s.waitSounds(); });
  AudioListener::setVolume(1);
  isPaused = false;
  whatMusic = prefs().getInt("whatMusic", 1);
  if (whatMusic == 1) with(PD_REF(music), [](AudioSource& s) { s.mute = false; });
}

void GameControl::FightAgain() {
  whatPlay = 0;
  with(PD_REF(settingsset), [](settingsSet& s) { s.waitSounds(); });
  AudioListener::setVolume(1);
  show(PD_REF(pausePanel), false);
  prefs().setInt("whatPlay", 0);
  prefs().setInt("FirstGun", 0);
  with(PD_REF(googleAdMobController), [](GoogleAdMobController& a) { a.ShowInterstitialAd(); });
  resetLives();
  show(PD_REF(KO_Panel), false);
  leaveScene();
  invoke("waitAgain", 1);
  resetRounds();
}

void GameControl::Menu() {
  with(PD_REF(settingsset), [](settingsSet& s) { s.waitSounds(); });
  AudioListener::setVolume(1);
  whatPlay = 0;
  prefs().setInt("whatPlay", 0);
  show(PD_REF(KO_Panel), false);
  show(PD_REF(pausePanel), false);
  Time::setTimeScale(1);
  with(PD_REF(googleAdMobController), [](GoogleAdMobController& a) { a.ShowInterstitialAd(); });
  resetLives();
  leaveScene();
  invoke("waitMenu", 1);
  resetRounds();
}

void GameControl::resetLives() {
  whatPower1 = whatPower2 = 2;
  prefs().setInt("whatPower1", 2);
  prefs().setInt("whatPower2", 2);
}

void GameControl::resetRounds() {
  playerRounds1 = playerRounds2 = 0;
  prefs().setInt("p1Rounds", 0);
  prefs().setInt("p2Rounds", 0);
}

// Music down and the loading curtain up, before a load.
void GameControl::leaveScene() {
  with(PD_REF(musicAnimator), [](Animator& a) { a.setBool("down", true); });
  with(PD_REF(loadingAnim), [](Animator& a) {
    a.setBool("loadDown", false);
    a.setBool("loadUp", true);
  });
}

void GameControl::loadSameScene() {
  const std::string& active = engine().scenes().activeScene().name;
  engine().scenes().loadScene(active == "2_GameScene-2" ? "2_GameScene-2" : "2_GameScene");
}

void GameControl::waitAgain() { loadSameScene(); }

void GameControl::waitMenu() { engine().scenes().loadScene("1_MenuScene"); }

void GameControl::afterAds() { show(PD_REF(goPanel), true); }

void GameControl::goButton() {
  Time::setTimeScale(1);
  show(PD_REF(goPanel), false);
}

void GameControl::setSoundAfterAds() {
  AudioListener::setPause(false);
  with(PD_REF(settingsset), [](settingsSet& s) { s.checkSettings(); });
}

}  // namespace pd
