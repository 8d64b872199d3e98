/*
 * Plugs the car drop into the match controller: setUp prepares the field and cars, start sets them
 * going, and roundDecided stops the cars that drive themselves. PD_FIELD supplies both the
 * reference and its name, filling two parameters of the shared car steps.
 */
#include "minigames_first/cars/drop_match.h"

#include "core/avatar/player_settings.h"
#include "core/camera/camera_follow.h"
#include "core/match/game_control.h"
#include "minigames_first/cars/car_match_steps.h"
#include "minigames_first/cars/soccer_bot_controller.h"

namespace pd {

void DropMatch::setUp(GameControl& gc, bool onePlayer) {
  gc.show(PD_FIELD(gc, dropGame), true);
  gc.inDrop = true;
  gc.with(PD_FIELD(gc, camControl), [](cameraFollow& c) { c.indrop = true; });
  gc.useTriplet(gc.playerSettingsDrop1, gc.playerSettingsDrop2, gc.playerSettingsDropBot);
  gc.noBarLayout();
  if (onePlayer) wireComputerCar(gc, PD_FIELD(gc, playerSettingsPoliceDrop), PD_FIELD(gc, DropBot));
}

void DropMatch::start(GameControl& gc, bool /*onePlayer*/) {
  gc.startAvatars(&PlayerSettings::startDrop,
                  [&gc] { gc.with(PD_FIELD(gc, DropBot), [](soccerBotController& b) { b.startBot(); }); });
  // The police car is not part of the avatars' start, so it is started separately, in both modes.
  gc.with(PD_FIELD(gc, playerSettingsPoliceDrop), [](PlayerSettings& p) { p.startDrop(); });
}

void DropMatch::roundDecided(GameControl& gc, int /*winner*/) {
  stopCars(gc, PD_FIELD(gc, playerSettingsPoliceDrop), PD_FIELD(gc, DropBot));
}

}  // namespace pd
