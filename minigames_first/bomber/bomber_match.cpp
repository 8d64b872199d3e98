/*
 * Switches the shared match controller into the bomber game. Scene set-up shows the field and
 * clock panel, picks the avatar set and tells the bomb who side 2 is; the start of play then
 * releases the clock, starts the avatars and settles who drives each tank.
 */
#include "minigames_first/bomber/bomber_match.h"

#include "core/avatar/player_settings.h"
#include "core/camera/camera_follow.h"
#include "core/match/game_control.h"
#include "minigames_first/bomber/bomber_control.h"
#include "minigames_first/bomber/roof_bomb.h"
#include "minigames_first/bomber/tank_control.h"

namespace pd {

void BomberMatch::setUp(GameControl& gc, bool onePlayer) {
  gc.show(PD_FIELD(gc, bomberGame), true);
  gc.inBomber = true;
  gc.show(PD_FIELD(gc, bombTimePanel), true);
  gc.with(PD_FIELD(gc, camControl), [](cameraFollow& c) { c.inBomber = true; });
  gc.useTriplet(gc.playerSettingsBomber1, gc.playerSettingsBomber2, gc.playerSettingsBomberBot);
  gc.noBarLayout();
  // The bomb reads this flag when side 2 is wrecked, to choose the computer's rocket, tank and
  // avatar over player 2's.
  if (onePlayer) gc.with(PD_FIELD(gc, roofBomb), [](pd::roofBomb& b) { b.inBot = true; });
}

void BomberMatch::setUpTutorial(GameControl& gc, bool onePlayer) {
  gc.ownTutorialPair(PD_FIELD(gc, tutorBombPanel1), PD_FIELD(gc, tutorBombPanel2), PD_FIELD(gc, tutorPanelForBomber1p),
                     onePlayer);
}

// Side 2's tank is the computer's in one-player mode and player 2's
// otherwise; player 1's tank answers the second key set against the computer.
void BomberMatch::start(GameControl& gc, bool onePlayer) {
  gc.with(PD_FIELD(gc, bomberControl), [](pd::bomberControl& b) { b.startTime(); });
  gc.with(PD_FIELD(gc, playerSettings1), [](PlayerSettings& p) { p.startBomber(); });
  if (onePlayer) {
    gc.with(PD_FIELD(gc, playerSettingsBomber1), [&gc](PlayerSettings& p) {
      // Here inBot means the opponent is the computer; isBot, set below, means the tank itself is.
      gc.with(p.tankControl, "playerSettingsBomber1.tankControl", [](tankControl& t) { t.inBot = true; });
    });
    gc.with(PD_FIELD(gc, botTankControl), [](tankControl& t) {
      // isBot turns off the keys and turns on the aiming in the tank's updates; startBot then
      // swaps in its own gun parts and begins its fire loop.
      t.isBot = true;
      t.startBot();
    });
    gc.with(PD_FIELD(gc, botPlayerSettings), [](PlayerSettings& p) { p.startBomber(); });
  } else {
    gc.with(PD_FIELD(gc, botTankControl), [](tankControl& t) { t.isBot = false; });
    gc.with(PD_FIELD(gc, playerSettings2), [](PlayerSettings& p) { p.startBomber(); });
  }
}

}  // namespace pd
