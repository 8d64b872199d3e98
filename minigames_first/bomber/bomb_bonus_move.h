#pragma once
// A bomber pickup: it walks straight on over the field and turns about at
// the walls until a shell takes it. Its kind is its object's name.
#include "platform/core/component.h"

namespace pd {

class Rigidbody;
class bomberControl;

class bombBonusMove : public ComponentOf<bombBonusMove> {
 public:
  float moveSpeed = 1;
  Ref<Rigidbody> rb;
  bool inCollision = false;
  Ref<pd::bomberControl> bomberControl;

  void update() override;
  void onTriggerEnter(Collider& other) override;
  void registerMethods(MethodTable& m) override;
  void takeBonus();
};

}  // namespace pd
