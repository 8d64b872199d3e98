#pragma once
// Chooses the on-screen controls a party scene shows when it starts, and
// lets the scene's time run.
#include "core/controls/control_layout.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace pd {

class GameButton_Scene : public ComponentOf<GameButton_Scene> {
 public:
  Ref<GameObject> GameControlJoystickPlayer1, GameControlJoystickPlayer2;
  Ref<GameObject> GameBomberButtonP1, GameBomberButtonP2, GameBomberButtonP1Reverse, GameBomberButtonP2Reverse;
  Ref<GameObject> GameShooterButtonP1, GameShooterButtonP2, GameShooterButtonP1Reverse, GameShooterButtonP2Reverse;
  Ref<GameObject> GameFighterButtonP1, GameFighterButtonP2, GameFighterButtonP1Reverse, GameFighterButtonP2Reverse;
  Ref<GameObject> GameSniperButtonP1, GameSniperButtonP2, GameSniperButtonP1Reverse, GameSniperButtonP2Reverse;
  Ref<GameObject> GameRunnerButtonP1, GameRunnerButtonP2, GameRunnerButtonP1Reverse, GameRunnerButtonP2Reverse;

  void start() override;
  // The scene object that stands for `item`.
  Ref<GameObject>& control(GameControlItem item);
};

}  // namespace pd
