#pragma once
// The hunter field's pickup spawner: from scene load, each of its pickups
// comes once, after a random wait, at a random spot of its list.
#include <vector>

#include "platform/core/component.h"

namespace pd {

class PowerUpSpawn : public ComponentOf<PowerUpSpawn> {
 public:
  float bonusWaitMin = 4, bonusWaitMax = 10;  // s
  float bonusWaitTime = 0;
  std::vector<Ref<Transform>> bonusBornPoses;
  Ref<Transform> bonusPos;
  std::vector<Ref<GameObject>> bonuses;
  Ref<GameObject> randomBonus;

  void start() override;
  void registerMethods(MethodTable& m) override;

 private:
  void nextWait();
  void bonusWait();
};

}  // namespace pd
