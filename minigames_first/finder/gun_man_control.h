#pragma once
// A stand-alone launcher that no game uses: a while after it starts it
// shoots one clone of its `bonus` template out of `spawnPos`.
#include "platform/core/component.h"

namespace pd {

class ParticleSystem;
class Rigidbody;

class gunManControl : public ComponentOf<gunManControl> {
 public:
  float minTime = 1, maxTime = 3;  // s
  float spawnForce = 5;            // impulse along `spawnPos` forward
  Ref<GameObject> bonus;
  Ref<Transform> spawnPos;
  Ref<ParticleSystem> gunPart;
  Ref<GameObject> spawned;
  Ref<Rigidbody> spawnedRb;

  void start() override;
  void registerMethods(MethodTable& m) override;

 private:
  void spawn();
};

}  // namespace pd
