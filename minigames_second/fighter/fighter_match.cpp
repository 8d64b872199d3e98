/*
 * Passes the match controller's steps on to the fighter's referee, capsules and computer opponent.
 * setUp must come before start, since it sets the withBot flag that the referee's startGame reads
 * to choose who plays side 2.
 */
#include "minigames_second/fighter/fighter_match.h"

#include "core/avatar/player_settings.h"
#include "core/camera/camera_follow.h"
#include "core/match/game_control.h"
#include "minigames_second/fighter/fighter_bot_controller.h"
#include "minigames_second/fighter/fighter_control.h"
#include "minigames_second/fighter/figth_capsule_control.h"

namespace pd {

void FighterMatch::setUp(GameControl& gc, bool onePlayer) {
  gc.show(PD_FIELD(gc, fighterGame), true);
  gc.inFighter = true;
  gc.useTriplet(gc.playerSettingsFighter1, gc.playerSettingsFighter2, gc.playerSettingsFighterBot);
  gc.show(PD_FIELD(gc, barMain1), false);
  gc.show(PD_FIELD(gc, barMain2), false);
  gc.useGameCamera();
  gc.startPowerCheck1();
  gc.startPowerCheck2();
  gc.turnLabels();
  if (onePlayer) gc.with(PD_FIELD(gc, fighterControl), [](pd::fighterControl& f) { f.withBot = true; });
}

void FighterMatch::setUpTutorial(GameControl& gc, bool onePlayer) {
  gc.ownTutorialWithExtra(PD_FIELD(gc, tutorFighterPanel1), PD_FIELD(gc, tutorFighterPanel2),
                          PD_FIELD(gc, tutorFighterPanel1Ekstra), onePlayer);
}

void FighterMatch::start(GameControl& gc, bool onePlayer) {
  gc.show(PD_FIELD(gc, fighterPowerPanel), true);
  // The referee goes first: startGame puts the computer's capsule on side 2 and sticks it to its
  // wall, and a bot press does nothing on a capsule that is not stuck.
  gc.with(PD_FIELD(gc, fighterControl), [](pd::fighterControl& f) { f.startGame(); });
  if (!onePlayer) return;
  // This flag lets player 1's capsule answer to its second key as well as its own.
  gc.with(PD_FIELD(gc, fightCapsuleControl1), [](figthCapsuleControl& c) { c.withBot = true; });
  gc.with(PD_FIELD(gc, fighterBotController), [](FighterBotController& b) { b.startBot(); });
}

// The last life is lost: the referee closes the bonus.
void FighterMatch::roundDecided(GameControl& gc, int /*winner*/) {
  gc.with(PD_FIELD(gc, fighterControl), [](pd::fighterControl& f) { f.closeBonusForOver(); });
}

// The wall reset is called at once, while the capsules follow two seconds later through the
// referee's delayed call. The second call stands outside the inner one, so it does not depend on
// the wall reference.
void FighterMatch::nextBout(GameControl& gc) {
  gc.with(PD_FIELD(gc, fighterControl), [&gc](pd::fighterControl& f) {
    gc.with(f.wallColorControl, "fighterControl.wallColorControl", [](wallColorControl& w) { w.resetBack(); });
    f.resetPosForNextFight();
  });
}

}  // namespace pd
