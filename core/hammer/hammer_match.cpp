/*
 * Switches the match controller to the hammer field, then starts its avatars. The field, flags and
 * avatar triplet are chosen in setUp, before play begins.
 */
#include "core/hammer/hammer_match.h"

#include "core/avatar/player_settings.h"
#include "core/camera/camera_follow.h"
#include "core/hammer/bot_controller.h"
#include "core/match/game_control.h"

namespace pd {

void HammerMatch::setUp(GameControl& gc, bool /*onePlayer*/) {
  gc.show(PD_FIELD(gc, hammerGame), true);
  gc.inHammer = true;
  gc.with(PD_FIELD(gc, camControl), [](cameraFollow& c) { c.inHammer = true; });
  gc.useTriplet(gc.playerSettingsHammer1, gc.playerSettingsHammer2, gc.playerSettingsHammerBot);
  gc.noBarLayout();
}

void HammerMatch::start(GameControl& gc, bool /*onePlayer*/) {
  // The computer opponent's start is handed over as a callback, leaving startAvatars to decide
  // about running it.
  gc.startAvatars(&PlayerSettings::startHammer,
                  [&gc] { gc.with(PD_FIELD(gc, hammerBot), [](BotController& b) { b.startBot(); }); });
}

}  // namespace pd
