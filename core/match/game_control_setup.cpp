// Scene start: the stored game and mode decide which mini-game is switched
// on, who plays side 2, which camera rig and labels are used and which
// tutorial panels show.
#include <string>

#include "core/avatar/player_settings.h"
#include "core/camera/camera_follow.h"
#include "core/endroom/end_room_control.h"
#include "core/match/game_control.h"
#include "minigames_first/bomber/roof_bomb.h"
#include "minigames_first/cars/car_controller.h"
#include "minigames_first/cars/soccer_bot_controller.h"
#include "minigames_first/finder/bomb_shape_control.h"
#include "minigames_first/finder/finder_control.h"
#include "minigames_first/hunter/pin_spawn_control.h"
#include "minigames_first/slicer/gun_control.h"
#include "minigames_second/fighter/fighter_control.h"
#include "minigames_second/restaurant/area_control.h"
#include "minigames_second/restaurant/burger_control.h"
#include "minigames_second/runner/runner_control.h"
#include "minigames_second/sniper/gun_press_control.h"
#include "minigames_second/sniper/sniper_control.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/diag/log.h"
#include "platform/store/settings_store.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace pd {

// Counters from the store are outside input: negatives read as 0.
int GameControl::storedRounds(const char* key) {
  int v = prefs().getInt(key, 0);
  return v < 0 ? 0 : v;
}

void GameControl::start() {
  SettingsStore& store = prefs();
  inDead = false;
  store.setInt("BurgerFinish", 0);
  StopGameNewGames = false;
  engine().forceGC();

  withBot = store.getInt("inBot", 0);
  whatGame = store.getInt("whatGame", 1);
  if (whatGame == 3) setUpHunterBars();
  setUpGame();
  setUpMode();
  if (whatGame != 14 && whatGame != 15) with(PD_REF(camControl), [](cameraFollow& c) { c.setStart(); });
  gameStartCount = 1;
  store.setInt("startCount", 1);
  setUpTutorial();
  startCheckRounds();
}

void GameControl::show(const Ref<GameObject>& obj, const char* name, bool on) {
  with(obj, name, [on](GameObject& g) { g.setActive(on); });
}

void GameControl::setUpHunterBars() {
  sliceFill1 = sliceFill2 = 100;
  targetSlice1 = targetSlice2 = 1;
  inSlice1 = inSlice2 = true;
  show(PD_REF(CupP1), false);
  show(PD_REF(CupP2), false);
  if (healthColors.size() > 4) {
    with(PD_REF(barImage1), [this](Image& i) { i.color = healthColors[4]; });
    with(PD_REF(barImage2), [this](Image& i) { i.color = healthColors[4]; });
  }
}

void GameControl::noBarLayout() {
  show(PD_REF(CupP1), false);
  show(PD_REF(CupP2), false);
  show(PD_REF(barMain1), false);
  show(PD_REF(barMain2), false);
  show(PD_REF(roundImages1obje), false);
  show(PD_REF(roundImages2obje), false);
  show(PD_REF(roundImages1Nobje), true);
  show(PD_REF(roundImages2Nobje), true);
  show(PD_REF(roundImages1NobjeBgr), true);
  show(PD_REF(roundImages2NobjeBgr), true);
}

void GameControl::switchCamera(const Ref<cameraFollow>& to, const char* name) {
  with(PD_REF(camControl), [](cameraFollow& c) { c.gameObject().setActive(false); });
  camControl = to.get();
  with(to, name, [](cameraFollow& c) { c.gameObject().setActive(true); });
}

void GameControl::turnLabels() {
  auto turn = [this](const Ref<Transform>& child, const char* name) {
    with(child, name, [](Transform& t) { t.setLocalEulerAngles(Vec3(0, 270, 0)); });
  };
  turn(PD_REF(nameChildOneP1));
  turn(PD_REF(nameChildOneP2));
  turn(PD_REF(nameChildTwoP1));
  turn(PD_REF(nameChildTwoP2));
}

