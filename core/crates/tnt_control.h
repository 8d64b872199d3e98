#pragma once
// A TNT crate (tag "tntBox"): lit by a hit, it blows up 0.3 s later and
// throws everything near it, without breaking or lighting anything.
#include <vector>

#include "platform/anim/legacy_animation.h"
#include "platform/core/component.h"
#include "platform/physics/collider.h"

namespace pd {

class ParticleRepo;
class cameraFollow;

class TntControl : public ComponentOf<TntControl> {
 public:
  float radius = 5;
  float boxPower = 10;     // on crates
  float playerPower = 10;  // on everything else
  Ref<Animation> TntAnim;
  Ref<ParticleRepo> partRepo;
  Ref<cameraFollow> camFollow;
  Vec3 explosionPos{0};
  std::vector<Ref<Collider>> colliders;

  void start() override;
  void registerMethods(MethodTable& m) override;
  void tntCollision();
  void waitTnt();  // the fuse has burnt down

 private:
  void blast();
  bool exploded_ = false;
};

}  // namespace pd
