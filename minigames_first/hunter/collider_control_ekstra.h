#pragma once
// On one collider of each hunter avatar: falling into the out-of-field zone
// ("WallOff") empties that side's bar, which loses the round.
#include "platform/core/component.h"

namespace pd {

class GameControl;

class ColliderControlEkstra : public ComponentOf<ColliderControlEkstra> {
 public:
  int whatPlayer = 1;
  Ref<GameControl> gameControl;

  void onTriggerEnter(Collider& other) override;
};

}  // namespace pd