void GameControl::setUpGame() {
  auto copyTriplet = [this](Ref<PlayerSettings>& p1, Ref<PlayerSettings>& p2, Ref<PlayerSettings>& bot) {
    playerSettings1 = p1.get();
    playerSettings2 = p2.get();
    botPlayerSettings = bot.get();
  };
  auto hideCarOfPlayer2 = [this] {
    with(PD_REF(playerSettings2), [this](PlayerSettings& p) {
      with(p.carController, "playerSettings2.carController", [](carController& c) { c.gameObject().setActive(false); });
    });
  };
  const bool oneP = withBot == 1;
  switch (whatGame) {
    case 1:
      show(PD_REF(hammerGame), true);
      inHammer = true;
      with(PD_REF(camControl), [](cameraFollow& c) { c.inHammer = true; });
      copyTriplet(playerSettingsHammer1, playerSettingsHammer2, playerSettingsHammerBot);
      noBarLayout();
      break;
    case 2:
      show(PD_REF(slicerGame), true);
      inSlicer = true;
      with(PD_REF(camControl), [](cameraFollow& c) { c.inSlicer = true; });
      copyTriplet(playerSettingsSlicer1, playerSettingsSlicer2, playerSettingsSlicerBot);
      break;
    case 3:
      show(PD_REF(hunterGame), true);
      inHunter = true;
      with(PD_REF(camControl), [](cameraFollow& c) { c.inHunter = true; });
      copyTriplet(playerSettingsHunter1, playerSettingsHunter2, playerSettingsHunterBot);
      break;
    case 4:
      show(PD_REF(soccerGame), true);
      inSoccer = true;
      with(PD_REF(camControl), [](cameraFollow& c) { c.inSoccer = true; });
      copyTriplet(playerSettingsSoccer1, playerSettingsSoccer2, playerSettingsSoccerBot);
      noBarLayout();
      if (oneP) {
        with(PD_REF(playerSettingsPolice), [this](PlayerSettings& p) {
          with(p.carController, "playerSettingsPolice.carController", [](carController& c) { c.inBot = true; });
        });
        hideCarOfPlayer2();
        with(PD_REF(soccerBot), [](soccerBotController& b) { b.gameObject().setActive(true); });
      }
      break;
    case 5:
      show(PD_REF(catcherGame), true);
      inCatcher = true;
      with(PD_REF(camControl), [](cameraFollow& c) { c.inCatcher = true; });
      copyTriplet(playerSettingsChicken1, playerSettingsChicken2, playerSettingsChickenBot);
      break;
    case 6:
      show(PD_REF(bomberGame), true);
      inBomber = true;
      show(PD_REF(bombTimePanel), true);
      with(PD_REF(camControl), [](cameraFollow& c) { c.inBomber = true; });
      copyTriplet(playerSettingsBomber1, playerSettingsBomber2, playerSettingsBomberBot);
      noBarLayout();
      if (oneP) with(PD_REF(roofBomb), [](pd::roofBomb& b) { b.inBot = true; });
      break;
    case 7:
      show(PD_REF(shooterGame), true);
      inShooter = true;
      copyTriplet(playerSettingsShooter1, playerSettingsShooter2, playerSettingsShooterBot);
      noBarLayout();
      switchCamera(PD_REF(camControlRoof));
      with(PD_REF(camControl), [](cameraFollow& c) { c.inShooter = true; });
      turnLabels();
      if (oneP) with(PD_REF(playerSettings1), [](PlayerSettings& p) { p.otherPlayer = p.otherBot.get(); });
      break;
    case 8:
      show(PD_REF(finderGame), true);
      inFinder = true;
      with(PD_REF(camControl), [](cameraFollow& c) { c.inFinder = true; });
      copyTriplet(playerSettingsFinder1, playerSettingsFinder2, playerSettingsFinderBot);
      if (oneP) {
        with(PD_REF(finderControl), [](pd::finderControl& f) { f.setBot(); });
        for (auto& shape : bombShapes) with(shape, "bombShapes[]", [](bombShapeControl& b) { b.inBot = true; });
      }
      break;
    case 9:
    case 10:
      show(PD_REF(dropGame), true);
      inDrop = true;
      with(PD_REF(camControl), [](cameraFollow& c) { c.indrop = true; });
      copyTriplet(playerSettingsDrop1, playerSettingsDrop2, playerSettingsDropBot);
      noBarLayout();
      if (oneP) {
        with(PD_REF(playerSettingsPoliceDrop), [this](PlayerSettings& p) {
          with(p.carController, "playerSettingsPoliceDrop.carController", [](carController& c) { c.inBot = true; });
        });
        hideCarOfPlayer2();
        with(PD_REF(DropBot), [](soccerBotController& b) { b.gameObject().setActive(true); });
      }
      break;
    case 12:
      show(PD_REF(burgerGame), true);
      inBurger = true;
      with(PD_REF(camControl), [](cameraFollow& c) { c.inBurger = true; });
      copyTriplet(playerSettingsBurger1, playerSettingsBurger2, playerSettingsBurgerBot);
      if (oneP) {
        with(PD_REF(burgerControl), [](pd::burgerControl& b) { b.withBot = true; });
        for (int i = 0; i < areaControlCount && i < static_cast<int>(areaControls.size()); ++i)
          with(areaControls[static_cast<size_t>(i)], "areaControls[]", [](areaControl& a) { a.inBot = true; });
      }
      break;
    case 13:
      with(PD_REF(camControl), [this](cameraFollow& c) {
        with(PD_REF(camRunnerPos), [&c](Transform& at) { c.transform().setPosition(at.position()); });
      });
      show(PD_REF(runnerGame), true);
      inRunner = true;
      with(PD_REF(camControl), [](cameraFollow& c) { c.inRunner = true; });
      copyTriplet(playerSettingsRunner1, playerSettingsRunner2, playerSettingsRunnerBot);
      show(PD_REF(barMain1), false);
      show(PD_REF(barMain2), false);
      if (oneP) with(PD_REF(runnerControl), [](pd::runnerControl& r) { r.withBot = true; });
      break;
    case 14:
      show(PD_REF(fighterGame), true);
      inFighter = true;
      copyTriplet(playerSettingsFighter1, playerSettingsFighter2, playerSettingsFighterBot);
      show(PD_REF(barMain1), false);
      show(PD_REF(barMain2), false);
      switchCamera(PD_REF(camControlRoof));
      with(PD_REF(camControl), [](cameraFollow& c) { c.setEnabled(false); });
      startPowerCheck1();
      startPowerCheck2();
      turnLabels();
      if (oneP) with(PD_REF(fighterControl), [](pd::fighterControl& f) { f.withBot = true; });
      break;
    case 15:
      show(PD_REF(sniperGame), true);
      inSniper = true;
      copyTriplet(playerSettingsSniper1, playerSettingsSniper2, playerSettingsSniperBot);
      switchCamera(PD_REF(camControlSniper));
      with(PD_REF(camControl), [](cameraFollow& c) { c.setEnabled(false); });
      turnLabels();
      if (oneP) {
        with(PD_REF(sniperControl), [](pd::sniperControl& s) { s.withBot = true; });
        gunPressControl2 = gunPressControlBot.get();
        show(PD_REF(sniperTargetFollow2), false);
        show(PD_REF(sniperTargetFollowBot), true);
      }
      break;
    default:
      log::warning("match", "game " + std::to_string(whatGame) + " has no set-up in a party scene");
      break;
  }
  if (whatGame == 12 || whatGame == 13 || whatGame == 15) show(PD_REF(fighterPowerPanel), false);
}

