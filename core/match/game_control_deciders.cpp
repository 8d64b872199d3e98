// Round deciders: a full bar (an empty one in the hunter game) or a final
// event tells the winner and the loser; the loser's reaction then reports the
// round. The sniper and the fighter report it directly. What the game's own
// objects do when a round is decided is its plug-in's (roundDecided).
#include <vector>

#include "core/avatar/player_settings.h"
#include "core/camera/camera_follow.h"
#include "core/keys/store_keys.h"
#include "core/match/game_control.h"
#include "core/match/match_game.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/physics/layers.h"
#include "platform/store/settings_store.h"
#include "platform/time/time.h"

namespace pd {

// Chooses the second side's avatar by mode, so callers need no branch of their own. Soccer and the
// shooter keep separate computer avatars, playerSettingsSoccerBot and playerSettingsShooterBot,
// and pick those directly.
PlayerSettings* GameControl::side2() const { return inBot ? botPlayerSettings.get() : playerSettings2.get(); }

// Restaurant, catcher and the finder's delayed end: a full bar wins.
void GameControl::burgerGameCheck() {
  // addToBar has already clamped the value, so a bar at 95 that gains 10 arrives here as exactly
  // 100, not 105. Setting inDead makes scoreBar drop later points, which keeps the avatars from
  // being told twice.
  if (sliceFill1 >= 100) {
    with(PD_REF(playerSettings1), [](PlayerSettings& p) { p.setWinner(); });
    with(side2Ref(), "side-2 avatar", [](PlayerSettings& p) { p.setPinataOver(); });
    inDead = true;
  }
  if (sliceFill2 >= 100) {
    with(PD_REF(playerSettings1), [](PlayerSettings& p) { p.setPinataOver(); });
    with(side2Ref(), "side-2 avatar", [](PlayerSettings& p) { p.setWinner(); });
    inDead = true;
  }
}

void GameControl::chickenGameCheck() { burgerGameCheck(); }

// Reached through giveComboPointF1 and giveComboPointF2, for plain slices, bomb cuts and combo pay
// alike. It differs from burgerGameCheck only in the loser's reaction, setFruitOver.
void GameControl::fruitGameCheck() {
  if (sliceFill1 >= 100) {
    with(PD_REF(playerSettings1), [](PlayerSettings& p) { p.setWinner(); });
    with(side2Ref(), "side-2 avatar", [](PlayerSettings& p) { p.setFruitOver(); });
    inDead = true;
  }
  if (sliceFill2 >= 100) {
    with(PD_REF(playerSettings1), [](PlayerSettings& p) { p.setFruitOver(); });
    with(side2Ref(), "side-2 avatar", [](PlayerSettings& p) { p.setWinner(); });
    inDead = true;
  }
}

// The finder lets the last delivery land before the round ends.
void GameControl::shapeGameCheck() {
  // Only inOver is set here, and the avatars hear nothing yet. The finder's points pass overStops
  // as true, so scoreBar ignores them during the 2.6 second wait; the full bar stays at 100 and
  // the other side cannot fill up too.
  if (sliceFill1 >= 100) {
    invoke("waitGameEnd", 2.6f);
    inOver = true;
  }
  if (sliceFill2 >= 100) {
    invoke("waitGameEnd", 2.6f);
    inOver = true;
  }
}

// Reads the bars again instead of remembering a winner, so it depends on them being unchanged
// since shapeGameCheck scheduled it.
void GameControl::waitGameEnd() { burgerGameCheck(); }

void GameControl::sniperGameCheck() {
  // No avatar reaction is started here, so the point check has to be called directly. The plug-in
  // hears of the result through decided before the round is reported.
  if (sliceFill1 >= 100) {
    decided(1);
    player1PointCheck();
    inDead = true;
  }
  if (sliceFill2 >= 100) {
    decided(2);
    player2PointCheck();
    inDead = true;
  }
}

void GameControl::pinataGameCheck() {
  // An empty bar loses, so side 1 at zero means side 2 is decided the winner. hitHunterBar floors
  // the value first: 15 less a hit of 20 becomes 0, not -5.
  if (sliceFill1 <= 0) {
    decided(2);
    with(PD_REF(playerSettings1), [](PlayerSettings& p) { p.setPinataOver(); });
    with(side2Ref(), "side-2 avatar", [](PlayerSettings& p) { p.setWinner(); });
    inDead = true;
  }
  if (sliceFill2 <= 0) {
    decided(1);
    with(side2Ref(), "side-2 avatar", [](PlayerSettings& p) { p.setPinataOver(); });
    with(PD_REF(playerSettings1), [](PlayerSettings& p) { p.setWinner(); });
    inDead = true;
  }
}

// ---- Soccer ----

void GameControl::goalFor(int scorer) {
  // Slows play to three quarters for the celebration. The paused case is left out because setting
  // the scale then would overwrite the one in force during the pause.
  if (!isPaused) Time::setTimeScale(0.75f);
  // The camera focus is 1 for side 1, 2 for a second player and 3 for the computer, so scorer 2 in
  // a computer match gives 3.
  const int focus = scorer == 1 ? 1 : inBot ? 3 : 2;
  with(PD_REF(camControl), [this, focus](cameraFollow& c) { startRoutine(c.GameControlCamera(focus)); });
  with(PD_REF(goalTextMoveAnim), [](Animator& a) { a.setTrigger("Goal"); });
  with(PD_REF(goalTextScaleAnim), [](Animator& a) { a.setTrigger("Goal"); });
  // Side 1 is paid for a goal in both modes, while side 2 is paid only when a person plays it.
  if (scorer == 1) {
    with(PD_REF(playerSettings1), [](PlayerSettings& p) { p.setSoccerWinner(); });
    MoneyEarn();
    if (inBot) {
      with(PD_REF(playerSettingsSoccerBot), [](PlayerSettings& p) { p.setSoccerOver(); });
    } else {
      with(PD_REF(playerSettings2), [](PlayerSettings& p) { p.setSoccerOver(); });
    }
  } else {
    with(PD_REF(playerSettings1), [](PlayerSettings& p) { p.setSoccerOver(); });
    if (inBot) {
      // The computer's goals pay nothing.
      with(PD_REF(playerSettingsSoccerBot), [](PlayerSettings& p) { p.setSoccerWinner(); });
    } else {
      MoneyEarn();
      with(PD_REF(playerSettings2), [](PlayerSettings& p) { p.setSoccerWinner(); });
    }
  }
  // The computer's car and the police car stop.
  decided(scorer);
  inDead = true;
}

void GameControl::point1() { goalFor(1); }
void GameControl::point2() { goalFor(2); }

// ---- Car drop: no coins for a drop round ----

void GameControl::carSank(int side) {
  // Here side is the one that lost, the reverse of goalFor, where the argument is the scorer. With
  // side 1 sunk, the banner, the winner's reaction and decided(2) all go to side 2.
  if (side == 1)
    show(inBot ? roundWinPanelCPU : roundWinPanel2, "side-2 round banner", true);
  else
    show(PD_REF(roundWinPanel1), true);
  // The drop round borrows soccer's win and lose reactions. Naming them once lets the branches
  // below only choose which avatar gets which.
  auto sank = [](PlayerSettings& p) { p.setSoccerOver(); };
  auto stays = [](PlayerSettings& p) { p.setSoccerWinner(); };
  if (side == 1)
    with(PD_REF(playerSettings1), sank);
  else
    with(PD_REF(playerSettings1), stays);
  if (inBot) {
    if (side == 1)
      with(PD_REF(botPlayerSettings), stays);
    else
      with(PD_REF(botPlayerSettings), sank);
  } else if (side == 1) {
    with(PD_REF(playerSettings2), stays);
  } else {
    with(PD_REF(playerSettings2), sank);
  }
  // The computer's car and the police car stop; the side that stayed on wins.
  decided(side == 1 ? 2 : 1);
  inDead = true;
}

void GameControl::point1Drop() { carSank(1); }
void GameControl::point2Drop() { carSank(2); }

// ---- Shooter ----

void GameControl::ShootOver1() {
  // The first fall reported settles the round: it sets inDead, and a later call from either side
  // returns here before touching an avatar.
  if (inDead) return;
  with(PD_REF(playerSettings1), [](PlayerSettings& p) { p.setShootOver(); });
  with(inBot ? playerSettingsShooterBot : playerSettings2, "side-2 shooter",
       [](PlayerSettings& p) { p.setShootWinner(); });
  inDead = true;
}

// Either fall is ignored once the round is decided, so a winner who falls
// afterwards keeps the win and shows no skull.
void GameControl::ShootOver2() {
  if (inDead) return;
  with(PD_REF(playerSettings1), [](PlayerSettings& p) { p.setShootWinner(); });
  with(inBot ? playerSettingsShooterBot : playerSettings2, "side-2 shooter",
       [](PlayerSettings& p) { p.setShootOver(); });
  inDead = true;
}

// ---- Runner ----

void GameControl::waterFinish1() {
  // Despite the name, the side numbered here is the loser: side 1 gets the water reaction and side
  // 2 wins.
  decided(2);
  with(PD_REF(playerSettings1), [](PlayerSettings& p) { p.setWaterFinish(); });
  with(side2Ref(), "side-2 avatar", [](PlayerSettings& p) { p.setWinner(); });
  inDead = true;
}

void GameControl::waterFinish2() {
  decided(1);
  with(PD_REF(playerSettings1), [](PlayerSettings& p) { p.setWinner(); });
  with(side2Ref(), "side-2 avatar", [](PlayerSettings& p) { p.setWaterFinish(); });
  inDead = true;
}

// ---- Fighter lives ----

// Stored lives are outside input: anything but 1 or 2 reads as 2.
void GameControl::startLives(int side) {
  int lives = prefs().getInt(keys::powerOf(side), 2);
  if (lives < 1 || lives > 2) lives = 2;
  (side == 1 ? whatPower1 : whatPower2) = lives;
  std::vector<Ref<GameObject>>& icons = side == 1 ? p1Powers : p2Powers;
  // The size check lets an icon list shorter than two entries pass without an out-of-range access.
  // Index 1 is the second life, so one life left hides that icon and keeps index 0.
  auto hide = [this, &icons](size_t i) {
    if (i < icons.size()) show(icons[i], "power icon", false);
  };
  if (lives <= 1) hide(1);
  if (lives <= 0) hide(0);
}

void GameControl::startPowerCheck1() { startLives(1); }
void GameControl::startPowerCheck2() { startLives(2); }

void GameControl::loseLife(int side) {
  // A reference, so the decrement changes the member itself. The new count is stored before the
  // branches below, so the next bout or the lives reset starts with it already saved.
  int& lives = side == 1 ? whatPower1 : whatPower2;
  --lives;
  prefs().setInt(keys::powerOf(side), lives);
  const Ref<Animator>& icons = side == 1 ? p1PowerAnimator : p2PowerAnimator;
  // From 2 lives, the first loss leaves 1 and starts another bout; the second leaves 0 and gives
  // the round to the other side.
  if (lives == 1) {
    with(icons, "powerAnimator", [](Animator& a) { a.setTrigger("PowerDown2"); });
    setNextFight();
  } else if (lives <= 0) {
    with(icons, "powerAnimator", [](Animator& a) { a.setTrigger("PowerDown3"); });
    if (side == 1)
      setRoundOver1();
    else
      setRoundOver2();
  }
}

void GameControl::FighterPowerCheck1() { loseLife(1); }
void GameControl::FighterPowerCheck2() { loseLife(2); }

void GameControl::setNextFight() {
  // The plug-in sets up the next bout; with no game attached this does nothing.
  if (game_) game_->nextBout(*this);
}

// The number names the side that ran out of lives, so the other side is decided and gets the
// point. Lives are reset before the point check, so whatever follows the round starts from the
// reset count.
void GameControl::setRoundOver1() {
  decided(2);
  show(PD_REF(fighterPowerPanel), false);
  resetLives();
  player2PointCheck();
}

void GameControl::setRoundOver2() {
  decided(1);
  show(PD_REF(fighterPowerPanel), false);
  resetLives();
  player1PointCheck();
}

// ---- Hammer ----

void GameControl::wallOffDead1() {
  // The avatar's own current position is passed as the collision point, so the reaction happens
  // where it stands. The numbered side is the one that dies.
  with(PD_REF(playerSettings1), [](PlayerSettings& p) { p.setCollision(p.transform().position()); });
  with(side2Ref(), "side-2 avatar", [](PlayerSettings& p) { p.setWinner(); });
}

void GameControl::wallOffDead2() {
  with(PD_REF(playerSettings1), [](PlayerSettings& p) { p.setWinner(); });
  with(side2Ref(), "side-2 avatar", [](PlayerSettings& p) { p.setCollision(p.transform().position()); });
}

void GameControl::openWallsForHammer() {
  // Moves every listed wall to the default layer, so physics rules tied to its previous layer no
  // longer apply to it.
  for (auto& wall : walls) with(wall, "walls[]", [](GameObject& w) { w.layer = Layers::Default; });
}

}  // namespace pd
