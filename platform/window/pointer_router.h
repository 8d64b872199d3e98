#pragma once
// Routes mouse and touch pointers to the UI: the topmost element under a
// pointer that takes hits gets pointer down/up (and, for the mouse, enter
// and exit); a release over the pressed button or toggle clicks it; a press
// on a joystick or slider drags it until release. Positions are screen
// pixels, y up; each canvas scales them to its own pixels.
#include <map>

#include "platform/core/engine.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace pd::window {

class PointerRouter {
 public:
  static constexpr int kMouse = -1;

  PointerRouter(Engine& engine, Vec2 screenSize) : engine_(engine), screen_(screenSize) {}
  void setScreenSize(Vec2 s) { screen_ = s; }

  void down(int pointer, Vec2 screenPos);
  void move(int pointer, Vec2 screenPos);
  void up(int pointer, Vec2 screenPos);

  // The object that handles a pointer at this position, or none.
  GameObject* targetAt(Vec2 screenPos, Vec2* canvasPos = nullptr) const;

 private:
  struct Press {
    Ref<GameObject> target;
    bool dragsJoystick = false;
    bool dragsSlider = false;
  };
  void dragSlider(GameObject& obj, Vec2 screenPos);
  Engine& engine_;
  Vec2 screen_;
  std::map<int, Press> presses_;
  Ref<GameObject> hovered_;
};

}  // namespace pd::window
