/*
 * Connects the hunter round to the shared match controller at three moments. setUp fills the bars,
 * shows the field and picks the avatars; start sets the avatars going and hands over a callback
 * that starts the computer opponent; roundDecided silences the losing bow and ends the spawner.
 */
#include "minigames_first/hunter/hunter_match.h"

#include "core/avatar/player_settings.h"
#include "core/camera/camera_follow.h"
#include "core/match/game_control.h"
#include "minigames_first/finder/shape_bonus_control.h"
#include "minigames_first/hunter/arbalet_control.h"
#include "minigames_first/hunter/hunter_bot_controller.h"
#include "minigames_first/hunter/pin_spawn_control.h"

namespace pd {

void HunterMatch::setUp(GameControl& gc, bool onePlayer) {
  // The bars count down from full, before anything else.
  gc.setUpHunterBars();
  gc.show(PD_FIELD(gc, hunterGame), true);
  gc.inHunter = true;
  gc.with(PD_FIELD(gc, camControl), [](cameraFollow& c) { c.inHunter = true; });
  gc.useTriplet(gc.playerSettingsHunter1, gc.playerSettingsHunter2, gc.playerSettingsHunterBot);
  // A side-2 touch feeds the avatar that plays: the computer's in one mode.
  if (GameObject* field = gc.hunterGame.get())
    for (ShapeBonusControl* b : field->getComponentsInChildren<ShapeBonusControl>(true)) b->inBot = onePlayer;
}

void HunterMatch::start(GameControl& gc, bool /*onePlayer*/) {
  gc.startAvatars(&PlayerSettings::startHunter,
                  [&gc] { gc.with(PD_FIELD(gc, hunterBot), [](hunterBotController& b) { b.startBot(); }); });
}

void HunterMatch::roundDecided(GameControl& gc, int winner) {
  // This leaves the bow's isStarted as it was. If the bow was firing, a later startArbalet sees it
  // still set and launches no new spawn routine.
  auto stop = [](arbaletControl& a) { a.stopAllRoutines(); };
  // The winner names the bow that keeps firing: winner 2 stops side 1's, otherwise side 2's, which
  // is the bot's when inBot is set.
  if (winner == 2)
    gc.with(PD_FIELD(gc, arbalet1), stop);
  else if (gc.inBot)
    gc.with(PD_FIELD(gc, arbaletBot), stop);
  else
    gc.with(PD_FIELD(gc, arbalet2), stop);
  gc.with(PD_FIELD(gc, pinSpawnControl), [](PinSpawnControl& s) { s.stopSpawn(); });
}

}  // namespace pd
