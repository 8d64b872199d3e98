#pragma once
// Two small menu helpers: extra buttons that a stored switch shows or hides
// a while after the scene starts, and an image hidden when its object
// starts.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace pd {

class buttonChangeShow : public ComponentOf<buttonChangeShow> {
 public:
  std::vector<Ref<GameObject>> Buttonss;

  void start() override;
  void registerMethods(MethodTable& m) override;
  // Stored "setint" 1 shows the buttons, 0 hides them, anything else leaves them.
  void Ekstra();
  // These only store the switch; the buttons follow at the next Ekstra.
  void onbutton();
  void offbutton();
  void EkstraOff();
};

class HideImage : public ComponentOf<HideImage> {
 public:
  Ref<GameObject> controlsImage;
  void start() override;
};

}  // namespace pd
