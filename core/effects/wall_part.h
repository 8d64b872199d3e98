#pragma once
// A pooled wall splash driven by a clip: the clip's closing event gives it back.
#include "platform/anim/legacy_animation.h"
#include "platform/core/component.h"

namespace pd {

class ParticleRepo;

class wallPart : public ComponentOf<wallPart> {
 public:
  Ref<ParticleRepo> partRepo;
  Ref<Animation> wallAnim;

  void playAnimation();
  void finishAnimation();  // the clip's end event
  void registerMethods(MethodTable& m) override;
};

}  // namespace pd
