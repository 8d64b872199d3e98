#pragma once
// A bomb from the effect pools: it flies in like a fruit, and either touches
// an avatar (that side's bar changes by the bomb's amount, the avatar is
// knocked down) or burns its fuse down; either way it explodes and goes back
// to its pool, once per launch.
#include "minigames_first/slicer/launched_body.h"

namespace pd {

class SphereCollider;
class PlayerSettings;
class bombPart;

class BombControl : public ComponentOf<BombControl, LaunchedBody> {
 public:
  float bombTime = 3;     // fuse from each activation, seconds
  float sliceFill = -15;  // added to the bar of the side it touches
  Ref<SphereCollider> col;
  Ref<PlayerSettings> playerSettings;  // the avatar hit last
  Vec3 hitPos{0};
  Ref<pd::bombPart> bombPart;  // the explosion taken from the pools

  void onEnable() override;
  void registerMethods(MethodTable& m) override;
  void explodeBomb();

 protected:
  Collider* flightCollider() const override;
  void landed() override;
  void touched(const Collision& c) override;

 private:
  // Launched and not yet exploded: a bomb touching several colliders of an
  // avatar in one step, or exploding twice, acts once.
  bool armed_ = false;
};

}  // namespace pd
