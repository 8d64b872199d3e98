/*
 * Answers the match controller's calls by acting on the objects it holds, and keeps no state of
 * its own. setUp() records one-player mode in the floor, which relies on it for the rest of the
 * round; start() sets the floor and avatars going, and roundDecided() hands the winning side to
 * the same floor.
 */
#include "minigames_second/runner/runner_match.h"

#include "core/avatar/player_settings.h"
#include "core/camera/camera_follow.h"
#include "core/match/game_control.h"
#include "minigames_second/runner/runner_bot_controller.h"
#include "minigames_second/runner/runner_control.h"

namespace pd {

void RunnerMatch::setUp(GameControl& gc, bool onePlayer) {
  // The rig starts over the track, then follows as usual.
  gc.with(PD_FIELD(gc, camControl), [&gc](cameraFollow& c) {
    gc.with(PD_FIELD(gc, camRunnerPos), [&c](Transform& at) { c.transform().setPosition(at.position()); });
  });
  gc.show(PD_FIELD(gc, runnerGame), true);
  gc.inRunner = true;
  gc.with(PD_FIELD(gc, camControl), [](cameraFollow& c) { c.inRunner = true; });
  gc.useTriplet(gc.playerSettingsRunner1, gc.playerSettingsRunner2, gc.playerSettingsRunnerBot);
  gc.show(PD_FIELD(gc, barMain1), false);
  gc.show(PD_FIELD(gc, barMain2), false);
  // The floor reads this flag when it warns of a drop and when it picks the detector and body of
  // side 2, so it is set before play starts.
  if (onePlayer) gc.with(PD_FIELD(gc, runnerControl), [](pd::runnerControl& r) { r.withBot = true; });
  gc.show(PD_FIELD(gc, fighterPowerPanel), false);
}

void RunnerMatch::setUpTutorial(GameControl& gc, bool onePlayer) {
  gc.ownTutorialWithExtra(PD_FIELD(gc, tutorRunnerPanel1), PD_FIELD(gc, tutorRunnerPanel2),
                          PD_FIELD(gc, tutorRunnerPanel1Ekstra), onePlayer);
}

void RunnerMatch::start(GameControl& gc, bool /*onePlayer*/) {
  gc.with(PD_FIELD(gc, runnerControl), [](pd::runnerControl& r) { r.startGame(); });
  // The computer's start is passed as a callback, with BeforeItsAvatar asking for it to run ahead
  // of its avatar's.
  gc.startAvatars(
      &PlayerSettings::startRunner,
      [&gc] { gc.with(PD_FIELD(gc, runnerBotController), [](RunnerBotController& b) { b.startBot(); }); },
      GameControl::BotStart::BeforeItsAvatar);
}

// A runner fell in the water: the floor ends the race for the other side.
void RunnerMatch::roundDecided(GameControl& gc, int winner) {
  gc.with(PD_FIELD(gc, runnerControl), [winner](pd::runnerControl& r) { r.setFinish(winner); });
}

}  // namespace pd
