#pragma once
// Sits on the bonus's wings: their flap clip raises "flyForce" on every
// beat, which pushes the bonus on.
#include "platform/core/component.h"

namespace pd {

class fighterBonusControl;

class wingAnimControl : public ComponentOf<wingAnimControl> {
 public:
  Ref<fighterBonusControl> bonusControl;

  void registerMethods(MethodTable& m) override;
  void flyForce();
};

}  // namespace pd
