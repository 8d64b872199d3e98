#pragma once
// A boxer's health. Blows take their damage and the keeper reports the
// health to the match; at 0 the report is a knock-out. A menu boxer (no
// match controller) takes no damage.
#include "platform/core/component.h"

namespace pd {

class GameControlBoxing;

class HealthControlBoxing : public ComponentOf<HealthControlBoxing> {
 public:
  float health = 100;
  float healthDamage = 0, healthDamageSuper = 0, healthDamageBomb = 0;
  Ref<GameControlBoxing> gamecontrol;
  int whatPlayer = 1;  // the computer boxer is side 2

  // Kind 0 a normal blow, 1 a super blow; any other kind does nothing.
  void healthReduce(int bonusint);
  void healthBombReduce();
  void healthCheck();

 private:
  void take(float damage);
};

}  // namespace pd
