#pragma once
// A restaurant customer's head sensor; its behaviour comes with the restaurant game.
#include "core/links/restaurant_links.h"
#include "platform/core/component.h"
#include "platform/physics/rigidbody.h"

namespace pd {

class headStickControl : public ComponentOf<headStickControl, HeadStickLink> {
 public:
  Ref<Rigidbody> headRb;
};

}  // namespace pd
