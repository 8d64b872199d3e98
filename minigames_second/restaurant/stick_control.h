#pragma once
// A thrown restaurant order. It counts only on the head it was thrown at:
// there it fells the customer, scores for the thrower, and goes back to its
// pool two seconds later. A miss flies on and stays where it lands.
#include "core/links/restaurant_links.h"
#include "platform/core/component.h"

namespace pd {

class GameControl;
class burgerControl;
class headStickControl;

class stickControl : public ComponentOf<stickControl, ThrownOrderLink> {
 public:
  Ref<pd::burgerControl> burgerControl;
  float burgerPoint = 34;
  Ref<Transform> repoParent;
  bool sticked = false;
  Ref<Rigidbody> rb;
  Ref<pd::headStickControl> headStickControl;
  int whatOrder = 1;
  Ref<GameControl> gameControl;

  void onTriggerEnter(Collider& other) override;
  void registerMethods(MethodTable& t) override;
  void sendToRepo();
};

}  // namespace pd
