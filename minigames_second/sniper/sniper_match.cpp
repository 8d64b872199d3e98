/*
 * Connects the sniper game to the steps of a match: field and camera, tutorial, start of play, end
 * of the round. setUp has to come before start, because it marks the game as one against the
 * computer and puts the computer's gun in side 2's place. The later steps rely on both.
 */
#include "minigames_second/sniper/sniper_match.h"

#include "core/avatar/player_settings.h"
#include "core/match/game_control.h"
#include "minigames_second/sniper/gun_press_control.h"
#include "minigames_second/sniper/sniper_bot_controller.h"
#include "minigames_second/sniper/sniper_control.h"

namespace pd {

void SniperMatch::setUp(GameControl& gc, bool onePlayer) {
  gc.show(PD_FIELD(gc, sniperGame), true);
  gc.inSniper = true;
  gc.useTriplet(gc.playerSettingsSniper1, gc.playerSettingsSniper2, gc.playerSettingsSniperBot);
  gc.useGameCamera();
  gc.turnLabels();
  if (onePlayer) {
    // startGame reads this flag when play begins, so it is set here, ahead of start.
    gc.with(PD_FIELD(gc, sniperControl), [](pd::sniperControl& s) { s.withBot = true; });
    // Side 2's gun is the computer's.
    gc.gunPressControl2 = gc.gunPressControlBot.get();
    // Side 2's follow target gives way to the computer's, in line with the gun swapped above.
    gc.show(PD_FIELD(gc, sniperTargetFollow2), false);
    gc.show(PD_FIELD(gc, sniperTargetFollowBot), true);
  }
  gc.show(PD_FIELD(gc, fighterPowerPanel), false);
}

void SniperMatch::setUpTutorial(GameControl& gc, bool onePlayer) {
  gc.ownTutorialWithExtra(PD_FIELD(gc, tutorSniperPanel1), PD_FIELD(gc, tutorSniperPanel2),
                          PD_FIELD(gc, tutorSniperPanel1Ekstra), onePlayer);
}

void SniperMatch::start(GameControl& gc, bool onePlayer) {
  gc.show(PD_FIELD(gc, sniperBulletPanel), true);
  gc.with(PD_FIELD(gc, sniperControl), [](pd::sniperControl& s) { s.startGame(); });
  gc.with(PD_FIELD(gc, gunPressControl1), [](gunPressControl& g) { g.isStarted = true; });
  // In both branches a second gun is started besides gun 1; against the computer its controller is
  // started as well, just before the gun.
  if (onePlayer) {
    gc.with(PD_FIELD(gc, sniperBotController), [](SniperBotController& b) { b.startBot(); });
    gc.with(PD_FIELD(gc, gunPressControlBot), [](gunPressControl& g) { g.isStarted = true; });
  } else {
    gc.with(PD_FIELD(gc, gunPressControl2), [](gunPressControl& g) { g.isStarted = true; });
  }
}

// A winner other than 1 means side 2. Since setUp put the computer's gun into gunPressControl2,
// its win or loss reaches the right gun here without a separate case.
void SniperMatch::roundDecided(GameControl& gc, int winner) {
  const Ref<gunPressControl>& won = winner == 1 ? gc.gunPressControl1 : gc.gunPressControl2;
  const Ref<gunPressControl>& lost = winner == 1 ? gc.gunPressControl2 : gc.gunPressControl1;
  gc.with(won, winner == 1 ? "gunPressControl1" : "gunPressControl2", [](gunPressControl& g) { g.setWinner(); });
  gc.with(lost, winner == 1 ? "gunPressControl2" : "gunPressControl1", [](gunPressControl& g) { g.setLoser(); });
}

}  // namespace pd
