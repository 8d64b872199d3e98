/*
 * Relays a hit to the customer, if one is linked, and latches orderTaken so that stickControl lets
 * later orders pass.
 */
#include "minigames_second/restaurant/head_stick_control.h"

#include "core/avatar/player_settings.h"

namespace pd {

void headStickControl::orderOnHead(const Vec3& forceDirection) {
  forceDirect = forceDirection;
  if (PlayerSettings* customer = playerSettings.get()) customer->takeOrder();
  orderTaken = true;
}

}  // namespace pd
