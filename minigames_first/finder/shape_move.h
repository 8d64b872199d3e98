#pragma once
// A finder shape: it roams the field on the shared wander-and-flee machine
// and only its own side's avatar can pick it up. Carried, it rides in the
// hands until a slot of its kind takes it; knocked out of the hands it flies
// free, can be picked up again a second later and walks again once it has
// nearly stopped.
#include "core/links/finder_links.h"
#include "minigames_first/roaming/nearby_players.h"
#include "minigames_first/roaming/roaming_mover.h"
#include "platform/core/component.h"

namespace pd {

class Animation;
class finderBotController;
class shapeMove;

// The shape's nearby-players zone.
class shapeRunDetect : public ComponentOf<shapeRunDetect, NearbyPlayers> {
 public:
  Ref<pd::shapeMove> shapeMove;

 protected:
  void listChanged() override;
};

class shapeMove : public ComponentOf<shapeMove, RoamingMover<ShapeMoverLink>> {
 public:
  int whatBase = 1;   // side: 1 blue, 2 red
  int whatShape = 1;  // 1 cube, 2 triangle, 3 star, 4 cylinder
  // Its default clip on a pick-up, "shapeIdleAnim" on a delivery or a drop.
  Ref<Animation> shapeAnim;
  Ref<Collider> boxCol;  // on while carried and after a delivery
  Ref<GameObject> trailGame;
  bool inFreeForce = false;
  // Placed in its slot: it stays `inHand` but is no longer carried.
  bool delivered = false;
  Ref<pd::finderBotController> finderBotController;

  void start() override;
  void update() override;
  void fixedUpdate() override;
  void registerMethods(MethodTable& m) override;
  void onCollisionEnter(const Collision& c) override;
  void shapeFit() override;
  void shapeFree() override;
  // Carried right now: picked up and not yet placed.
  bool carried() const { return inHand && !delivered && !inFreeForce; }

 private:
  void pickUp(PlayerSettings& avatar);
  void waitForHand();
  void resetShape();
  void idleClip();
  // Physics steps seen since the knock; the speed test waits for one.
  int freeSteps_ = 0;
};

}  // namespace pd
