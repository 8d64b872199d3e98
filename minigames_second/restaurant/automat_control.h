#pragma once
// A restaurant player's carry and fill state; its zones and fills come with
// the restaurant game.
#include "core/links/restaurant_links.h"
#include "platform/core/component.h"

namespace pd {

class automatControl : public ComponentOf<automatControl, AutomatLink> {
 public:
  void burgerOut() override {}
  void burgerReset() override {}
  void cleanHandsForDeliver() override {}
  void handsOff() override {}
};

}  // namespace pd
