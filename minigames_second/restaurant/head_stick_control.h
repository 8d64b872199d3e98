#pragma once
// A customer's head sensor ("tntBox"): an order that hits it fells the
// customer.
#include "core/links/restaurant_links.h"
#include "platform/core/component.h"
#include "platform/physics/rigidbody.h"

namespace pd {

class PlayerSettings;

class headStickControl : public ComponentOf<headStickControl, HeadStickLink> {
 public:
  Ref<PlayerSettings> playerSettings;
  bool orderTaken = false;
  Ref<Rigidbody> headRb;
  void orderOnHead(const Vec3& forceDirection);
};

}  // namespace pd
