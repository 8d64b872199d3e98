#pragma once
// The catcher's computer opponent, on its avatar's root. Every 0.3 s while
// its hands are empty it picks the nearest chicken still free and walks its
// jointed body there (the shared body steering); the avatar picks the chicken
// up by bumping into it, and the opponent then walks to `doorTarget`, in
// front of door 2, through the door's zone. After the throw it picks the
// next chicken at once.
#include <vector>

#include "core/links/catcher_links.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/math/quat.h"

namespace pd {

class APRController;
class ConfigurableJoint;
class Rigidbody;

class chickenBotController : public ComponentOf<chickenBotController, ChickenBotLink> {
 public:
  bool isStarted = false;
  Ref<APRController> aprController;
  float moveSpeed = 5;    // m/s
  float turnSpeed = 6;    // per second
  float moveLerp = 0.2f;  // share of the velocity gap closed per frame, 0..1
  Ref<ConfigurableJoint> rootJoint;
  Ref<Rigidbody> rootRigid;
  Ref<Transform> rootTransform;
  Ref<Transform> whatTarget;     // where it walks
  Ref<Transform> doorTarget;     // in front of door 2
  Ref<Transform> chickenTarget;  // the chicken chosen last
  Vec3 forceVector{0};           // flat aim from the root to the target
  Quat targetRot{1, 0, 0, 0};
  std::vector<Ref<Transform>> chickens;  // the field's free chickens
  RoutineHandle targetCor;
  bool inHand = false;

  void startBot();
  void chickenOnHand(Transform* whatChicken) override;
  // Any pick-up, by anyone: the chicken is no longer to be had.
  void checkChicken(Transform* whatChicken);
  void chickenOffHand() override;
  void update() override;

 private:
  Routine targetLoop();
  Transform* nearestChicken() const;
};

}  // namespace pd
