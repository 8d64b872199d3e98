#pragma once
// Places the two on-screen joysticks and their name labels, sets their type
// from the stored choice, and holds a party scene at time scale 0 until its
// objects have started.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace pd {

class GameControl;

class JoystickEkstra : public ComponentOf<JoystickEkstra> {
 public:
  Ref<GameObject> JoystickP1, JoystickP2;  // each with a Joystick and a RectTransform
  Ref<GameObject> JoystickNameP1, JoystickNameP2, JoystickNameP1eks, JoystickNameP2eks;
  bool AnaMenu = false;  // the menu's live preview of the layout settings
  Ref<GameControl> gameControl;
  Ref<GameObject> GamePanel;
  std::vector<Ref<GameObject>> GamePanelBombAndCombo;
  Ref<GameObject> GamePanelNameP1, GamePanelNameP2;

  void awake() override;
  void start() override;
  void update() override;
  void registerMethods(MethodTable& m) override;
  void DelayTimerScale();

 private:
  void applyJoystickType();
  void previewLayout();
};

// The layout keys hold the text "True" or "False".
bool storedFlag(const char* key);

}  // namespace pd
