#pragma once
// What the party avatar asks of the hunter's pinata radar: the pinatas it
// lists now, re-read on every pass of the avatar's aim at the nearest one.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace pd {

class PinataRadarLink : public Component {
 public:
  std::vector<Ref<Transform>> pinatasInRadar;
};

}  // namespace pd
