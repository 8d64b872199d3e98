#pragma once
// The restaurant's computer opponent. It chooses only where to walk: to the
// automat or stick of the kind customers wait for (burger first), then to an
// approach pose of the area of the nearest waiting customer of the kind it
// holds, or to the nearest trash when none waits. The order areas and its
// avatar do the filling and throwing, as for a person.
#include <array>
#include <vector>

#include "core/avatar/body_steering.h"
#include "core/links/restaurant_links.h"
#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace pd {

class APRController;
class ConfigurableJoint;
class PlayerSettings;
class Rigidbody;
class burgerControl;
class customerControl;

class BurgerBotController : public ComponentOf<BurgerBotController, BurgerBotLink> {
 public:
  bool isStarted = false;
  Ref<pd::burgerControl> burgerControl;
  Ref<APRController> aprController;
  Ref<PlayerSettings> playerSettings;
  RoutineHandle checkOrderCor, checkFantaAreaCor, checkCokeAreaCor, checkBurgerAreaCor;
  bool isOrderHand = false, inOrderMove = false;
  std::vector<Ref<Transform>> trashPoses;
  Ref<Transform> fantaAutomatPos, cokeAutomatPos, burgerAutomatPos;
  Ref<Transform> whatTarget;
  float checkTime = 0.3f;
  float moveSpeed = 4, turnSpeed = 6, moveLerp = 0.2f, maxDiff = 0.5f;
  float curDiff = 0;
  Ref<Transform> rootTransform;
  Ref<Rigidbody> rootRigid;
  Ref<ConfigurableJoint> rootJoint;
  Vec3 forceVector{0};
  Quat targetRot{1, 0, 0, 0};
  Ref<customerControl> targetCustomerControl;
  int whatTargetArea = 0;
  std::array<std::vector<Ref<Transform>>, 4> areaPoses;  // area1Poses .. area4Poses

  void startBot();
  void HandsOff();
  void fantaFilled() { filled(1); }
  void cokeFilled() { filled(2); }
  void burgerFilled() { filled(3); }
  // A fill of `kind` completed: hold it and walk it to its customers.
  void filled(int kind);
  void stopMove();

  void update() override;
  void registerMethods(MethodTable& t) override;

 private:
  Routine checkOrder();
  Routine checkArea(int kind);
  void waitForOrder();
  void startOrderSearch();
  RoutineHandle& areaCor(int kind);
  void chooseArea(int kind);
  Transform* closestOf(const std::vector<Ref<Transform>>& places) const;
  void approach(APRController& body);
  void moveStep(APRController& body);
  void turnStep(APRController& body, const Vec3& direction);
  Vec3 rootPosition() const;
  bool won() const;
  BodySteering steering() const { return {moveSpeed, moveLerp, turnSpeed}; }
};

}  // namespace pd
