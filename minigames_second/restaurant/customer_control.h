#pragma once
// A restaurant customer's orders; its behaviour comes with the restaurant game.
#include "platform/core/component.h"

namespace pd {

class customerControl : public ComponentOf<customerControl> {
 public:
  void removeFromCustomerList() {}
};

}  // namespace pd
