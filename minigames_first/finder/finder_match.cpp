/*
 * Prepares the finder's scene objects through the match controller and later sets the avatars
 * going. setUp has to come first, because it tells the field controller and the bomb shapes
 * whether side 2 is the computer, and play then relies on that.
 */
#include "minigames_first/finder/finder_match.h"

#include "core/avatar/player_settings.h"
#include "core/camera/camera_follow.h"
#include "core/match/game_control.h"
#include "minigames_first/finder/bomb_shape_control.h"
#include "minigames_first/finder/finder_bot_controller.h"
#include "minigames_first/finder/finder_control.h"
#include "platform/diag/log.h"

namespace pd {

void FinderMatch::setUp(GameControl& gc, bool onePlayer) {
  gc.show(PD_FIELD(gc, finderGame), true);
  gc.inFinder = true;
  gc.with(PD_FIELD(gc, camControl), [](cameraFollow& c) { c.inFinder = true; });
  gc.useTriplet(gc.playerSettingsFinder1, gc.playerSettingsFinder2, gc.playerSettingsFinderBot);
  // What follows concerns only a game against the computer; with two players the inBot flags keep
  // their values.
  if (!onePlayer) return;
  // Without one the avatar's calls to it are skipped; said here, once.
  if (PlayerSettings* bot = gc.playerSettingsFinderBot.get(); bot && !bot->finderBotController)
    log::warning("finder", "the computer's avatar '" + bot->name() + "' has no finderBotController");
  // Passes the mode on to the three field pickups as well, so they need no call here.
  gc.with(PD_FIELD(gc, finderControl), [](pd::finderControl& f) { f.setBot(); });
  for (auto& shape : gc.bombShapes) gc.with(shape, "bombShapes[]", [](bombShapeControl& b) { b.inBot = true; });
}

void FinderMatch::start(GameControl& gc, bool /*onePlayer*/) {
  // startBot is handed over as a callback with the order BeforeItsAvatar. Until it has run, the
  // opponent's update does not move the body.
  gc.startAvatars(
      &PlayerSettings::startFinder,
      [&gc] { gc.with(PD_FIELD(gc, finderBotController), [](pd::finderBotController& b) { b.startBot(); }); },
      GameControl::BotStart::BeforeItsAvatar);
}

}  // namespace pd
