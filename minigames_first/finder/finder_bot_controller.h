#pragma once
// The finder's computer opponent, on its avatar's root (side 2). Every
// 0.3 s while its hands are empty it picks the nearest of its own free
// shapes and walks its jointed body there; the avatar picks the shape up by
// bumping into it, and the opponent then walks to the spot in front of the
// slot of that kind. After a delivery it keeps walking there for a short
// pause before it chooses again; knocked down it stops choosing until its
// avatar stands up.
#include <vector>

#include "core/links/finder_links.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/math/quat.h"

namespace pd {

class APRController;
class ConfigurableJoint;
class Rigidbody;
class shapeMove;

class finderBotController : public ComponentOf<finderBotController, FinderBotLink> {
 public:
  bool isStarted = false;
  Ref<APRController> aprController;
  float turnSpeed = 6;    // per second
  float moveLerp = 0.2f;  // share of the velocity gap closed per frame, 0..1
  Ref<ConfigurableJoint> rootJoint;
  Ref<Rigidbody> rootRigid;
  Ref<Transform> rootTransform;
  Ref<Transform> whatTarget;  // where it walks
  Ref<Transform> shapeTarget; // the shape chosen last
  // In front of side 2's cube, triangle, star and cylinder slots.
  Ref<Transform> targetCube, targetTria, targetStar, targetCircle;
  Ref<pd::shapeMove> shapeMove;  // the carried shape
  float minWaitTime = 0.5f, maxWaitTime = 1.5f;  // s, the pause after a delivery
  float waitTime = 0;
  Vec3 forceVector{0};
  Quat targetRot{1, 0, 0, 0};
  std::vector<Ref<Transform>> shapes;  // side 2's free shapes
  RoutineHandle targetCor;
  bool inHand = false;

  void startBot();
  void shapeOnHand(Transform* whatShape) override;
  // Any pick-up of a shape: it is no longer to be had.
  void checkShape(Transform* whatShape);
  void shapeOffHand() override;
  void shapeFree(Transform* whatShape) override;
  void bombRagdoll() override;
  void awakeRagdoll() override;
  void update() override;
  void registerMethods(MethodTable& m) override;

 private:
  Routine targetLoop();
  void startLoop();
  Transform* nearestShape() const;
};

}  // namespace pd
