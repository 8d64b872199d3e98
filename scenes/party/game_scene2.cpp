// "2_GameScene-2": the match controller with the second scene's mini-games.
#include "core/camera/camera_follow.h"
#include "core/match/game_control.h"
#include "frontend/looks/random_skin_set.h"
#include "scenes/camera/follow_targets.h"
#include "scenes/effects/particle_repo_scene.h"
#include "scenes/looks/figure_looks.h"
#include "scenes/party/party_scene_kit.h"
#include "scenes/scene_builders.h"

namespace pd {

void buildGameScene2(Engine& e) {
  PartySceneKit kit(e);
  buildMatchCore(kit);
  buildSecondSceneGames(kit);
  // ---- effect pool and camera follow targets (scenes/effects, scenes/camera) ----
  buildParticleRepo(e, partyScene2Stock());
  followMatchAvatars(*kit.gc->camControl, *kit.gc);
  followMatchAvatars(*kit.gc->camControlRoof, *kit.gc);
  // ---- end effect pool and camera follow targets ----
  // Made after the match controller, so the match's avatars are set up when it starts.
  GameObject* endRoom = kit.gc->EndRoom.get();
  buildLookDresser(e, nullptr, "RandomSkinSet", endRoom ? endRoom->getComponentInChildren<randomSkinSet>(true) : nullptr);
}

}  // namespace pd
