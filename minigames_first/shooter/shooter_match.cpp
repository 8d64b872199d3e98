/*
 * Sets up and starts the roof shooter by calling the match controller's shared helpers with the
 * shooter's own fields. The class adds no state; what it changes lives in the GameControl passed
 * to each call.
 */
#include "minigames_first/shooter/shooter_match.h"

#include "core/avatar/player_settings.h"
#include "core/camera/camera_follow.h"
#include "core/match/game_control.h"
#include "minigames_first/shooter/shooter_bot_controller.h"

namespace pd {

void ShooterMatch::setUp(GameControl& gc, bool onePlayer) {
  gc.show(PD_FIELD(gc, shooterGame), true);
  gc.inShooter = true;
  gc.useTriplet(gc.playerSettingsShooter1, gc.playerSettingsShooter2, gc.playerSettingsShooterBot);
  gc.noBarLayout();
  gc.useGameCamera();
  gc.with(PD_FIELD(gc, camControl), [](cameraFollow& c) { c.inShooter = true; });
  gc.turnLabels();
  // Against the computer, the first avatar's opponent becomes its otherBot instead of the second
  // player's avatar.
  if (onePlayer) gc.with(PD_FIELD(gc, playerSettings1), [](PlayerSettings& p) { p.otherPlayer = p.otherBot.get(); });
}

void ShooterMatch::setUpTutorial(GameControl& gc, bool onePlayer) {
  gc.ownTutorialPair(PD_FIELD(gc, tutorShooterPanel1), PD_FIELD(gc, tutorShooterPanel2),
                     PD_FIELD(gc, tutorPanelForShooter1p), onePlayer);
}

void ShooterMatch::start(GameControl& gc, bool /*onePlayer*/) {
  // The bot's start is passed as a callback, with the request that it run before the bot's avatar
  // starts.
  gc.startAvatars(
      &PlayerSettings::startShooter,
      [&gc] { gc.with(PD_FIELD(gc, shooterBotController), [](ShooterBotController& b) { b.startBot(); }); },
      GameControl::BotStart::BeforeItsAvatar);
}

}  // namespace pd
