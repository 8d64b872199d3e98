#pragma once
// A restaurant customer's orders; its behaviour comes with the restaurant game.
#include "core/links/restaurant_links.h"
#include "platform/core/component.h"

namespace pd {

class customerControl : public ComponentOf<customerControl, CustomerLink> {
 public:
  void removeFromCustomerList() override {}
};

}  // namespace pd
