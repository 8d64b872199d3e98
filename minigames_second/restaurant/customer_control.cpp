/*
 * Carries one customer's order from draw to removal. startOrder() stores the kind in whatOrder and
 * joins the floor's list under it, and removeFromCustomerList() needs that same number to leave
 * the list before a delayed call hides the icons.
 */
#include "minigames_second/restaurant/customer_control.h"

#include <algorithm>

#include "minigames_second/restaurant/burger_control.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/diag/log.h"
#include "platform/physics/configurable_joint.h"

namespace pd {

void customerControl::registerMethods(MethodTable& t) { t.add("setArmsDown", [this] { setArmsDown(); }); }

void customerControl::startOrder() {
  if (orderBase) orderBase->setActive(true);
  // An order is drawn only among the icons the customer has.
  const int kinds = std::clamp(orderListCount, 1, static_cast<int>(orderList.size()));
  if (orderListCount != kinds)
    log::debug("restaurant", gameObject().name + ": orderListCount " + std::to_string(orderListCount) +
                                 " is out of range; drawing from " + std::to_string(kinds));
  // kinds is between 1 and the three icon slots, so a count of 0 draws from 1 and a count of 5
  // from 3.
  const int k = engine().random().rangeInt(0, kinds);
  if (GameObject* icon = orderList[static_cast<size_t>(k)].get()) icon->setActive(true);
  // Kinds count from 1 and 0 means no order: k of 2 shows the third icon and stores 3.
  whatOrder = k + 1;
  if (burgerControl) burgerControl->addCustomer(whatOrder, this);
  setArmsUp();
}

void customerControl::setArmsUp() {
  if (rightArmJoint) rightArmJoint->setTargetRotation(targetQuatRight);
}

void customerControl::removeFromCustomerList() {
  orderTaken = true;
  isOff = true;
  if (burgerControl) burgerControl->removeCustomer(whatOrder, this);
  // Reset only after the removal above, which needs the kind. A second call then passes 0, which
  // removeCustomer() ignores.
  whatOrder = 0;
  invoke("setArmsDown", 0.5f);
}

void customerControl::setArmsDown() {
  if (rightArmJoint) rightArmJoint->setTargetRotation(baseQuatRight);
  if (leftArmJoint) leftArmJoint->setTargetRotation(baseQuatLeft);
  if (orderBase) orderBase->setActive(false);
  for (Ref<GameObject>& icon : orderList)
    if (icon) icon->setActive(false);
}

void customerControl::start() { setRandomCustomer(); }

// Without a look applier the customer keeps the colour the scene gave it.
void customerControl::setRandomCustomer() {
  if (!skinControl) {
    log::debug("restaurant", gameObject().name + ": no look applier to re-roll the look");
    return;
  }
  // skinControl is held as a plain Component, so the method is reached by its name.
  skinControl->callMethod("setCustomerSkin");
}

}  // namespace pd
