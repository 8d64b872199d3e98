#pragma once
// The gloves' and the head's contact sensors. While armed, the first touch
// of another boxer's part (a collider tagged "player1" or "player2" with a
// relay) lands one blow and disarms the sensor. The boxer's own parts are
// never struck: a punching arm brushes its own body and head.
#include "platform/core/component.h"
#include "platform/math/vec.h"
#include "platform/render/particles.h"

namespace pd {

class hitControllerBoxing;
class hitControlBoxing;

class HandControlBoxing : public ComponentOf<HandControlBoxing> {
 public:
  bool inPunch = false;  // armed
  bool inSuper = false;  // the next blow is a super blow
  bool inMenu = false;
  Ref<hitControllerBoxing> hitcontroller;  // own; found among the parents at start
  Ref<hitControlBoxing> hitcontrol;        // the struck part's relay
  Vec3 hitPos{0};

  void start() override;
  void onCollisionStay(const Collision& c) override;
};

class HeadControlBoxing : public ComponentOf<HeadControlBoxing> {
 public:
  bool inPunch = false;  // armed by a head-butt
  bool inSuper = false;
  bool inMenu = false;
  Ref<hitControllerBoxing> hitcontroller;
  Ref<hitControlBoxing> hitcontrol;
  Vec3 hitPos{0};
  Ref<ParticleSystem> fusePart1, fusePart2;

  void start() override;
  void onCollisionStay(const Collision& c) override;
};

}  // namespace pd
