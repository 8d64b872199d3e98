/*
 * Hands one camera rig the body roots of the avatars held by the match controller, game by game,
 * through setFollowTargets. The hubs are read at the moment of the call and nothing here watches
 * them afterwards, so it has to run once the games have stored their avatars, and again for
 * another rig or after an avatar is replaced.
 */
#include "scenes/camera/follow_targets.h"

#include "core/avatar/player_settings.h"
#include "core/camera/camera_follow.h"
#include "core/match/game_control.h"
#include "scenes/camera/camera_rigs.h"

namespace pd {

void followMatchAvatars(cameraFollow& rig, const GameControl& gc) {
  // An empty hub yields a null target instead of being dereferenced, so a missing computer avatar
  // leaves the two players' targets intact.
  auto root = [](const Ref<PlayerSettings>& p) { return p ? p->rootTransform.get() : nullptr; };
  auto follow = [&](FollowGame g, const Ref<PlayerSettings>& a, const Ref<PlayerSettings>& b,
                    const Ref<PlayerSettings>& bot) { setFollowTargets(rig, g, root(a), root(b), root(bot)); };
  follow(FollowGame::Hammer, gc.playerSettingsHammer1, gc.playerSettingsHammer2, gc.playerSettingsHammerBot);
  follow(FollowGame::Slicer, gc.playerSettingsSlicer1, gc.playerSettingsSlicer2, gc.playerSettingsSlicerBot);
  follow(FollowGame::Hunter, gc.playerSettingsHunter1, gc.playerSettingsHunter2, gc.playerSettingsHunterBot);
  follow(FollowGame::Soccer, gc.playerSettingsSoccer1, gc.playerSettingsSoccer2, gc.playerSettingsSoccerBot);
  // Catcher takes its avatars from the fields named Chicken.
  follow(FollowGame::Catcher, gc.playerSettingsChicken1, gc.playerSettingsChicken2, gc.playerSettingsChickenBot);
  follow(FollowGame::Bomber, gc.playerSettingsBomber1, gc.playerSettingsBomber2, gc.playerSettingsBomberBot);
  follow(FollowGame::Shooter, gc.playerSettingsShooter1, gc.playerSettingsShooter2, gc.playerSettingsShooterBot);
  follow(FollowGame::Finder, gc.playerSettingsFinder1, gc.playerSettingsFinder2, gc.playerSettingsFinderBot);
  follow(FollowGame::Burger, gc.playerSettingsBurger1, gc.playerSettingsBurger2, gc.playerSettingsBurgerBot);
  follow(FollowGame::Runner, gc.playerSettingsRunner1, gc.playerSettingsRunner2, gc.playerSettingsRunnerBot);
  follow(FollowGame::Drop, gc.playerSettingsDrop1, gc.playerSettingsDrop2, gc.playerSettingsDropBot);
}

}  // namespace pd
