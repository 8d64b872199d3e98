#pragma once
// The hunter field's share of the scene's effect pools: its arrows and its
// pinata bursts, handed to the party scene's pools when the field first
// shows (the pools are built after the fields).
#include <vector>

#include "platform/core/component.h"

namespace pd {

class arrowControl;
class pinataDestroyPart;

class HunterPools : public ComponentOf<HunterPools> {
 public:
  std::vector<Ref<arrowControl>> arrows;
  std::vector<Ref<pinataDestroyPart>> bursts;

  void awake() override;
};

}  // namespace pd
