#pragma once
// A restaurant customer's order: once its ride begins it draws a kind, shows
// the icon and raises an arm; served, it leaves the floor's list of that
// kind and lowers its arms half a second later.
#include <array>

#include "core/links/restaurant_links.h"
#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace pd {

class ConfigurableJoint;
class GameObject;
class Rigidbody;
class areaControl;
class bantControl;
class burgerControl;

class customerControl : public ComponentOf<customerControl, CustomerLink> {
 public:
  Ref<pd::burgerControl> burgerControl;
  Ref<pd::bantControl> bantControl;
  Ref<Component> skinControl;  // the look applier, when the scene has one
  Ref<Transform> headPos;
  Ref<Rigidbody> headRb;
  Ref<GameObject> orderBase;
  std::array<Ref<GameObject>, 3> orderList;  // fanta, coke, burger
  int orderListCount = 3;
  Ref<ConfigurableJoint> rightArmJoint, leftArmJoint;
  Quat targetQuatRight{1, 0, 0, 0}, baseQuatRight{1, 0, 0, 0}, baseQuatLeft{1, 0, 0, 0};
  int whatOrder = 0;
  int targetArea = 0;
  bool orderTaken = false, isOff = false;
  Ref<pd::areaControl> areaControl;

  void start() override;
  void startOrder();
  void removeFromCustomerList() override;
  void setArmsUp();
  void setArmsDown();
  void setRandomCustomer();
  void registerMethods(MethodTable& t) override;
};

}  // namespace pd
