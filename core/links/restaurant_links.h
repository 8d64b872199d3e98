#pragma once
// What the party avatar asks of the restaurant: the player's order state
// follows every step of a ride and a throw, the computer opponent takes over
// the stick ride and the serving turn, the floor hands out the ready thrown
// items and counts served customers, a thrown item carries its thrower and
// target, and a served customer leaves its list and its conveyor.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/transform.h"
#include "platform/math/vec.h"
#include "platform/physics/rigidbody.h"

namespace pd {

class stickControl;

class AutomatLink : public Component {
 public:
  virtual void burgerOut() = 0;
  virtual void burgerReset() = 0;
  virtual void cleanHandsForDeliver() = 0;
  virtual void handsOff() = 0;
};

class BurgerBotLink : public Component {
 public:
  bool stickControlled = false;
  // The serving turn toward a customer.
  bool isClosePinata = false;
  Ref<Transform> closestPinata;
};

class BurgerFloorLink : public Component {
 public:
  // Ready thrown items per kind, filled by the scene; each derives from
  // ThrownOrderLink.
  std::vector<Ref<stickControl>> fantaControls, cokeControls, burgerControls;
  virtual void reduceCount() = 0;
};

class ThrownOrderLink : public Component {
 public:
  int whatPlayer = 0;          // the thrower's side
  Vec3 forceDirection{0};      // from the hand to the customer
  Ref<Rigidbody> whatHeadRb;   // the head it was thrown at
};

class CustomerLink : public Component {
 public:
  virtual void removeFromCustomerList() = 0;
};

class ConveyorLink : public Component {
 public:
  virtual void bantOff() = 0;
};

class HeadStickLink : public Component {
 public:
  Vec3 forceDirect{0};  // direction of the order that hit
};

}  // namespace pd
