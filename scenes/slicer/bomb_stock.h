#pragma once
// Hands the field's bombs to the scene's effect pools when the field first
// shows: the pools are built after the fields.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace pd {

class BombStock : public ComponentOf<BombStock> {
 public:
  std::vector<Ref<GameObject>> bombs;  // inactive, each with its BombControl

  void awake() override;
};

}  // namespace pd
