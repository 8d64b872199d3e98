#pragma once
// A puff of dust under a chicken's hop, called by an event of its rush clip.
#include "platform/core/component.h"

namespace pd {

class ParticleSystem;

class chickenJumpControl : public ComponentOf<chickenJumpControl> {
 public:
  Ref<ParticleSystem> jumpPart;

  void jump();
  void registerMethods(MethodTable& m) override { m.add("jump", [this] { jump(); }); }
};

}  // namespace pd
