/*
 * Both steps work through the match controller: setUp puts it and the camera into catcher mode and
 * chooses the avatars, and start hands it their start method.
 */
#include "minigames_first/catcher/catcher_match.h"

#include "core/avatar/player_settings.h"
#include "core/camera/camera_follow.h"
#include "core/match/game_control.h"
#include "minigames_first/catcher/chicken_bot_controller.h"

namespace pd {

void CatcherMatch::setUp(GameControl& gc, bool /*onePlayer*/) {
  gc.show(PD_FIELD(gc, catcherGame), true);
  gc.inCatcher = true;
  gc.with(PD_FIELD(gc, camControl), [](cameraFollow& c) { c.inCatcher = true; });
  gc.useTriplet(gc.playerSettingsChicken1, gc.playerSettingsChicken2, gc.playerSettingsChickenBot);
}

void CatcherMatch::start(GameControl& gc, bool /*onePlayer*/) {
  // The opponent's start travels as a callback, which holds gc by reference.
  gc.startAvatars(&PlayerSettings::startChicken, [&gc] {
    gc.with(PD_FIELD(gc, chickenBotController), [](chickenBotController& b) { b.startBot(); });
  });
}

}  // namespace pd