void GameControl::setUpMode() {
  auto aim = [this](const Ref<nameFollow>& label, const char* name, const Ref<PlayerSettings>& who) {
    with(label, name, [&who](nameFollow& l) {
      l.gameObject().setActive(true);
      if (PlayerSettings* p = who.get()) l.target = p->rootTransform.get();
    });
  };
  auto setTexts = [this](const char* who) {
    with(PD_REF(LightPlayer2orCpu), [who](Text& t) { t.text = who; });
    with(PD_REF(EndGamePlayer2orCpu), [who](Text& t) { t.text = who; });
  };
  inBot = withBot == 1;
  with(PD_REF(endRoomControl), [this](pd::endRoomControl& e) { e.inBot = inBot; });
  with(PD_REF(camControl), [this](cameraFollow& c) { c.inBot = inBot; });
  if (!inBot) {
    aim(PD_REF(nameFollowTwoP1), playerSettings1);
    aim(PD_REF(nameFollowTwoP2), playerSettings2);
    setTexts("P2");
    return;
  }
  with(PD_REF(gunControl), [](GunControl& g) { g.inBot = true; });
  with(PD_REF(pinSpawnControl), [](PinSpawnControl& p) { p.inBot = true; });
  aim(PD_REF(nameFollowOneP1), playerSettings1);
  aim(PD_REF(nameFollowOneP2), botPlayerSettings);
  with(PD_REF(playerSettings2), [](PlayerSettings& p) { p.gameObject().setActive(false); });
  with(PD_REF(botPlayerSettings), [](PlayerSettings& p) { p.gameObject().setActive(true); });
  setTexts("CPU");
}

