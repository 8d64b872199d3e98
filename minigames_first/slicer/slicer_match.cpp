/*
 * Maps the match controller's set-up, start and round-counted steps onto the guns, the avatars and
 * the computer opponent.
 */
#include "minigames_first/slicer/slicer_match.h"

#include "core/avatar/player_settings.h"
#include "core/camera/camera_follow.h"
#include "core/match/game_control.h"
#include "minigames_first/slicer/gun_control.h"
#include "minigames_first/slicer/slicer_bot_controller.h"

namespace pd {

void SlicerMatch::setUp(GameControl& gc, bool /*onePlayer*/) {
  gc.show(PD_FIELD(gc, slicerGame), true);
  gc.inSlicer = true;
  gc.with(PD_FIELD(gc, camControl), [](cameraFollow& c) { c.inSlicer = true; });
  gc.useTriplet(gc.playerSettingsSlicer1, gc.playerSettingsSlicer2, gc.playerSettingsSlicerBot);
}

void SlicerMatch::start(GameControl& gc, bool /*onePlayer*/) {
  gc.with(PD_FIELD(gc, gunControl), [](GunControl& g) { g.startGun(); });
  // The bot's start is handed over as a callback, so startAvatars() decides whether and when it
  // runs.
  gc.startAvatars(&PlayerSettings::startSlicer,
                  [&gc] { gc.with(PD_FIELD(gc, slicerBot), [](slicerBotController& b) { b.startBot(); }); });
}

// Stops the guns whoever won the round and whether or not it decided the match.
void SlicerMatch::roundCounted(GameControl& gc, int /*winner*/, bool /*matchWon*/) {
  gc.with(PD_FIELD(gc, gunControl), [](GunControl& g) { g.stopGun(); });
}

}  // namespace pd
