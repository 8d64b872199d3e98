#pragma once
// The shooter avatars' guns and their shots: three gun models on each gun
// arm (the round shows one), the muzzle flashes, shot sounds and recoil, and
// the pooled bullets and rockets.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace pd {

class Engine;
class Transform;
class PlayerSettings;
class RocketControl;

// The three inactive gun models (first gun, second gun, rocket launcher) put
// on `hub`'s arm, with the flashes, sounds and recoil the avatar fires with.
std::vector<Ref<GameObject>> dressGunArm(Engine& e, PlayerSettings& hub);

// Hands the field's shots to the scene's effect pool when the scene starts
// (the pool is built after the fields), and the pool to the avatars.
class ShotStock : public ComponentOf<ShotStock> {
 public:
  std::vector<Ref<RocketControl>> rockets, bullets, bullets2;
  std::vector<Ref<PlayerSettings>> shooters;

  void start() override;
};

// `perKind` idle shots of each kind under `root`, listed in a new ShotStock.
ShotStock* buildShots(Engine& e, Transform& root, int perKind);

}  // namespace pd