void GameControl::setUpTutorial() {
  show(PD_REF(tutorPanelMain), true);
  auto ownPair = [this](const Ref<GameObject>& a, const char* an, const Ref<GameObject>& b, const char* bn) {
    show(PD_REF(tutorPanel1), false);
    show(PD_REF(tutorPanel2), false);
    show(a, an, true);
    show(b, bn, true);
  };
  switch (whatGame) {
    case 6:
      ownPair(PD_REF(tutorBombPanel1), PD_REF(tutorBombPanel2));
      break;
    case 7:
      ownPair(PD_REF(tutorShooterPanel1), PD_REF(tutorShooterPanel2));
      break;
    case 13:
      ownPair(PD_REF(tutorRunnerPanel1), PD_REF(tutorRunnerPanel2));
      break;
    case 14:
      ownPair(PD_REF(tutorFighterPanel1), PD_REF(tutorFighterPanel2));
      break;
    case 15:
      ownPair(PD_REF(tutorSniperPanel1), PD_REF(tutorSniperPanel2));
      break;
    default:
      break;
  }
  if (!inBot) return;
  if (whatGame == 6) {
    show(PD_REF(tutorPanelForBomber1p), true);
    show(PD_REF(tutorBombPanel2), false);
  } else if (whatGame == 7) {
    show(PD_REF(tutorPanelForShooter1p), true);
    show(PD_REF(tutorShooterPanel2), false);
  } else {
    show(PD_REF(tutorPanelFor1p), true);
    show(PD_REF(tutorPanel2), false);
  }
  if (whatGame == 13) {
    show(PD_REF(tutorRunnerPanel1), true);
    show(PD_REF(tutorRunnerPanel1Ekstra), true);
    show(PD_REF(tutorRunnerPanel2), false);
  } else if (whatGame == 14) {
    show(PD_REF(tutorFighterPanel1), true);
    show(PD_REF(tutorFighterPanel1Ekstra), true);
    show(PD_REF(tutorFighterPanel2), false);
  } else if (whatGame == 15) {
    show(PD_REF(tutorSniperPanel1), true);
    show(PD_REF(tutorSniperPanel1Ekstra), true);
    show(PD_REF(tutorSniperPanel2), false);
  }
}

void GameControl::startCheckRounds() {
  playerRounds1 = storedRounds("p1Rounds");
  playerRounds2 = storedRounds("p2Rounds");
  show(PD_REF(introPanel), true);
  if (playerRounds1 > 2 || playerRounds2 > 2) {
    // A match started from the end room's game select: a fresh match.
    playerRounds1 = playerRounds2 = 0;
    prefs().setInt("p1Rounds", 0);
    prefs().setInt("p2Rounds", 0);
  }
  roundCount = playerRounds1 + playerRounds2 + 1;
  with(PD_REF(roundText), [this](Text& t) { t.text = "ROUND" + std::to_string(roundCount); });
  showStars();
}

void GameControl::showStars() {
  auto showFirst = [this](std::vector<Ref<GameObject>>& stars, int count) {
    for (int i = 0; i < count && i < static_cast<int>(stars.size()); ++i)
      show(stars[static_cast<size_t>(i)], "round star", true);
  };
  showFirst(roundImages1, playerRounds1);
  showFirst(roundImages1N, playerRounds1);
  showFirst(roundImages2, playerRounds2);
  showFirst(roundImages2N, playerRounds2);
}

}  // namespace pd
