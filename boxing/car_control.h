#pragma once
// Background cars: every `spawnTime` seconds a random car template is
// cloned at a random place; each clone is gone 6 s later. It runs as long
// as the scene lives.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/math/vec.h"

namespace pd {

class carControlBoxing : public ComponentOf<carControlBoxing> {
 public:
  std::vector<Ref<GameObject>> cars;      // templates
  std::vector<Ref<Transform>> spawnPoses;  // places
  float spawnTime = 3;                     // s, scaled, between cars
  Ref<Transform> spawnPos;
  Ref<GameObject> spawnedCar;
  RoutineHandle spawnCor;

  void start() override;

  static constexpr float kCarLife = 6;  // s after its clone

 private:
  Routine spawnCars();
};

}  // namespace pd
