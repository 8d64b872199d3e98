/*
 * Puts the match controller and the camera into soccer mode at set-up, then starts and stops the
 * cars through the controller's own fields. The computer's car is wired in setUp, before start can
 * set it going.
 */
#include "minigames_first/cars/soccer_match.h"

#include "core/avatar/player_settings.h"
#include "core/camera/camera_follow.h"
#include "core/match/game_control.h"
#include "minigames_first/cars/car_match_steps.h"
#include "minigames_first/cars/soccer_bot_controller.h"

namespace pd {

void SoccerMatch::setUp(GameControl& gc, bool onePlayer) {
  gc.show(PD_FIELD(gc, soccerGame), true);
  gc.inSoccer = true;
  gc.with(PD_FIELD(gc, camControl), [](cameraFollow& c) { c.inSoccer = true; });
  gc.useTriplet(gc.playerSettingsSoccer1, gc.playerSettingsSoccer2, gc.playerSettingsSoccerBot);
  gc.noBarLayout();
  if (onePlayer) wireComputerCar(gc, PD_FIELD(gc, playerSettingsPolice), PD_FIELD(gc, soccerBot));
}

void SoccerMatch::start(GameControl& gc, bool /*onePlayer*/) {
  // The computer's car starts from a callback that startAvatars receives. It holds gc by
  // reference, so gc must outlive it.
  gc.startAvatars(&PlayerSettings::startSoccer,
                  [&gc] { gc.with(PD_FIELD(gc, soccerBot), [](soccerBotController& b) { b.startBot(); }); });
  gc.with(PD_FIELD(gc, playerSettingsPolice), [](PlayerSettings& p) { p.startSoccer(); });
}

void SoccerMatch::roundDecided(GameControl& gc, int /*winner*/) {
  // The winner plays no part: both cars stop whoever scored.
  stopCars(gc, PD_FIELD(gc, playerSettingsPolice), PD_FIELD(gc, soccerBot));
}

}  // namespace pd
