#pragma once
// The sniper's band zone, a trigger tagged "Barrel" over a band: boxes that
// enter it closed ride towards `whatDirect`, and riders tagged "Pinata" are
// listed while inside. The return zone sends any box that enters it back
// into its pool.
#include <vector>

#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace pd {

class Rigidbody;

class sniperBandControl : public ComponentOf<sniperBandControl> {
 public:
  int whatDirect = 1;  // -1 world left, +1 world right
  std::vector<Ref<Rigidbody>> bandRbs;
  Vec3 forceDirect{0};
  float bandSpeed = 0;

  void start() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;
};

class EkstraBoxDelaySpawn : public ComponentOf<EkstraBoxDelaySpawn> {
 public:
  void onTriggerEnter(Collider& other) override;
};

}  // namespace pd
